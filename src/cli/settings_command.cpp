// osmet settings: the settings window without a window. Opens the options as
// the window does, applies the edits in order, prints what was asked for and
// presses OK (or Cancel).

#include <filesystem>
#include <fstream>

#include "app/shortcut_map.h"
#include "base/cp932.h"
#include "base/program_folder.h"
#include "cli/commands.h"
#include "cli/run_console_ui.h"
#include "cli/settings_arguments.h"
#include "options/value_text.h"
#include "settings/settings_model.h"

namespace osmet::cli {
namespace {

}  // namespace

// The exit statuses listed here match RunSettings: the first refused edit, or a refused Accept,
// returns kExitFailure before anything is written, and the UsageError cases are a parse failure, a
// key name or shortcut refused by CheckBeforeActing, an unreadable key file or menu stream, and a
// parameter file that fails to load.
const std::string_view kSettingsDetails =
    "Opens the options as the settings window does: the parameter file \"OsmetWin.Prm\" of the program folder\n"
    "(or FILE) with its companion files beside it, the key file \"OsmetWin.key\" and the history of the program\n"
    "folder, and the menu of the key page from the menu stream FILE (or the workbench's own menu). Then the\n"
    "edits are applied in order, each within the limits of its control, and OK is pressed unless --cancel.\n"
    "\n"
    "EDIT:\n"
    "  --set NAME=VALUE             an option by its name (NCDecimal=4, NoMouse=true, Color_Cut1=red), or an\n"
    "                               editor property of the editor page (Margin.Left=4, Leftbar.Visible=true)\n"
    "  --key NAME=SHORTCUT          the shortcut of a menu item (FileSave=Ctrl+S; empty: none)\n"
    "  --special ROW:N=CODE         special-code table, row 0..3, cell 0..9, code 0..999\n"
    "  --special-on ROW:N=true|false\n"
    "  --group G=TEXT               name of script group 1..3\n"
    "  --script-title T=TEXT        title of script 1..30\n"
    "  --script-file T=NAME         file of script 1..30 in the Script folder\n"
    "  --bar K:FIELD=VALUE          status bar 0..8: visible=true|false, align=上|下, height=N, width=N,\n"
    "                               text=ITEMS (\"更新\"), font=NAME,SIZE,STYLE (also sets the height)\n"
    "  --editor-colour ELEMENT:fg|bg=COLOUR\n"
    "                               ELEMENT text, selection, comment, return, caret-row, executing-line,\n"
    "                               line-numbers; COLOUR black, maroon, green, olive, navy, purple, teal,\n"
    "                               silver, gray, red, lime, yellow, blue, fuchsia, aqua, white\n"
    "  --load-keys FILE             applies a key file (\"ｷｰ定義ﾌｧｲﾙ読込\")\n"
    "  --clear-history              deletes the history of \"ﾌｧｲﾙを開く\" at once (Cancel does not undo it)\n"
    "\n"
    "--tree prints the key tree after the edits (two blanks per level, the caption, a TAB and the shortcut);\n"
    "--special-table ROW prints the shown pairs of a row of the special-code table (\"O9011 = 123 on\").\n"
    "Messages are printed as \"error: ...\" and \"warning: ...\".\n"
    "Exit status: 0 written (or cancelled), 1 an edit or the writing was refused (nothing written), 2 bad usage,\n"
    "an unknown name or an unreadable file.\n";

namespace {

// Names a file that must be there to be read.
void RequireReadable(const std::string& path) {
  // The stream test alone can pass for a directory on some platforms, so directories are refused
  // by a separate check.
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path)) throw UsageError("cannot read " + path);
}

// Makes the same two checks as CheckBeforeActing and raises the same errors, then returns what
// AssignShortcut reports. A false result counts as a refused edit.
bool ApplyKey(SettingsModel& model, const SettingsEdit& edit) {
  const auto row = model.Keys().RowNamed(edit.name);
  if (!row) throw UsageError("no item of the key tree is named " + edit.name);
  const auto shortcut = ParseShortcut(edit.value);
  if (!shortcut) throw UsageError("not a shortcut: " + edit.value);
  return model.AssignShortcut(row->path, *shortcut);
}

