/*
 * Builds a QFont from an option file's Shift-JIS family, size and style bits. A family that is not
 * installed is replaced by the first installed one from a fixed list of Japanese fixed-pitch
 * families, or else by the system fixed font.
 */
#include "gui/base/qt_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

#include "gui/base/qt_text.h"

namespace osmet {
namespace {

constexpr std::int32_t kBold = 1;
constexpr std::int32_t kItalic = 2;

// Tried in this order; the first one installed wins.
constexpr std::array<const char*, 5> kJapaneseFixedFamilies = {"IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic",
                                                               "TakaoGothic", "IPAexGothic"};

}  // namespace

QString FallbackFixedFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : kJapaneseFixedFamilies) {
    if (installed.contains(QString::fromLatin1(family))) return QString::fromLatin1(family);
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont FontFromOptions(std::string_view familySjis, std::int32_t pointSize, std::int32_t style) {
  const QString family = QStringFromSjis(familySjis);
  QFont font;
  if (family.isEmpty()) {
    // No family named: the application's font.
  } else if (QFontDatabase::families().contains(family)) {
    font.setFamily(family);
  } else {
    font.setFamily(FallbackFixedFamily());
    font.setStyleHint(QFont::Monospace);
  }
  // Bold and italic are always set from the bits, so a style of 0 clears both, even on the
  // application's font.
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  return font;
}

}  // namespace osmet
