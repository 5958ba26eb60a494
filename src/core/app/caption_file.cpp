/*
 * Turns the lines of a caption file into menu and dialog overrides. Each line goes through
 * ParseCaptionLine, which drops comment lines, reads the leading number and takes the caption
 * after one separating character. ParseCaptionFile then looks the number up among the menu
 * commands first and among the dialogs second, and drops lines whose number names neither.
 */
#include "app/caption_file.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet {
namespace {

// Only the first byte is tested, so a line that starts with a blank is not a comment, even if '#'
// follows the blank.
bool IsCommentLine(std::string_view line) { return line.empty() || line.front() == '#' || line.front() == '['; }

// The leading number, or nothing when the line has none: no digit at all, a
// bare sign, or a value that is no 32-bit integer after rounding.
std::optional<std::pair<int, std::size_t>> ReadLineNumber(std::string_view line) {
  LeadingNumber number;
  try {
    number = ParseLeadingNumber(line);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
  // A next of 0 means nothing was read as a number, so the line has no number.
  if (number.next == 0) return std::nullopt;
  const auto value = RoundToInt32(number.value);
  if (!value) return std::nullopt;
  // ParseCaptionLine treats number.next - 1 as the index of the separating character; a line that
  // ends before that index has no caption.
  return std::pair{*value, number.next - 1};
}

}  // namespace

std::optional<CaptionLine> ParseCaptionLine(std::string_view line) {
  if (IsCommentLine(line)) return std::nullopt;
  const auto number = ReadLineNumber(line);
  if (!number) return std::nullopt;
  const std::size_t separator = number->second;
  if (separator >= line.size()) return std::nullopt;
  // NextCharStart steps over the whole separating character, which in Shift-JIS may be one byte or
  // two, so a double-byte separator leaves no stray trailing byte at the start of the caption.
  const std::string_view caption = line.substr(sjis::NextCharStart(line, separator));
  if (caption.empty()) return std::nullopt;
  return CaptionLine{number->first, std::string(caption)};
}

CaptionOverrides ParseCaptionFile(const TKStrings& lines) {
  CaptionOverrides overrides;
  for (const std::string& text : lines) {
    auto line = ParseCaptionLine(text);
    if (!line) continue;
    // Command numbers are tried before dialog numbers, so a number found in both tables would only
    // change the menu item.
    if (const Command* command = FindCommandByCaptionNumber(line->number)) {
      overrides.menuItems.push_back({command, std::move(line->captionSjis)});
    } else if (const DialogCaption* dialog = FindDialogCaption(line->number)) {
      overrides.dialogs.push_back({dialog, std::move(line->captionSjis)});
    }
  }
  return overrides;
}

CaptionOverrides ReadCaptionFile(const std::string& path) {
  TKStrings lines;
  lines.LoadFromFile(path);
  return ParseCaptionFile(lines);
}

}  // namespace osmet
