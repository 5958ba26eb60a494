/*
 * Named colour constants in 0x00BBGGRR order, with red in the lowest byte: kRed is 0x000000FF and
 * kBlue is 0x00FF0000.
 */
#pragma once
// The named colours of the options (0x00BBGGRR).

#include "options/field_codec.h"

namespace osmet::colours {

// The top byte is zero in every constant.
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kMaroon = 0x00000080;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kGreen = 0x00008000;
inline constexpr Colour kOlive = 0x00008080;
inline constexpr Colour kLime = 0x0000FF00;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kNavy = 0x00800000;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kPurple = 0x00800080;
inline constexpr Colour kFuchsia = 0x00FF00FF;
inline constexpr Colour kTeal = 0x00808000;
inline constexpr Colour kAqua = 0x00FFFF00;
// Gray has 0x80 in all three colour bytes; silver has the lighter 0xC0.
inline constexpr Colour kGray = 0x00808080;
inline constexpr Colour kSilver = 0x00C0C0C0;
inline constexpr Colour kWhite = 0x00FFFFFF;

}  // namespace osmet::colours
