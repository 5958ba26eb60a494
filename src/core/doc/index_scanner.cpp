/*
 * Sorts each line by its first byte into a '%' line, a candidate program-number line or text, and
 * streams the normalised copy to the sink. It records each program entry with its offset in the
 * copy and its source line. Text is copied as it arrives; candidates are buffered to their end,
 * then rewritten as entries or copied as text. The line kind, the last CR, the buffered candidate
 * and the line number carry over between Write calls, so pieces may split anywhere. After the
 * first failure nothing more is processed.
 */
#include "doc/index_scanner.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// Entries out of order by CompareEntries, such as O0002 before O0001, need a reorder; equal
// neighbours do not.
bool IndexResult::NeedsReorder() const {
  return !std::is_sorted(programs.begin(), programs.end(), [](const IndexedProgram& a, const IndexedProgram& b) {
    return CompareEntries(a.entry, b.entry) < 0;
  });
}

IndexScanner::IndexScanner(ProgramDialect dialect, ByteSink& copy) : dialect_(dialect), copy_(copy) {}

void IndexScanner::Write(std::string_view bytes) {
  // Only the bytes before a NUL are handled; the NUL then refuses the text.
  const auto* nul = static_cast<const char*>(std::memchr(bytes.data(), '\0', bytes.size()));
  std::string_view text = nul == nullptr ? bytes : bytes.substr(0, static_cast<std::size_t>(nul - bytes.data()));
  while (!text.empty() && !Failed()) {
    // The kind is decided from the line's first byte, which may arrive in a later piece than the
    // previous line end.
    if (atLineStart_) StartLine(text.front());
    const std::size_t lf = text.find('\n');
    const std::string_view piece = text.substr(0, lf);
    switch (kind_) {
      case LineKind::Percent:
        break;
      case LineKind::Text:
        // An empty piece copies nothing, and lastWasCr_ keeps its value from the earlier piece of
        // the same line.
        if (piece.empty()) break;
        Emit(piece);
        // Only the last copied byte counts: a CR here, with the LF in the next piece, ends the
        // line with that CR.
        lastWasCr_ = piece.back() == '\r';
        // A '/' in a long letter line that was already copied as text makes it an overlong program
        // line.
        if (watchSlash_ && piece.find('/') != std::string_view::npos) Fail(IndexFailure::ProgramLineTooLong, piece);
        break;
      case LineKind::Candidate:
        // The candidate grows across pieces; 4097 bytes are allowed, so a 4096-byte line plus its
        // CR still fits.
        candidate_ += piece;
        // One byte more for the CR of a CR LF.
        if (candidate_.size() > kMaxProgramLineBytes + 1) CandidateOverflow();
        break;
    }
    // With no LF in this piece, the line goes on in the next Write.
    if (lf == std::string_view::npos) break;
    // After a failure the line is not ended, so nothing more is emitted or counted.
    if (!Failed()) EndLine();
    text.remove_prefix(lf + 1);
  }
  if (nul != nullptr && !Failed()) Fail(IndexFailure::BinaryData, {});
}

void IndexScanner::StartLine(char first) {
  atLineStart_ = false;
  lastWasCr_ = false;
  watchSlash_ = false;
  if (first == '%') {
    kind_ = LineKind::Percent;
    ++result_.percentLines;
    ++percentCounter_;
  } else if (StartsWithProgramLetter(std::string_view(&first, 1), dialect_)) {
    kind_ = LineKind::Candidate;
    candidate_.clear();
  } else {
    kind_ = LineKind::Text;
    AfterFirstPercentLine(false);
  }
}

void IndexScanner::EndLine() {
  if (kind_ == LineKind::Text) {
    // A text line whose last copied byte was a CR gets only the LF; otherwise it gets the full CR
    // LF and counts as a bare line feed, as does a last line with no break.
    Emit(lastWasCr_ ? kLineEnd.substr(1) : kLineEnd);
    if (!lastWasCr_) ++result_.bareLineFeeds;
  }
  if (kind_ == LineKind::Candidate) EndCandidate();
  ++line_;
  atLineStart_ = true;
}

void IndexScanner::EndCandidate() {
  // The CR of a CR LF is stripped before the test; without it, the line counts as a bare line
  // feed.
  if (!candidate_.empty() && candidate_.back() == '\r') {
    candidate_.pop_back();
  } else {
    ++result_.bareLineFeeds;
  }
  const bool programLine = IsProgramNumberLine(candidate_, dialect_);
  AfterFirstPercentLine(programLine);
  if (!programLine) {
    Emit(candidate_);
    Emit(kLineEnd);
    return;
  }
  auto numberLine = ReadProgramNumberLine(candidate_);
  if (!numberLine) {
    Fail(IndexFailure::BadProgramNumber, candidate_);
    return;
  }
  // The offset is the number of bytes copied so far: after 120 bytes, the entry's rewritten line
  // starts at 120.
  IndexedProgram program{std::move(numberLine->entry), written_, line_, false, {}, numberLine->numberCut};
  // The line as read is kept only when it was rewritten, for example O12(A) stored as O0012(A).
  if (numberLine->rewritten) program.original = candidate_;
  Emit(program.entry);
  Emit(kLineEnd);
  result_.programs.push_back(std::move(program));
}

void IndexScanner::CandidateOverflow() {
  // An overlong candidate may go on as text only when dialect_.Second() holds and no '/' has been
  // seen.
  if (!dialect_.Second() || candidate_.find('/') != std::string::npos) {
    Fail(IndexFailure::ProgramLineTooLong, candidate_);
    return;
  }
  // An L line without "/" so far is text unless a "/" still follows.
  AfterFirstPercentLine(false);
  Emit(candidate_);
  // The buffered bytes start a text line, and lastWasCr_ follows their last byte so the line end
  // is completed correctly.
  lastWasCr_ = candidate_.back() == '\r';
  candidate_.clear();
  kind_ = LineKind::Text;
  watchSlash_ = true;
}

void IndexScanner::AfterFirstPercentLine(bool programLine) {
  // The counter is -1 before any '%' line, 0 right after the first and 1 once the next line was
  // seen, and only 0 acts. A second '%' line right after the first also moves it past 0, with no
  // synthetic program.
  if (percentCounter_ != 0) return;
  if (!programLine) WriteSynthetic();
  percentCounter_ = 1;
}

void IndexScanner::WriteSynthetic() {
  IndexedProgram program{NewProgramEntry(dialect_, 1), written_, line_, true, {}};
  Emit(program.entry);
  Emit(kLineEnd);
  result_.programs.push_back(std::move(program));
}

void IndexScanner::Emit(std::string_view bytes) {
  copy_.Write(bytes);
  written_ += static_cast<std::int64_t>(bytes.size());
}

void IndexScanner::Fail(IndexFailure failure, std::string_view text) {
  result_.failure = failure;
  result_.failureLine = line_;
  result_.failureText = std::string(sjis::Truncate(text, kMaxProgramLineBytes));
}

IndexResult IndexScanner::Finish() {
  if (!Failed() && !atLineStart_) {
    // A last line without a line break; a CR at the very end is its break.
    EndLine();
  }
  const bool found = std::any_of(result_.programs.begin(), result_.programs.end(),
                                 [](const IndexedProgram& program) { return !program.synthetic; });
  if (!Failed() && !found) {
    Fail(IndexFailure::NoProgram, {});
    result_.failureLine = 0;
  }
  // After a refusal the size covers only what was copied up to it.
  result_.copySize = written_;
  return std::move(result_);
}

}  // namespace osmet
