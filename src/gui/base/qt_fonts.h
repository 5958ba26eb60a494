#pragma once
// Fonts named in the option files. The names are those of the original
// platform ("FixedSys", "ＭＳ ゴシック"); a family that is not installed is
// replaced by an installed Japanese fixed-pitch font, so that Japanese text
// shows and single-byte characters stay half as wide as double-byte ones.

#include <QFont>
#include <cstdint>
#include <string_view>

namespace osmet {

// `style`: bit 0 bold, bit 1 italic. An empty family or a size of 0 or less
// keeps the application's.
QFont FontFromOptions(std::string_view familySjis, std::int32_t pointSize, std::int32_t style);

// The installed family used in place of a missing one.
QString FallbackFixedFamily();

}  // namespace osmet
