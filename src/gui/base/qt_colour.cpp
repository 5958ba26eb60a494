#include "gui/base/qt_colour.h"

#include <array>
#include <utility>

namespace osmet {
namespace {

constexpr Colour kSystemColourFlag = 0x80000000u;

// The system colours that option files written on the original platform use.
constexpr std::array<std::pair<Colour, Colour>, 8> kSystemColours = {{
    {5, 0x00FFFFFF},   // window
    {8, 0x00000000},   // window text
    {13, 0x00800000},  // highlight
    {14, 0x00FFFFFF},  // highlight text
    {15, 0x00F0F0F0},  // button face
    {16, 0x00A0A0A0},  // button shadow
    {17, 0x00808080},  // grey text
    {18, 0x00000000},  // button text
}};

}  // namespace

QColor QColorFromColour(Colour colour) {
  if ((colour & 0xFF000000u) == kSystemColourFlag) {
    Colour plain = 0;
    for (const auto& [index, value] : kSystemColours) {
      if (index == (colour & 0xFFu)) plain = value;
    }
    colour = plain;
  }
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

Colour ColourFromQColor(const QColor& colour) {
  return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
         (static_cast<Colour>(colour.blue()) << 16);
}

}  // namespace osmet
