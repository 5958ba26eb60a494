// NcDocument: reading the programs of another file into the document
// ("ﾌﾟﾛｸﾞﾗﾑの読込み", dropped files, the script host).

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <optional>

#include "base/errors.h"
#include "base/fstring.h"
#include "base/messages.h"
#include "base/posix_file.h"
#include "doc/editor_text.h"
#include "doc/file_dialogs.h"
#include "doc/index_file.h"
#include "doc/message_text.h"
#include "doc/nc_document.h"

namespace osmet {

// Carries what one reading learns across its programs: whether the user chose to overwrite all,
// whether any program was stored, and which program was shown last, so ReadPrograms can show it at
// the end.
struct NcDocument::ReadState {
  // Set by the All answer; after that, programs whose number exists are replaced without asking.
  bool overwriteAll = false;
  bool changed = false;
  std::optional<std::uint64_t> shown;  // the program whose first bytes the editor shows
};

// The editor only displays this text; clearing the modified flag keeps a later CommitProgram from
// taking it as an edit.
void NcDocument::ShowInEditor(const std::string& text) {
  ports_.editor.LoadLines(SplitEditorLines(text));
  ports_.editor.SetModified(false);
}

// Offers one program of the source (its text in the general scratch file,
// its first line `entry`) to the document.
NcDocument::ReadStep NcDocument::ReadOneProgram(std::string entry, ReadState& state) {
  // The loop repeats only after OtherNumber, so the changed number is looked up again; a cancelled
  // or out-of-range number prompt asks about the same number again.
  for (;;) {
    const std::int32_t number = EntryNumber(entry);
    const NumberLookup existing = Index().FindNumber(number);
    if (existing.found && !state.overwriteAll) {
      const auto index = static_cast<std::size_t>(existing.index);
      ShowInEditor(store_.ProgramHead(index));
      state.shown = Index().At(index).id;
      const ReCheckAnswer answer =
          ports_.ui.AskReCheck(MessageWith(MsgId::ProgramExistsOverwrite, ProgramLabel(dialect_, number)), true);
      if (answer == ReCheckAnswer::No) return ReadStep::Next;
      if (answer == ReCheckAnswer::Abort) return ReadStep::Abort;
      // All then falls through to replacing this program, just as a plain yes does.
      if (answer == ReCheckAnswer::All) state.overwriteAll = true;
      if (answer == ReCheckAnswer::OtherNumber) {
        const NumberPromptResult prompt = ports_.ui.AskProgramNumber({}, number, false);
        if (prompt.answer == NumberPromptAnswer::Ok && prompt.destination >= 1 &&
            prompt.destination <= kMaxProgramNumber) {
          const std::string digits = FourDigits(prompt.destination);
          // The digits are written over the same number of bytes from byte 1, after the leading
          // letter, both in the scratch file and in the entry, so the text and its index entry
          // agree.
          TFString::ReplaceRange(files_.general, 1, static_cast<std::int64_t>(digits.size()), digits);
          entry.replace(1, digits.size(), digits);
        }
        continue;
      }
    }
    // Whether the number was found chooses between replacing that program and inserting a new one.
    ShowInEditor(TFString::ReadHead(files_.general));
    const std::size_t position =
        existing.found ? store_.ReplaceProgram(static_cast<std::size_t>(existing.index), files_.general, entry)
                       : store_.InsertProgram(files_.general, entry);
    state.shown = Index().At(position).id;
    state.changed = true;
    return ReadStep::Next;
  }
}

// Indexes the source into the sort scratch file, then offers its programs one at a time through
// ReadOneProgram in ascending entry order, with progress. An Abort answer or a stop in the
// progress ends the reading as Stopped.
ReadOutcome NcDocument::ReadPrograms(const std::string& path) {
  if (!CommitProgram()) return ReadOutcome::Failed;
  const IndexResult source = IndexFile(path, files_.sort, dialect_, op_.Options().UnixOption());
  if (!source.Ok()) {
    ports_.ui.ShowMessage(MessageKind::Error, MessageText(MsgId::DocumentFormatError), MessageButtons::Ok);
    return ReadOutcome::Failed;
  }
  const std::vector<IndexedProgram>& programs = source.programs;
  // Only the positions are sorted: programs stay in file order, so each program's end is still the
  // next program's offset in the file.
  std::vector<std::size_t> order(programs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareEntries(programs[a].entry, programs[b].entry) < 0;
  });

