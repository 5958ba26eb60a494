#pragma once
// The settings program without its window: the working copy of the options,
// the editor appearance, the companion texts, the key tree, the status-bar
// records and the script registry, every rule of the settings window, and
// OK and Cancel. The window (src/settings) and `osmet settings` are two
// front ends of this one model.
//
// Edits are checked against their control's limits; a refused edit changes
// nothing and its message is shown through the Ui port (error icon).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shortcut_map.h"
#include "base/kstrings.h"
#include "base/ui.h"
#include "options/editor_appearance.h"
#include "options/osmet_op.h"
#include "settings/editor_colours.h"
#include "settings/editor_controls.h"
#include "settings/key_tree.h"
#include "settings/option_controls.h"
#include "settings/script_page.h"
#include "settings/settings_paths.h"
#include "settings/special_code_page.h"
#include "settings/status_bar_page.h"

namespace osmet {

// The menu for the key page read from a menu-stream file; nullopt when the
// file cannot be read or is no menu stream.
std::optional<ShortcutMap> ReadMenuStreamFile(const std::string& path);

enum class Memo { Atc, Ctl };  // "ATC展開文" (ATC_Editor), "CTLﾌｧｲﾙ定型文" (CTLFormat)

class SettingsModel {
 public:
  SettingsModel(SettingsPaths paths, Ui& ui);

  // The window showing itself: the settings defaults, then the parameter
  // file and its companions, then the display rules (NCDecimal not positive
  // shows 3, G0_F 5000, ZoomScale 1.5; ATAN_Op outside 0..4 shows 0;
  // MolvenType shows 1 only for 1), so that OK writes what the controls
  // show. A file that exists but cannot be read shows its message and leaves
  // only Cancel: false.
  bool Load();
  // The key page's menu (nullopt: it stays empty and OK leaves the key file
  // as it is); the key file is applied to it.
  void SetMenu(std::optional<ShortcutMap> menu);
  bool CanAccept() const { return loaded_; }

  const SettingsPaths& Paths() const { return paths_; }
  const OptionsBlock& Options() const { return op_.Options(); }
  const EditorAppearance& Editor() const { return editor_; }

  // ---- Plain controls (option_controls.h) and editor controls
  // (editor_controls.h) by name: `--set NAME=VALUE`.
  bool IsControlName(std::string_view name) const;
  std::string ControlText(std::string_view name) const;  // UTF-8
  bool ControlEnabled(const OptionControl& control) const;
  bool Edit(std::string_view name, std::string_view valueUtf8);

  // ---- Memos: the text as lines joined by LF (UTF-8); an edit replaces it.
  std::string MemoText(Memo memo) const;
  bool EditMemo(Memo memo, std::string_view textUtf8);

  // ---- Special-code table
  int SpecialPattern() const { return specialPattern_; }
  void SelectSpecialPattern(int row);  // 0..3; other rows are ignored
  std::array<SpecialCodeCell, kSpecialCodeCells> SpecialCells() const;
  bool EditSpecialCode(int row, int n, std::string_view codeUtf8);
  bool EditSpecialOn(int row, int n, bool on);

  // ---- Editor colours and font
  EditorElement SelectedElement() const { return element_; }
  void SelectElement(EditorElement element) { element_ = element; }
  // The grid cells the selected element's colours mark (none outside the 16).
  std::optional<std::size_t> MarkedCell(ColourSide side) const;
  bool EditElementColour(EditorElement element, ColourSide side, Colour colour);
  void EditEditorFont(const FontSpec& font);

  // ---- Key customisation
  const KeyTree& Keys() const { return keys_; }
  bool AssignShortcut(const std::vector<std::size_t>& path, const Shortcut& shortcut);
  void LoadKeyFile(const std::string& path);
  // Raises nothing: a write failure is shown; false then.
  bool SaveKeyFile(const std::string& path);

  // ---- Status bars (record k = 0..8)
  int SelectedBar() const { return bar_; }
  void SelectBar(int bar);
  StatusBarView BarView(int bar) const;
  // `field` as SetStatusBarField; false for an unknown field too.
  bool EditBar(int bar, std::string_view field, std::string_view valueUtf8);

  // ---- Script registry
  int SelectedGroup() const { return group_; }
  void SelectGroup(int group);
  ScriptGroupView GroupView(int group) const;
  bool EditGroupName(int group, std::string_view nameUtf8);
  bool EditScriptTitle(int script, std::string_view titleUtf8);
  bool EditScriptFile(int script, std::string_view fileUtf8);
  std::vector<std::string> ScriptFiles() const;

  // "\"ﾌｧｲﾙを開く\" の履歴削除": deletes the history at once (Cancel does not
  // bring it back). False, with the message, when it cannot be deleted.
  bool ClearHistory();

  // OK: the parameter file and its companions (a memo nobody edited byte for
  // byte as it was read), then the key file; each written atomically. A
  // failure shows its message and leaves the window open: false. After a
  // change of the program letter "Osmetを再起動してください！" follows.
  bool Accept();

 private:
  bool Report(const EditResult& result);

  SettingsPaths paths_;
  Ui& ui_;
  TOsmetOp op_;
  EditorAppearance editor_;
  TKStrings scripts_;
  std::string atcBytes_;
  std::string ctlBytes_;
  KeyTree keys_;
  bool loaded_ = false;
  char loadedProgramLetter_ = 'O';
  int specialPattern_ = 0;
  EditorElement element_ = EditorElement::Text;
  int bar_ = 0;
  int group_ = 0;
};

}  // namespace osmet
