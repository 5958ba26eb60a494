/*
 * Turns a chosen QFont into the options' family, point size and style bits.
 */
#include "settings/settings_fonts.h"

#include "gui/base/qt_text.h"

namespace osmet {

FontSpec FontSpecOf(const QFont& font) {
  FontSpec fontSpec;
  fontSpec.Name = SjisFromQString(font.family());
  // pointSize() is -1 for a pixel-sized font, so this falls back to the truncated fractional size;
  // for example, 10.5 gives 10.
  fontSpec.Size = font.pointSize() > 0 ? font.pointSize() : static_cast<std::int32_t>(font.pointSizeF());
  fontSpec.Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0);
  return fontSpec;
}

}  // namespace osmet
