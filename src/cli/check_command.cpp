// osmet check: what indexing a document refuses, rewrites or adds, and why.
// Everything that opens the document without a word in the workbench (a
// number read shorter than written, lines rewritten, put in front, dropped,
// reordered, line ends changed) is a warning here; the document is refused
// only for what the workbench refuses.

#include <algorithm>
#include <array>
#include <utility>

#include "base/messages.h"
#include "cli/commands.h"
#include "cli/document_arguments.h"

namespace osmet::cli {
namespace {

// FailureReason searches this list in order. Its size is written in the type, so adding a failure
// also means raising the 5. A failure missing from the list is reported only as "refused".
constexpr std::array<std::pair<IndexFailure, std::string_view>, 5> kFailureReasons = {{
    {IndexFailure::NoProgram, "no program-number line"},
    {IndexFailure::BadProgramNumber, "the program number is 0 or less, or not a number"},
    {IndexFailure::BinaryData, "a NUL byte: this is not an NC text"},
    {IndexFailure::ProgramLineTooLong, "a program-number line longer than 4096 bytes"},
    {IndexFailure::Unreadable, "the file cannot be read"},
}};

std::string_view FailureReason(IndexFailure failure) {
  // A linear search is enough for five entries; the first entry that matches wins.
  const auto* found = std::find_if(kFailureReasons.begin(), kFailureReasons.end(),
                                   [failure](const auto& reason) { return reason.first == failure; });
  return found == kFailureReasons.end() ? std::string_view("refused") : found->second;
}

// The line number is printed only when it is above 0, and the text only when it is not empty. The
// last line is the message the workbench shows when it refuses the document.
void ReportRefusal(const IndexResult& result, std::ostream& out) {
  out << "refused: ";
  if (result.failureLine > 0) out << "line " << result.failureLine << ": ";
  if (!result.failureText.empty()) out << '"' << Utf8(result.failureText) << "\": ";
  out << FailureReason(result.failure) << '\n' << MessageTextUtf8(MsgId::DocumentFormatError) << '\n';
}

constexpr std::string_view kWarning = "warning: ";

// "O:2200" as the program list shows the program.
std::string ProgramName(const IndexedProgram& program, ProgramDialect dialect) {
  return ProgramLabel(dialect, EntryNumber(program.entry));
}

// A program shortened to four digits and one rewritten from its original line get separate
// warnings, so the same line can be reported twice. A synthetic program is reported only as put in
// front.
void ReportProgramNotes(const IndexResult& result, ProgramDialect dialect, std::ostream& out) {
  for (const IndexedProgram& program : result.programs) {
    // Quotes the line as written in the file when indexing kept an original, otherwise the entry
    // itself.
    const std::string written = Utf8(program.original.empty() ? program.entry : program.original);
    if (program.numberCut) {
      out << kWarning << "line " << program.line << ": \"" << written
          << "\": the program number has more digits than the four it is read from: it is "
          << Utf8(ProgramName(program, dialect)) << '\n';
    }
    if (program.synthetic) {
      out << kWarning << "line " << program.line << ": \"" << Utf8(program.entry)
          << "\" is put in front: the line after the first \"%\" line is no program-number line\n";
    } else if (!program.original.empty()) {
      out << kWarning << "line " << program.line << ": \"" << written << "\" is indexed as \""
          << Utf8(program.entry) << "\"\n";
    }
  }
  std::vector<const IndexedProgram*> sorted;
  for (const IndexedProgram& program : result.programs) sorted.push_back(&program);
  std::stable_sort(sorted.begin(), sorted.end(), [](const IndexedProgram* a, const IndexedProgram* b) {
    return CompareEntries(a->entry, b->entry) < 0;
  });
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (CompareEntries(sorted[i - 1]->entry, sorted[i]->entry) != 0) continue;
    out << kWarning << "line " << sorted[i]->line << ": \"" << Utf8(sorted[i]->entry)
        << "\" is another program with the same first line\n";
  }
}

void ReportOrder(const IndexResult& result, std::ostream& out) {
  // Reads the offset of the first program, so at least one program is expected. The offset is the
  // number of bytes that come before it.
  const std::int64_t head = result.programs.front().offset;
  if (result.NeedsReorder()) {
    out << kWarning << "the programs are not in ascending order: they are reordered";
    // When the programs are reordered the leading bytes are dropped; without reordering they are
    // kept, as the else branch reports.
    if (head > 0) out << ", and the " << head << " bytes before the first program are dropped";
    out << '\n';
  } else if (head > 0) {
    out << kWarning << "the " << head << " bytes before the first program belong to no program: kept, never shown\n";
  }
}

// What saving writes otherwise than the file holds.
void ReportLineChanges(const IndexResult& result, std::ostream& out) {
  // Picks singular or plural: 1 gives "1 line does", 4 gives "4 lines do".
  if (result.bareLineFeeds > 0) {
    out << kWarning << result.bareLineFeeds
        << (result.bareLineFeeds == 1 ? " line does" : " lines do")
        << " not end with CR LF: the document is written with CR LF\n";
  }
  // Up to two "%" lines are written back unchanged; a third or later one makes this warning.
  if (result.percentLines > 2) {
    out << kWarning << result.percentLines
        << " \"%\" lines: the document is written with one before and one after its programs\n";
  }
}

}  // namespace

// A refused document returns kExitFailure with no notes at all. Otherwise the notes are printed in
// this order and never change the exit status: warnings still end in kExitOk.
int RunCheck(Context& context) {
  const DocumentArguments arguments = ReadDocumentArguments(context, UsageLine("check"));
  const IndexResult result = arguments.Index();
  if (!result.Ok()) {
    ReportRefusal(result, context.out);
    context.out << arguments.document << ": cannot be indexed\n";
    return kExitFailure;
  }
  ReportProgramNotes(result, arguments.Dialect(), context.out);
  ReportOrder(result, context.out);
  ReportLineChanges(result, context.out);
  context.out << arguments.document << ": " << result.programs.size()
              << (result.programs.size() == 1 ? " program\n" : " programs\n");
  return kExitOk;
}

}  // namespace osmet::cli
