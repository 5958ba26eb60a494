#include "run/buffer_display.h"

#include <array>
#include <charconv>

#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::size_t kNumberWidth = 4;
constexpr std::string_view kNumberGap = "  ";

// The record's text as a block: the blank after the last token goes, and so
// does half a double-byte character left by the record's size limit.
std::string BlockText(const LookAheadInfo& record) {
  std::string_view text = record.DisplayText;
  if (!text.empty() && sjis::IsLeadByte(static_cast<unsigned char>(text.back())) &&
      sjis::IsCharStart(text, text.size() - 1)) {
    text.remove_suffix(1);
  }
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::vector<BufferLine> BufferLines(const BufferSource& source, const OptionsBlock& options) {
  if (source.Suppressed || source.ListActive || source.BlockCounter <= 1) return {};
  std::vector<BufferLine> lines;
  // Row 0 comes next after a Rewind or a call: record 0 is that row, and no
  // executed block is shown. Otherwise record 0 is the executed block and
  // record 1 the next one.
  const std::size_t nextRecord = source.NextBlockRow == 0 ? 0 : 1;
  if (nextRecord == 1) {
    lines.push_back({source.BlockCounter - 1, BlockText(source.Records[0]), options.Color_Buffer2()});
  }
  for (std::size_t record = nextRecord; record < source.Records.size(); ++record) {
    const std::size_t ahead = record - nextRecord;
    // The look-ahead keeps its old text for rows beyond the program's end.
    if (source.NextBlockRow + ahead >= source.LineCount) break;
    lines.push_back({source.BlockCounter + ahead, BlockText(source.Records[record]),
                     ahead == 0 ? options.Color_Buffer1() : options.Color_Buffer2()});
  }
  return lines;
}

std::string FormatBufferLine(const BufferLine& line, std::size_t width) {
  std::array<char, 24> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), line.Number).ptr;
  const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
  std::string text;
  if (number.size() < kNumberWidth) text.assign(kNumberWidth - number.size(), ' ');
  text += number;
  text += kNumberGap;
  const std::size_t blockStart = text.size();
  text += line.Text;
  text += ';';
  if (text.size() - blockStart < width) text.append(width - (text.size() - blockStart), ' ');
  return text;
}

}  // namespace osmet
