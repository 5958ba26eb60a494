// The format check of the editor ("ﾌｫｰﾏｯﾄﾁｪｯｸ", also in the editor's pop-up
// menu) and the dump of the nesting counters by the alphanumeric key.

#include "app/format_check.h"
#include "app/nesting_dump.h"
#include "gui/app/editor_gate.h"
#include "gui/app/main_window.h"
#include "gui/app/nesting_dump_key.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"

namespace osmet {
namespace {

FormatCheckSettings SettingsOf(const TOsmetOp& op, const NcEditor& editor) {
  return {LexerSettingsFrom(op.Options()), editor.NumberEnd()};
}

}  // namespace

void OsmetMainWindow::RegisterFormatCommands() {
  Handle("FCheck", [this] { FormatCheckLine(*editor_, editor_->Caret().row, ui_, SettingsOf(bench_.Op(), *editor_)); });
  Handle("FCheckAll", [this] {
    const EditorHeld held(*editorGate_, EditorHolder::FormatCheck);
    FormatCheckAll(*editor_, ui_, SettingsOf(bench_.Op(), *editor_));
  });
  nestingDumpKey_ = new NestingDumpKey(this, [this] {
    if (run_ == nullptr) return;  // not started yet
    Guarded([this] { WriteNestingDump(NestingDumpPath(bench_.Files().parameterFile), run_->Controller().State()); });
  });
}

}  // namespace osmet
