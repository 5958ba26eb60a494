/*
 * SettingsModel holds one editing session of the settings window. It keeps the options block and
 * status bars (through op_), the editor appearance, the script registry, the ATC and CTL memo
 * texts and the key tree. Load fills these from the parameter file and its companion files. The
 * Edit and Select methods change only these copies, and Accept writes them back, followed by the
 * key file. Each edit method returns whether the value was taken, and Report turns a refusal into
 * an error message through the Ui.
 */
#include "settings/settings_model.h"

#include <filesystem>
#include <system_error>

#include "app/menu_stream.h"
#include "base/atomic_file.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "doc/message_text.h"
#include "options/editor_appearance_file.h"
#include "options/value_text.h"
#include "settings/control_values.h"
#include "settings/display_rules.h"

namespace osmet {
namespace {

constexpr std::string_view kAtcCaption = "ATC展開文";
constexpr std::string_view kCtlCaption = "CTLﾌｧｲﾙ定型文";
constexpr std::string_view kBackgroundSuffix = " (bg)";

// A companion file that does not exist reads as empty text rather than raising an error.
std::string ReadCompanion(const std::string& parameterFile, std::string_view name) {
  const std::string path = CompanionFilePath(parameterFile, name);
  return FileExists(path) ? ReadWholeFile(path) : std::string();
}

bool FlagSet(const OptionsBlock& options, std::string_view name) {
  // FindField's result is dereferenced directly, so name must be a field of kOptionFields; it is
  // called with enabledBy names.
  const FieldDescriptor* field = FindField(kOptionFields, name);
  return ReadField<FieldType::Bool>(options.Bytes().data() + field->Offset, 0);
}

}  // namespace

std::optional<ShortcutMap> ReadMenuStreamFile(const std::string& path) {
  // A missing file, or any Error while parsing, gives nullopt, which SetMenu turns into an empty
  // key tree.
  if (!FileExists(path)) return std::nullopt;
  try {
    return ReadMenuStream(ReadWholeFile(path));
  } catch (const Error&) {
    return std::nullopt;
  }
}

SettingsModel::SettingsModel(SettingsPaths paths, Ui& ui) : paths_(std::move(paths)), ui_(ui) {
  // scripts_ is padded at construction; Load replaces it only when reading succeeds.
  PadScriptRegistry(scripts_);
}

bool SettingsModel::Report(const EditResult& result) {
  if (!result) ui_.ShowMessage(MessageKind::Error, result.refusalSjis, MessageButtons::Ok);
  return result.accepted;
}

bool SettingsModel::Load() {
  // Defaults are set before reading and remain in op_ if the read fails.
  op_.SetSettingsDefaults();
  EditorAppearance editor;
  // The editor appearance and scripts are read into locals, so a failed load leaves editor_ and
  // scripts_ as they were. atcBytes_ and ctlBytes_ are assigned inside the try, so they already
  // hold the new companion texts if LoadOptions then throws.
  TKStrings scripts;
  TKStrings atc;
  TKStrings ctl;
  try {
    atcBytes_ = ReadCompanion(paths_.parameterFile, fixed_files::kAtcText);
    ctlBytes_ = ReadCompanion(paths_.parameterFile, fixed_files::kCtlTemplate);
    op_.LoadOptions(paths_.parameterFile, editor, scripts, atc, ctl);
  } catch (const Error& error) {
    ui_.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
    loaded_ = false;
    return false;
  }
  editor_ = std::move(editor);
  scripts_ = std::move(scripts);
  ApplyDisplayRules(op_.Options());
  // Kept so that Accept can warn when the program-number address has changed.
  loadedProgramLetter_ = op_.Options().Ono_Adress();
  loaded_ = true;
  return true;
}

void SettingsModel::SetMenu(std::optional<ShortcutMap> menu) {
  // Replaces the whole tree, then loads any key file on disk over the menu's shortcuts.
  keys_ = menu ? KeyTree(std::move(*menu)) : KeyTree();
  if (FileExists(paths_.keyFile)) keys_.LoadKeyFile(paths_.keyFile, ui_);
}

bool SettingsModel::IsControlName(std::string_view name) const {
  return FindOptionControl(name) != nullptr || FindEditorControl(name) != nullptr;
}

std::string SettingsModel::ControlText(std::string_view name) const {
  // Option controls are looked up before editor controls, so a name present in both tables is
  // treated as an option. An unknown name gives empty text.
  if (const OptionControl* control = FindOptionControl(name)) return ControlValueText(op_.Options(), *control);
  if (const EditorControl* control = FindEditorControl(name)) return EditorControlText(editor_, *control);
  return {};
}

bool SettingsModel::ControlEnabled(const OptionControl& control) const {
  // A control without enabledBy is always enabled; NormalCursor, for example, is refused while
  // NoMouse is clear.
  return control.enabledBy.empty() || FlagSet(op_.Options(), control.enabledBy);
}

bool SettingsModel::Edit(std::string_view name, std::string_view valueUtf8) {
  if (const OptionControl* control = FindOptionControl(name)) {
    if (!ControlEnabled(*control)) {
      return Report(EditResult::Refused(MessageWith(MsgId::SettingControlDisabled, ControlCaption(*control))));
    }
    return Report(SetControlValue(op_.Options(), *control, valueUtf8));
  }
  if (const EditorControl* control = FindEditorControl(name)) {
    return Report(SetEditorControl(editor_, *control, valueUtf8));
  }
  // An unknown name is refused, with the name itself as the caption.
  return Report(RefuseValue(cp932::FromUtf8(name), valueUtf8));
}

std::string SettingsModel::MemoText(Memo memo) const {
  TKStrings lines;
  // Round-trips the stored bytes through TKStrings, joining lines with a single '\n' and no
  // trailing break, then converts the result to UTF-8 for the widget.
  lines.SetText(memo == Memo::Atc ? atcBytes_ : ctlBytes_);
  std::string text;
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += '\n';
    text += lines.Get(i);
  }
  return cp932::ToUtf8(text);
}

