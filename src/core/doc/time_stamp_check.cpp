// NcDocument: the time-stamp check when the application becomes active.

#include "base/messages.h"
#include "doc/nc_document.h"

namespace osmet {

// A document that was never saved has no file to compare with (a file that
// happens to be called "Untitled" is not it). The questions and the reload
// may activate the application again: that activation checks nothing.
void NcDocument::Activated() {
  if (checkingTimeStamp_ || IsUntitled()) return;
  const std::optional<FileTime> fileTime = ports_.fileTimes.ModificationTime(name_);
  if (!fileTime) return;
  checkingTimeStamp_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{checkingTimeStamp_};
  const std::string path = name_;
  if (!documentTime_) {
    OpenOrNew(path);
  } else if (*fileTime != *documentTime_ &&
             ports_.ui.ShowMessage(MessageKind::Warning, MessageText(MsgId::TimeStampChanged),
                                   MessageButtons::OkCancel) == MessageAnswer::Ok &&
             CommitProgram()) {
    OpenOrNew(path);
  }
}

}  // namespace osmet
