/*
 * Converts between QString and the core's Shift-JIS text by way of cp932 and UTF-8, and passes
 * UTF-8 paths straight through.
 */
#include "gui/base/qt_text.h"

#include "base/cp932.h"

namespace osmet {

QString QStringFromSjis(std::string_view sjis) { return QString::fromStdString(cp932::ToUtf8(sjis)); }

std::string SjisFromQString(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

QString QStringFromPath(const std::string& path) { return QString::fromStdString(path); }

std::string PathFromQString(const QString& path) { return path.toStdString(); }

}  // namespace osmet
