#include "settings/settings_fonts.h"

#include "gui/base/qt_text.h"

namespace osmet {

FontSpec FontSpecOf(const QFont& font) {
  FontSpec spec;
  spec.Name = SjisFromQString(font.family());
  spec.Size = font.pointSize() > 0 ? font.pointSize() : static_cast<std::int32_t>(font.pointSizeF());
  spec.Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0);
  return spec;
}

}  // namespace osmet
