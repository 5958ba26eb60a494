#pragma once
// The program index of an NC text, built in one pass over its bytes, which
// may arrive in pieces of any size; the normalised copy is written on the
// fly. Only program-number lines are held in memory, so texts of any size
// are indexed in little memory.
//
// Rules, line by line (lines end at LF or CR LF):
// - A line that starts with '%' is counted and not copied.
// - The line right after the first '%' line, when it is not a program-number
//   line, gets a line made of the letter and 0001 in front of it (a program
//   of its own that does not count as found). After that line the rule is
//   spent, whatever the line held.
// - A program-number line is rewritten with four digits (O12(A) ->
//   O0012(A)); a number of 0 or less, or none, refuses the text.
// - Every other line is copied; each copied line ends with CR LF.
// - A NUL byte refuses the text (it is not an NC text), as does a
//   program-number line longer than kMaxProgramLineBytes.
// - A text without any program found is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "doc/byte_sink.h"
#include "doc/program_line.h"

namespace osmet {

inline constexpr std::size_t kMaxProgramLineBytes = 4096;

enum class IndexFailure {
  None,
  NoProgram,           // no program-number line at all
  BadProgramNumber,    // a program number of 0 or less, or not a number
  BinaryData,          // a NUL byte
  ProgramLineTooLong,  // a program-number line longer than kMaxProgramLineBytes
  Unreadable,          // the file could not be read
};

struct IndexedProgram {
  std::string entry;        // the (rewritten) first line
  std::int64_t offset = 0;  // start in the copy
  std::int64_t line = 0;    // 1-based line of the text it came from (the line it stands before, when synthetic)
  bool synthetic = false;   // put in front of the text after the first '%'
  std::string original;     // the line as read, when it was rewritten
  bool numberCut = false;   // its number has more digits than the four read
};

struct IndexResult {
  IndexFailure failure = IndexFailure::None;
  std::int64_t failureLine = 0;          // 1-based
  std::string failureText;               // the refused line (at most kMaxProgramLineBytes bytes)
  std::vector<IndexedProgram> programs;  // in the order of the text
  int percentLines = 0;
  std::int64_t bareLineFeeds = 0;  // lines that end with LF alone (the copy ends them with CR LF)
  std::int64_t copySize = 0;

  bool Ok() const { return failure == IndexFailure::None; }
  // The programs are not in ascending order of their entries.
  bool NeedsReorder() const;
};

class IndexScanner final : public ByteSink {
 public:
  IndexScanner(ProgramDialect dialect, ByteSink& copy);

  void Write(std::string_view bytes) override;
  bool Failed() const { return result_.failure != IndexFailure::None; }
  // Ends the last line and checks that a program was found.
  IndexResult Finish();

 private:
  enum class LineKind { Percent, Text, Candidate };

  void StartLine(char first);
  void EndLine();
  void EndCandidate();
  void CandidateOverflow();
  void AfterFirstPercentLine(bool programLine);
  void WriteSynthetic();
  void Emit(std::string_view bytes);
  void Fail(IndexFailure failure, std::string_view text);

  ProgramDialect dialect_;
  ByteSink& copy_;
  IndexResult result_;
  std::int64_t written_ = 0;
  std::int64_t line_ = 1;
  int percentCounter_ = -1;
  bool atLineStart_ = true;
  LineKind kind_ = LineKind::Text;
  bool lastWasCr_ = false;   // the last byte copied of a text line was a CR
  bool watchSlash_ = false;  // a long letter line copied as text: a "/" would make it a program line
  std::string candidate_;    // a line starting with the program letter, until its end
};

}  // namespace osmet