// Sends each edit to its model call. A false result is a refused edit: RunSettings then stops and
// returns kExitFailure without pressing OK.
bool Apply(SettingsModel& model, const SettingsEdit& edit) {
  switch (edit.kind) {
    case SettingsEditKind::Option:
      return model.Edit(edit.name, edit.value);
    case SettingsEditKind::Key:
      return ApplyKey(model, edit);
    case SettingsEditKind::SpecialCode:
      return model.EditSpecialCode(edit.first, edit.second, edit.value);
    case SettingsEditKind::SpecialOn:
      // A value that ParseBool cannot read is taken as false here.
      return model.EditSpecialOn(edit.first, edit.second, ParseBool(edit.value).value_or(false));
    case SettingsEditKind::GroupName:
      // G is counted from 1 on the command line, so --group 1=TEXT reaches EditGroupName as index
      // 0; the script edits pass T through unchanged.
      return model.EditGroupName(edit.first - 1, edit.value);
    case SettingsEditKind::ScriptTitle:
      return model.EditScriptTitle(edit.first, edit.value);
    case SettingsEditKind::ScriptFile:
      return model.EditScriptFile(edit.first, edit.value);
    case SettingsEditKind::Bar:
      return model.EditBar(edit.first, edit.name, edit.value);
    case SettingsEditKind::EditorColour:
      return model.EditElementColour(edit.element, edit.side, edit.colour);
    case SettingsEditKind::LoadKeys:
      // A key-file load counts as accepted whenever it returns; CheckBeforeActing has already
      // confirmed that the file can be read.
      model.LoadKeyFile(edit.name);
      return true;
    case SettingsEditKind::ClearHistory:
      // The history is deleted at once, so a later refused edit or --cancel leaves it deleted.
      return model.ClearHistory();
  }
  // Reached only when kind holds a value that none of the cases names.
  return false;
}

// Key names and key files are checked before anything acts, so that an
// unknown one stops the command before the history is deleted.
void CheckBeforeActing(const SettingsModel& model, const SettingsArguments& arguments) {
  // Every edit is checked before any edit is applied. For example, with `--clear-history --key
  // Nope=Ctrl+S` the unknown name stops the command before the history is cleared.
  for (const SettingsEdit& edit : arguments.edits) {
    if (edit.kind == SettingsEditKind::Key && !model.Keys().RowNamed(edit.name)) {
      throw UsageError("no item of the key tree is named " + edit.name);
    }
    if (edit.kind == SettingsEditKind::Key && !ParseShortcut(edit.value)) {
      throw UsageError("not a shortcut: " + edit.value);
    }
    // Only readability is checked here; a file that opens but is not a key file is left to
    // LoadKeyFile.
    if (edit.kind == SettingsEditKind::LoadKeys) RequireReadable(edit.name);
  }
}

// Without a menu stream this returns an engaged but empty map, not nothing. A menu stream that is
// given must be readable and must parse, or UsageError is raised.
std::optional<ShortcutMap> KeyPageMenu(const SettingsArguments& arguments) {
  if (!arguments.menuStream) return ShortcutMap();
  RequireReadable(*arguments.menuStream);
  std::optional<ShortcutMap> menu = ReadMenuStreamFile(*arguments.menuStream);
  if (!menu) throw UsageError("not a menu stream: " + *arguments.menuStream);
  return menu;
}

}  // namespace

int RunSettings(Context& context) {
  const SettingsArguments arguments = ParseSettingsArguments(context.args);
  // The menu stream is read before the model loads, so a bad stream stops the command without
  // loading the options.
  std::optional<ShortcutMap> menu = KeyPageMenu(arguments);
  ConsoleUi ui(context.out);
  SettingsModel model(ResolveSettingsPaths(ProgramFolder(), arguments.parameterFile), ui);
  // A failed Load is reported as an unreadable parameter file.
  if (!model.Load()) throw UsageError("cannot read " + model.Paths().parameterFile);
  model.SetMenu(std::move(menu));
  // The checks run after Load and SetMenu because key names are looked up in the model's loaded
  // key tree.
  CheckBeforeActing(model, arguments);

  for (const SettingsEdit& edit : arguments.edits) {
    // Edits after the first refused one are not applied, nothing is printed, and Accept is never
    // called.
    if (!Apply(model, edit)) return kExitFailure;
  }
  // Both prints run after all edits and before the --cancel return, so --cancel still prints them.
  if (arguments.tree) context.out << Utf8(model.Keys().Text(&ui));
  if (arguments.specialTable) context.out << Utf8(SpecialCodeTableText(model.Options(), *arguments.specialTable));
  if (arguments.cancel) return kExitOk;
  // Whether Accept succeeds decides the exit status: 0 when written, kExitFailure when refused.
  return model.Accept() ? kExitOk : kExitFailure;
}

}  // namespace osmet::cli
