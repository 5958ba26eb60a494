// Applying the options to the window: the two steps run at start (and, once
// they exist, after the settings program and after reading an option file).

#include <QFontInfo>

#include "app/function_keys.h"
#include "app/status_bar.h"
#include "base/cp932.h"
#include "base/program_folder.h"
#include "doc/nc_document.h"
#include "gui/app/buffer_strip.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_box.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/function_bar.h"
#include "gui/app/key_router.h"
#include "gui/app/main_window.h"
#include "gui/app/panel_host.h"
#include "gui/app/status_bar_widget.h"
#include "gui/app/tool_bar.h"
#include "gui/base/qt_colour.h"
#include "gui/base/qt_fonts.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"

namespace osmet {
namespace {

// The script menu: each group's caption line, and the first line of its ten
// items, in the script registry.
struct ScriptGroup {
  // The command name of the group's submenu; it is given the group's caption and shown only when
  // that caption is not empty.
  std::string_view group;
  // Index of the group's caption in the script registry; its ten items follow at captionLine + 1
  // to captionLine + 10.
  std::size_t captionLine;
  int firstItem;  // Scr<n>
};
constexpr ScriptGroup kScriptGroups[] = {{"Group1", 0, 1}, {"Group2", 21, 11}, {"Group3", 42, 21}};
constexpr int kScriptsPerGroup = 10;

// Writes n in decimal after "Scr" with one or two digits, so n lies from 0 to 99; 7 gives Scr7 and
// 21 gives Scr21.
std::string ScriptItemName(int n) {
  std::string name = "Scr";
  if (n >= 10) name += static_cast<char>('0' + n / 10);
  name += static_cast<char>('0' + n % 10);
  return name;
}

}  // namespace

// Touches only the commands, the editor and the drawing, so StartUp can run it before the scratch
// files and the run parts exist.
void OsmetMainWindow::ApplyOptionsStep1() {
  ApplyScriptCaptions();
  commands_->SetChecked("LineNo", editor_->LineNumbersVisible());
  drawing_->SetBackground(QColorFromColour(bench_.Op().Options().Color_BackGround()));
}

void OsmetMainWindow::ApplyScriptCaptions() {
  for (const ScriptGroup& group : kScriptGroups) {
    const std::string& groupCaption = bench_.Scripts().Get(group.captionLine);
    commands_->SetCaption(group.group, QStringFromSjis(groupCaption));
    // An empty registry line hides the group or item rather than showing a blank caption.
    commands_->SetVisible(group.group, !groupCaption.empty());
    for (int k = 0; k < kScriptsPerGroup; ++k) {
      const std::string& caption = bench_.Scripts().Get(group.captionLine + 1 + static_cast<std::size_t>(k));
      commands_->SetCaption(ScriptItemName(group.firstItem + k), QStringFromSjis(caption));
      commands_->SetVisible(ScriptItemName(group.firstItem + k), !caption.empty());
    }
  }
}

void OsmetMainWindow::ApplyOptionsStep2() {
  // The core's half: decimals, the replace-post table, what the run copies.
  bench_.ApplyOptions();
  const OptionsBlock& options = bench_.Op().Options();
  functionBar_->SetMap(BuildFunctionKeyMap(shortcuts_));
  keyRouter_->SetShortcuts(shortcuts_);
  commands_->ShowShortcuts(shortcuts_);
  // The folder text is joined to the file name with no separator added; the tool bar's button
  // shows only when a folder is set and that file exists.
  const std::string molven = cp932::ToUtf8(options.MolvenDir()) + "MOLVEN.EXE";
  toolBar_->SetMolvenVisible(!options.MolvenDir().empty() && FileExists(molven));
  functionBar_->ApplyOptions(options);
  editor_->SetNoMouse(options.NoMouse());
  drawing_->SetNoMouse(options.NoMouse());
  drawing_->SetBackground(QColorFromColour(options.Color_BackGround()));
  bufferStrip_->ApplyEditorLook(editor_->font(), bench_.Appearance().Margin);
  bufferStrip_->ApplyOptions(options);
  ApplyStatusBarLayouts();
  // run_ is null until MakeRunParts, which StartUp calls after this step; drawingInput_ and
  // drawingPanel_ are made together with run_, so this test covers them too.
  if (run_ != nullptr) {
    run_->RefreshBuffer();  // ShowBuffer may just have been switched on
    drawingInput_->ApplyOptions(options);
    drawingPanel_->Redraw();
  }
}

// Each bar's layout is computed from the pixel size of its own font; the bars go three to a host,
// chosen by bar / 3, so bar 4 lands in editorHost_ and bar 7 in drawingHost_.
void OsmetMainWindow::ApplyStatusBarLayouts() {
  const StatusItemInputs inputs{ShownState(), bench_.Op().Options().NCDecimal(), bench_.Op().Options().Ono_Adress()};
  const std::array<PanelHost*, 3> hosts = {mainHost_, editorHost_, drawingHost_};
  for (std::size_t bar = 0; bar < kStatusBarCount; ++bar) {
    const StatusBarConf& record = bench_.Op().StatusBars()[bar];
    const QFont font = FontFromOptions(record.FontName(), record.FontSize(), record.FontStyle());
    const StatusBarLayout layout = ApplyStatusBar(record, QFontInfo(font).pixelSize(), inputs);
    statusBars_[bar]->ApplyLayout(layout, font);
    // Placing again after each layout moves a bar whose alignment has changed.
    hosts[bar / 3]->Place(statusBars_[bar]);
  }
}

// Before a document exists the program index gives no entries, and ShownState gives a default
// machine state until the run exists.
void OsmetMainWindow::RefreshStatusTexts() {
  const StatusItemInputs inputs{ShownState(), bench_.Op().Options().NCDecimal(), bench_.Op().Options().Ono_Adress()};
  std::vector<std::string> entries;
  if (document_ != nullptr) {
    for (const ProgramEntry& entry : document_->Index().Entries()) entries.push_back(entry.displayEntry);
  }
  const auto texts = RefreshStatusBars(bench_.Op().StatusBars(), inputs, entries);
  // A panel whose entry comes back without a text keeps what it shows.
  for (std::size_t bar = 0; bar < kStatusBarCount; ++bar) statusBars_[bar]->SetTexts(texts[bar]);
}

}  // namespace osmet
