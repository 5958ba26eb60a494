// The format check of the editor ("ﾌｫｰﾏｯﾄﾁｪｯｸ", also in the editor's pop-up
// menu) and the dump of the nesting counters by the alphanumeric key.

#include "app/format_check.h"
#include "app/nesting_dump.h"
#include "gui/app/main_window.h"
#include "gui/app/nesting_dump_key.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"

namespace osmet {
namespace {

FormatCheckSettings SettingsOf(const TOsmetOp& op, const NcEditor& editor) {
  return {LexerSettingsFrom(op.Options()), editor.NumberEnd()};
}

// The editor takes no input for the life of the scope; it gets its focus back.
class EditorDisabled {
 public:
  explicit EditorDisabled(QWidget& editor) : editor_(editor), hadFocus_(editor.hasFocus()) {
    editor_.setEnabled(false);
  }
  ~EditorDisabled() {
    editor_.setEnabled(true);
    if (hadFocus_) editor_.setFocus();
  }
  EditorDisabled(const EditorDisabled&) = delete;
  EditorDisabled& operator=(const EditorDisabled&) = delete;

 private:
  QWidget& editor_;
  bool hadFocus_;
};

}  // namespace

void OsmetMainWindow::RegisterFormatCommands() {
  Handle("FCheck", [this] { FormatCheckLine(*editor_, editor_->Caret().row, ui_, SettingsOf(op_, *editor_)); });
  Handle("FCheckAll", [this] {
    EditorDisabled disabled(*editor_);
    FormatCheckAll(*editor_, ui_, SettingsOf(op_, *editor_));
  });
  nestingDumpKey_ = new NestingDumpKey(this, [this] {
    if (run_ == nullptr) return;  // not started yet
    Guarded([this] { WriteNestingDump(NestingDumpPath(parameterFile_), run_->Controller().State()); });
  });
}

}  // namespace osmet