bool SettingsModel::EditMemo(Memo memo, std::string_view textUtf8) {
  bool lossy = false;
  const std::string sjis = cp932::FromUtf8(textUtf8, &lossy);
  // One character that Shift-JIS cannot hold refuses the whole text, and the stored bytes stay
  // unchanged.
  if (lossy) {
    const std::string caption = cp932::FromUtf8(memo == Memo::Atc ? kAtcCaption : kCtlCaption);
    return Report(EditResult::Refused(MessageWith(MsgId::SettingNotShiftJis, caption)));
  }
  TKStrings lines;
  // Passing through TKStrings stores the text in its line form rather than with the widget's raw
  // line breaks.
  lines.SetText(sjis);
  (memo == Memo::Atc ? atcBytes_ : ctlBytes_) = lines.Text();
  return true;
}

void SettingsModel::SelectSpecialPattern(int row) {
  // An out-of-range row is ignored and the previous pattern stays selected.
  if (row >= 0 && row < kSpecialCodeRows) specialPattern_ = row;
}

std::array<SpecialCodeCell, kSpecialCodeCells> SettingsModel::SpecialCells() const {
  return SpecialCodeCells(op_.Options(), specialPattern_);
}

bool SettingsModel::EditSpecialCode(int row, int n, std::string_view codeUtf8) {
  return Report(SetSpecialCode(op_.Options(), row, n, codeUtf8));
}

bool SettingsModel::EditSpecialOn(int row, int n, bool on) { return Report(SetSpecialOn(op_.Options(), row, n, on)); }

std::optional<std::size_t> SettingsModel::MarkedCell(ColourSide side) const {
  const ElementColours colours = ColoursOf(editor_, element_);
  if (side == ColourSide::Foreground) return GridIndexOf(colours.foreground);
  // nullopt both for an element without a background and when GridIndexOf gives no grid cell for
  // the colour.
  return colours.background ? GridIndexOf(*colours.background) : std::nullopt;
}

bool SettingsModel::EditElementColour(EditorElement element, ColourSide side, Colour colour) {
  if (side == ColourSide::Background && !HasBackground(element)) {
    const std::string caption = cp932::FromUtf8(kEditorElementNames[static_cast<std::size_t>(element)].captionUtf8);
    // The refusal's caption is the element's caption followed by " (bg)".
    return Report(RefuseValue(caption + std::string(kBackgroundSuffix), ColourText(colour)));
  }
  SetElementColour(editor_, element, side, colour);
  return true;
}

