// NcDocument: the file commands of the main window: the save question,
// saving, save-as, new and open.

#include <filesystem>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "doc/backup.h"
#include "doc/file_dialogs.h"
#include "doc/message_text.h"
#include "doc/nc_document.h"
#include "doc/save_as_name.h"

namespace osmet {

// A "Yes" that does not end in a saved file counts as Cancel: the caller
// must not go on and throw the changes away.
bool NcDocument::AskSaveChanges() {
  if (!CommitProgram()) return false;
  if (!modified_) return true;
  const MessageAnswer answer = ports_.ui.ShowMessage(
      MessageKind::Question, MessageWith(MsgId::SaveChangesQuestion, NameSjis()), MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Yes) return Save();
  return answer == MessageAnswer::No;
}

bool NcDocument::Save() {
  if (!CommitProgram()) return false;
  if (IsUntitled()) return SaveAs();
  return SaveTo(name_, modified_);
}

bool NcDocument::SaveAs() {
  FileDialogRequest request;
  request.filterSjis = DocumentFileFilter(op_.Options());
  request.folder = DocumentFolder();
  request.fileName = std::filesystem::path(name_).filename().string();
  request.defaultExtension = DefaultSaveExtension(op_.Options());
  request.overwritePrompt = true;
  const std::optional<std::string> chosen = ports_.ui.ChooseFileToSave(request);
  if (!chosen || !CommitProgram()) return false;
  const std::string path = WithoutDoubledExtension(*chosen);
  if (!SaveTo(path, true)) return false;
  AddToHistoryReported(path);
  return true;
}

// The backup (when asked for and BackUp is set) is made first; a failure of
// either shows its message and leaves the document modified.
bool NcDocument::SaveTo(const std::string& path, bool backUp) {
  try {
    if (backUp && op_.Options().BackUp()) BackUpDocument(path, cp932::ToUtf8(op_.Options().BackUpDir()));
    WriteDocument(path);
  } catch (const IoError& e) {
    ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
    return false;
  }
  SetDocumentName(path);
  documentTime_ = ports_.fileTimes.ModificationTime(path);
  modified_ = false;
  return true;
}

bool NcDocument::NewDocumentCommand() {
  if (!AskSaveChanges()) return false;
  NewDocument();
  return true;
}

OpenOutcome NcDocument::OpenCommand(OpenKind kind) {
  if (!AskSaveChanges()) return {};
  FileDialogRequest request;
  request.filterSjis = DocumentFileFilter(op_.Options());
  request.folder = DocumentFolder();
  const std::optional<std::string> chosen = ports_.ui.ChooseFileToOpen(request);
  if (!chosen) return {};
  if (kind == OpenKind::Open && !IsUntitled()) return {OpenOutcome::Kind::OpenElsewhere, *chosen};
  return OpenOrNew(*chosen);
}

OpenOutcome NcDocument::OpenHistoryItem(std::size_t item, bool ctrlHeld) {
  if (!AskSaveChanges() || item >= history_.Count()) return {};
  const std::string path = history_.At(item);
  if (!FileExists(path)) {
    ports_.ui.ShowMessage(MessageKind::Error, MessageText(MsgId::FileDoesNotExist), MessageButtons::Ok);
    return {};
  }
  if (!IsUntitled() && !ctrlHeld) return {OpenOutcome::Kind::OpenElsewhere, path};
  return OpenOrNew(path);
}

}  // namespace osmet