  // The editor shows the programs as they are read; nothing of it is
  // written back.
  const long before = CurrentProgram();
  // The program current before is kept by id, because inserted programs can change positions.
  const std::optional<std::uint64_t> beforeId =
      before == kNoProgram ? std::nullopt : std::optional(Index().At(static_cast<std::size_t>(before)).id);
  // With no current program, CommitProgram skips the displayed text, and the final ShowProgram
  // always loads the chosen program anew.
  store_.SetCurrent(kNoProgram);

  ReadState state;
  ReadOutcome outcome = ReadOutcome::Finished;
  ports_.ui.BeginProgress(0, static_cast<std::int64_t>(order.size()));
  for (std::size_t k = 0; k < order.size(); ++k) {
    const IndexedProgram& program = programs[order[k]];
    // The last program in the file ends at the copy's size.
    const std::int64_t end = order[k] + 1 < programs.size() ? programs[order[k] + 1].offset : source.copySize;
    TFString::CopyRangeToFile(files_.sort, program.offset, end - program.offset, files_.general);
    if (ReadOneProgram(program.entry, state) == ReadStep::Abort ||
        !ports_.ui.Progress(static_cast<std::int64_t>(k + 1))) {
      outcome = ReadOutcome::Stopped;
      break;
    }
  }
  ports_.ui.EndProgress();

  if (state.changed) modified_ = true;
  // The program shown last is shown again; if there is none, the one current before is shown; if
  // neither is found, program 0 is shown.
  const std::optional<std::uint64_t> show = state.shown ? state.shown : beforeId;
  const long position = show ? Index().PositionOf(*show) : kNoProgram;
  ShowProgram(position == kNoProgram ? 0 : static_cast<std::size_t>(position));
  return outcome;
}

// IoError while reading counts as a failed read, with its message.
ReadOutcome NcDocument::ReadProgramsReported(const std::string& path) {
  try {
    return ReadPrograms(path);
  } catch (const IoError& e) {
    ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
    return ReadOutcome::Failed;
  }
}

bool NcDocument::ReadProgramsCommand() {
  FileDialogRequest request;
  request.filterSjis = DocumentFileFilter(op_.Options());
  request.folder = DocumentFolder();
  const std::optional<std::string> chosen = ports_.ui.ChooseFileToOpen(request);
  if (!chosen) return false;
  // A stopped reading still counts as read; only Failed gives the error message.
  const bool read = ReadProgramsReported(*chosen) != ReadOutcome::Failed;
  ports_.ui.ShowMessage(read ? MessageKind::Information : MessageKind::Error,
                        MessageText(read ? MsgId::ReadFinished : MsgId::ReadErrorOccurred), MessageButtons::Ok);
  return read;
}

// A dropped file is deleted (with Shift) only when its reading ended
// without an error and without being stopped: otherwise programs of it may
// not be in the document. An error or a stop ends the sequence.
bool NcDocument::DropFiles(const std::vector<std::string>& paths, bool shiftHeld) {
  for (const std::string& path : paths) {
    if (ReadProgramsReported(path) != ReadOutcome::Finished) return false;
    try {
      // A failed unlink is raised as an IoError with its errno and reported like a reading error,
      // ending the sequence.
      if (shiftHeld && ::unlink(path.c_str()) != 0) RaiseFileError(MsgId::FileWriteFailed, path, errno);
    } catch (const IoError& e) {
      ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
      return false;
    }
  }
  ports_.ui.ShowMessage(MessageKind::Information, MessageText(MsgId::ReadFinished), MessageButtons::Ok);
  return true;
}

}  // namespace osmet
