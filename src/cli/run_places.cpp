/*
 * Formats where a block is, for the stop report and the trace. A place is shown as the program
 * name from the document's index, the one-based row, a suffix for blocks generated by a reference
 * return, a canned cycle or a modal call, and the row text. That text is read from the program
 * source the run uses, passed through Utf8 and cut to 200 characters.
 */
#include "cli/run_places.h"

#include <array>
#include <utility>

#include "base/errors.h"
#include "cli/cli.h"
#include "options/value_text.h"

namespace osmet::cli {
namespace {

constexpr std::size_t kTextCharacters = 200;

constexpr std::array<std::pair<BlockSource, std::string_view>, 3> kGeneratedNames = {{
    {BlockSource::ReferenceReturn, "reference return"},
    {BlockSource::CannedCycle, "cycle"},
    {BlockSource::ModalCall, "modal call"},
}};

// " (cycle)" for a generated block, nothing for a row of a program.
std::string SourceSuffix(BlockSource source) {
  for (const auto& [generated, name] : kGeneratedNames) {
    // For example CannedCycle yields " (cycle)"; a source that is not in the table yields an empty
    // suffix.
    if (generated == source) return " (" + std::string(name) + ")";
  }
  return {};
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  // Counts UTF-8 characters, not bytes: each step passes one lead byte and every continuation byte
  // (10xxxxxx) after it. For "aé" with count 1, end stops at byte 1 and gives "a"; with count 2 it
  // passes both bytes of "é" and ends at 3.
  for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

std::string OneLine(std::string_view textSjis) {
  return FirstCharacters(Utf8(textSjis), kTextCharacters);
}

}  // namespace

std::string RunPlaces::ProgramName(std::size_t program) const {
  const ProgramIndex& index = document_.Index();
  if (program >= index.Count()) return "?";
  const std::string& entry = index.At(program).displayEntry;
  // The name is the display entry up to its first blank; when there is no blank, find returns npos
  // and substr keeps the whole entry.
  return Utf8(entry.substr(0, entry.find(' ')));
}

std::string RunPlaces::RowText(const BlockPlace& place) const {
  try {
    return OneLine(programs_.ProgramLine(place.program, place.row));
  } catch (const IndexError&) {
    return {};  // the caret parked past the last row
  }
}

std::string RunPlaces::Where(const BlockPlace& place) const {
  return ProgramName(place.program) + " line " + IntegerText(static_cast<std::int64_t>(place.row + 1)) +
         SourceSuffix(place.source) + ": " + RowText(place);
}

void RunPlaces::PrintStop(std::ostream& out, const RunController& controller) const {
  out << "at: " << Where(controller.LastBlock()) << '\n';
  for (const BlockPlace& caller : controller.CallingBlocks()) out << "called from: " << Where(caller) << '\n';
}

void RunPlaces::PrintTrace(std::ostream& out, const BlockPlace& place, std::string_view textSjis) const {
  // Unlike Where, the trace prints the text the controller passes in rather than the row read back
  // from the program.
  out << "trace: " << ProgramName(place.program) << ' ' << IntegerText(static_cast<std::int64_t>(place.row + 1))
      << SourceSuffix(place.source) << ": " << OneLine(textSjis) << '\n';
}

}  // namespace osmet::cli
