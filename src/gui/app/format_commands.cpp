/*
 * Registers the two format-check commands and runs the check on the caret row or on every row. The
 * settings come from the options' lexer settings and the editor's number end.
 */
#include "gui/app/format_commands.h"

#include "app/format_check.h"
#include "gui/app/command_registry.h"
#include "gui/app/editor_gate.h"
#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

FormatCheckSettings SettingsOf(const TOsmetOp& op, const NcEditor& editor) {
  return {LexerSettingsFrom(op.Options()), editor.NumberEnd()};
}

}  // namespace

void FormatCommands::Register(CommandRegistry& registry) {
  static constexpr FeatureCommand<FormatCommands> kCommands[] = {
      {"FCheck", &FormatCommands::CheckCaretRow},
      {"FCheckAll", &FormatCommands::CheckAll},
  };
  RegisterTable(registry, *this, kCommands);
}

void FormatCommands::CheckCaretRow() { FormatCheckLine(editor_, editor_.Caret().row, ui_, SettingsOf(op_, editor_)); }

void FormatCommands::CheckAll() {
  // User input stays blocked for the whole check and is unblocked when the scope ends, even if the
  // check throws.
  const EditorHeld held(gate_, EditorHolder::FormatCheck);
  FormatCheckAll(editor_, ui_, SettingsOf(op_, editor_));
}

}  // namespace osmet
