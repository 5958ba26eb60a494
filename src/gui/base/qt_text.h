#pragma once
// Text at the edge between the core and Qt: the core's Shift-JIS bytes and
// UTF-8 paths on one side, QString on the other. Every conversion goes
// through base/cp932, which is lossless both ways.

#include <QString>
#include <string>
#include <string_view>

namespace osmet {

QString QStringFromSjis(std::string_view sjis);
std::string SjisFromQString(const QString& text);

// File names on disk are UTF-8.
QString QStringFromPath(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace osmet
