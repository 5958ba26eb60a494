// NcDocument: opening a file, merging the macro library, a new document.

#include <filesystem>

#include "base/errors.h"
#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/posix_file.h"
#include "base/program_folder.h"
#include "doc/index_file.h"
#include "doc/nc_document.h"
#include "doc/open_companions.h"
#include "doc/program_reorder.h"

namespace osmet {
namespace {

// The library is merged only into documents whose programs all lie below
// this number.
constexpr std::int32_t kLibraryNumbersFrom = 8000;
// Ends the single entry line NewDocument writes to the working file.
constexpr std::string_view kLineEnd = "\r\n";

// Gives an absolute, normalised path, so the name and the history entry do not depend on the
// current folder; on error the path is kept as given.
std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

bool NcDocument::OpenDocument(const std::string& path) {
  const std::string fullPath = FullPath(path);
  // The name is set before indexing, so a failed open still leaves this name on an emptied store.
  SetDocumentName(fullPath);
  documentTime_ = ports_.fileTimes.ModificationTime(fullPath);
  try {
    // Any IoError from here through MergeLibrary lands in the catch below, which empties the
    // store.
    IndexResult result = IndexFile(fullPath, files_.working, dialect_, op_.Options().UnixOption());
    if (!result.Ok()) {
      ForgetDocument();
      ports_.ui.ShowMessage(MessageKind::Error, MessageText(MsgId::DocumentFormatError), MessageButtons::Ok);
      return false;
    }
    // The programs are rewritten in their new order through files_.sort, and the entries
    // ReorderCopy returns replace the indexed ones.
    if (result.NeedsReorder()) {
      result.programs = ReorderCopy(files_.working, files_.sort, std::move(result.programs), result.copySize);
    }
    store_.Reset(dialect_, result.programs);
    // WriteDocument reads this to frame the saved programs with "%" lines again.
    hadPercentLines_ = result.percentLines > 0;
    // The merge runs after Reset because AppendLibrary adds to the programs Reset installed.
    libraryLoaded_ = MergeLibrary();
  } catch (const IoError& e) {
    ForgetDocument();
    ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
    return false;
  }
  modified_ = false;
  ShowProgram(0);
  AddToHistoryReported(fullPath);
  if (auto toolList = ToolListAfterOpen(fullPath, op_.Options(), ports_.ui)) ports_.events.LoadToolList(*toolList);
  ports_.events.DocumentReplaced();
  if (auto folder = PathOutputFolderAfterOpen(fullPath, op_.Options())) {
    ports_.events.PathOutputFolderChanged(*folder);
  }
  return true;
}

// The working file no longer holds what the index described.
void NcDocument::ForgetDocument() {
  store_.Reset(dialect_, {});
  modified_ = false;
  libraryLoaded_ = false;
  ports_.editor.SetModified(false);
  ports_.events.ProgramShown();
}

bool NcDocument::MergeLibrary() {
  // Only the last entry is checked; for example, a document whose last program is 7999 gets the
  // library, and one ending at 8000 does not. An empty index gets nothing.
  if (Index().Empty() || EntryNumber(Index().At(Index().Count() - 1).indexEntry) >= kLibraryNumbersFrom) return false;
  const std::string library = FindFixedFile(programFolder_, fixed_files::kMacroLibrary);
  if (!FileExists(library)) return false;
  // Indexed into files_.general, so the working file is left alone; a library with a format error
  // is skipped without a message.
  const IndexResult result = IndexFile(library, files_.general, dialect_, false);
  if (!result.Ok()) return false;
  store_.AppendLibrary(files_.general, result.programs);
  return true;
}

void NcDocument::NewDocument() {
  const std::string entry = NewProgramEntry(dialect_, 1);
  // CreateEmpty throws away what the working file held; it then holds only the entry line for
  // program 1, matching the single index entry below.
  PosixFile working(files_.working, PosixFile::Access::CreateEmpty);
  working.WriteAt(0, entry + std::string(kLineEnd));
  working.Close();
  store_.Reset(dialect_, {IndexedProgram{entry, 0, 1, false, {}}});
  modified_ = false;
  hadPercentLines_ = false;
  libraryLoaded_ = false;
  ports_.editor.SetModified(false);
  ShowProgram(0);
  SetDocumentName(std::string(MessageTextUtf8(MsgId::UntitledDocument)));
  ports_.events.DocumentReplaced();
}

OpenOutcome NcDocument::OpenOrNew(const std::string& path) {
  // On success the outcome carries the full name. On failure, a new document replaces the emptied
  // one, and the outcome keeps the path that was asked for.
  if (OpenDocument(path)) return {OpenOutcome::Kind::Opened, Name()};
  NewDocument();
  return {OpenOutcome::Kind::NewDocument, path};
}

}  // namespace osmet
