#pragma once
// The options' colours as Qt colours. A colour is 0x00BBGGRR; one with the
// high byte 0x80 names a system colour of the original platform by index
// (window, window text, button face ...), which is given a fixed equivalent.

#include <QColor>

#include "base/colour.h"

namespace osmet {

QColor QColorFromColour(Colour colour);

// The options' form of a Qt colour (0x00BBGGRR).
Colour ColourFromQColor(const QColor& colour);

}  // namespace osmet