void SettingsModel::EditEditorFont(const FontSpec& font) { SetEditorFont(editor_, font); }

bool SettingsModel::AssignShortcut(const std::vector<std::size_t>& path, const Shortcut& shortcut) {
  return keys_.Assign(path, shortcut, ui_);
}

void SettingsModel::LoadKeyFile(const std::string& path) { keys_.LoadKeyFile(path, ui_); }

bool SettingsModel::SaveKeyFile(const std::string& path) {
  try {
    keys_.SaveKeyFile(path, ui_);
    return true;
  } catch (const Error& error) {
    ui_.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
    return false;
  }
}

void SettingsModel::SelectBar(int bar) {
  if (bar >= 0 && bar < static_cast<int>(kStatusBarCount)) bar_ = bar;
}

StatusBarView SettingsModel::BarView(int bar) const {
  // at() throws std::out_of_range for a bar outside the array, whereas EditBar refuses such a bar.
  return ViewOfStatusBar(op_.StatusBars().at(static_cast<std::size_t>(bar)), op_.Options());
}

bool SettingsModel::EditBar(int bar, std::string_view field, std::string_view valueUtf8) {
  if (bar < 0 || bar >= static_cast<int>(kStatusBarCount)) {
    return Report(RefuseValue("StatusBar" + IntegerText(bar), valueUtf8));
  }
  const std::optional<EditResult> result =
      SetStatusBarField(op_.StatusBars()[static_cast<std::size_t>(bar)], field, valueUtf8);
  // nullopt from SetStatusBarField means the field name is unknown, so the value is refused under
  // that name.
  if (!result) return Report(RefuseValue(cp932::FromUtf8(field), valueUtf8));
  return Report(*result);
}

void SettingsModel::SelectGroup(int group) {
  if (group >= 0 && group < kScriptGroups) group_ = group;
}

ScriptGroupView SettingsModel::GroupView(int group) const { return ViewOfScriptGroup(scripts_, group); }

bool SettingsModel::EditGroupName(int group, std::string_view nameUtf8) {
  return Report(SetScriptGroupName(scripts_, group, nameUtf8));
}

bool SettingsModel::EditScriptTitle(int script, std::string_view titleUtf8) {
  return Report(SetScriptTitle(scripts_, script, titleUtf8));
}

bool SettingsModel::EditScriptFile(int script, std::string_view fileUtf8) {
  return Report(SetScriptFile(scripts_, script, fileUtf8));
}

std::vector<std::string> SettingsModel::ScriptFiles() const { return ScriptFileChoices(paths_.programFolder); }

bool SettingsModel::ClearHistory() {
  std::error_code error;
  std::filesystem::remove(paths_.historyFile, error);
  // std::filesystem::remove reports no error for a file that does not exist, so an already cleared
  // history counts as success.
  if (!error) return true;
  ui_.ShowMessage(MessageKind::Error, MessageText(MsgId::FileWriteFailed) + ": " + cp932::FromUtf8(paths_.historyFile),
                  MessageButtons::Ok);
  return false;
}

bool SettingsModel::Accept() {
  // Nothing is written unless Load succeeded, so defaults never overwrite a parameter file that
  // could not be read.
  if (!loaded_) return false;
  try {
    // The options files are written first, then the key file. An Error from either stops here and
    // returns false; if only the key file fails, the options files stay written.
    op_.SaveOptionFiles(paths_.parameterFile, {EditorAppearanceText(editor_), ctlBytes_, atcBytes_, scripts_.Text()});
    if (keys_.Available()) keys_.SaveKeyFile(paths_.keyFile, ui_);
  } catch (const Error& error) {
    ui_.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
    return false;
  }
  // Warns only after a successful save, comparing against the letter that Load read.
  if (op_.Options().Ono_Adress() != loadedProgramLetter_) {
    ui_.ShowMessage(MessageKind::Warning, MessageText(MsgId::RestartOsmet), MessageButtons::Ok);
  }
  return true;
}

}  // namespace osmet
