/*
 * Converts lines and columns between the core's Shift-JIS bytes and the widget's UTF-16 text.
 * Plain ASCII lines take a fast path that copies the bytes without a CP932 round trip. The column
 * functions walk the line one Shift-JIS character at a time and add up UTF-16 units per character,
 * so both directions agree on character boundaries.
 */
#include "gui/editor/column_map.h"

#include "base/cp932.h"
#include "base/sjis.h"

namespace osmet {
namespace {

constexpr char16_t kShownCarriageReturn = 0x240D;

// UTF-16 units of the character starting at `pos`.
int WidgetWidthOfChar(std::string_view line, std::size_t pos, std::size_t length) {
  // An ASCII byte is one UTF-16 unit; any other character is converted so that its count matches
  // what LineToWidget produces.
  if (length == 1 && static_cast<unsigned char>(line[pos]) < 0x80) return 1;
  return static_cast<int>(QString::fromStdString(cp932::ToUtf8(line.substr(pos, length))).size());
}

// Most NC lines are plain ASCII: they need no conversion, only widening or
// narrowing, which matters when a run reads a line per block.
bool PlainAscii(std::string_view sjisLine) {
  for (const char c : sjisLine) {
    // A CR sends the line to the converting path, where it is replaced by the shown mark.
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') return false;
  }
  return true;
}

}  // namespace

QString LineToWidget(std::string_view sjisLine) {
  if (PlainAscii(sjisLine)) return QString::fromLatin1(sjisLine.data(), static_cast<qsizetype>(sjisLine.size()));
  QString text = QString::fromStdString(cp932::ToUtf8(sjisLine));
  text.replace(QChar(u'\r'), QChar(kShownCarriageReturn));
  return text;
}

std::string LineFromWidget(QStringView widgetLine) {
  std::string ascii(static_cast<std::size_t>(widgetLine.size()), '\0');
  bool plain = true;
  for (qsizetype i = 0; i < widgetLine.size() && plain; ++i) {
    const char16_t unit = widgetLine.at(i).unicode();
    // The first unit at or above 0x80, or a raw CR, ends the loop and the partly filled buffer is
    // discarded in favour of the CP932 conversion.
    plain = unit < 0x80 && unit != u'\r';
    ascii[static_cast<std::size_t>(i)] = static_cast<char>(unit);
  }
  if (plain) return ascii;
  QString text = widgetLine.toString();
  // The shown mark goes back to a CR byte before encoding, so a lone CR survives a trip through
  // the widget.
  text.replace(QChar(kShownCarriageReturn), QChar(u'\r'));
  return cp932::FromUtf8(text.toStdString());
}

int WidgetColumn(std::string_view sjisLine, std::size_t byteColumn) {
  int widget = 0;
  for (std::size_t pos = 0; pos < sjisLine.size();) {
    const std::size_t length = sjis::CharLength(sjisLine, pos);
    // Stops before any character that ends past byteColumn; e.g. byteColumn 1 in a line starting
    // with a two-byte character gives 0.
    if (pos + length > byteColumn) break;
    widget += WidgetWidthOfChar(sjisLine, pos, length);
    pos += length;
  }
  return widget;
}

std::size_t ByteColumn(std::string_view sjisLine, int widgetColumn) {
  int widget = 0;
  std::size_t pos = 0;
  while (pos < sjisLine.size()) {
    const std::size_t length = sjis::CharLength(sjisLine, pos);
    const int width = WidgetWidthOfChar(sjisLine, pos, length);
    // Stops before a character that would pass the widget position, so a position inside it maps
    // to the character's first byte.
    if (widget + width > widgetColumn) break;
    widget += width;
    pos += length;
  }
  return pos;
}

}  // namespace osmet
