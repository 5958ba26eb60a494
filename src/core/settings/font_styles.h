#pragma once
// The names of the four font styles (0 normal, 1 bold, 2 italic, 3 bold
// italic) as the settings window shows them, UTF-8, separated by '|'.

#include <cstdint>
#include <string_view>

namespace osmet {

inline constexpr std::string_view kFontStyleChoices = "ﾉｰﾏﾙ|ﾎﾞｰﾙﾄﾞ|ｲﾀﾘｯｸ|ﾎﾞｰﾙﾄﾞｲﾀﾘｯｸ";
inline constexpr std::int32_t kFontStyleCount = 4;

}  // namespace osmet
