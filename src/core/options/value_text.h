#pragma once
// Text forms of the scalar values of the option files, shared by the
// options' text forms and the editor file. Locale-independent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"
#include "options/field_codec.h"

namespace osmet {

std::string BoolText(bool value);  // "true" / "false"
std::string IntegerText(std::int64_t value);
std::string ColourText(Colour value);  // "0x00BBGGRR", upper-case hex digits
// The shortest fixed-point text that reads back as the same value (5000,
// 0.001, 1.5); negative zero prints as "0".
std::string RealText(Real value);

// Each returns nullopt unless the whole text is one value of the kind.
// "true"/"false" (any letter case) or "1"/"0".
std::optional<bool> ParseBool(std::string_view text);
// Decimal with an optional sign, within [low, high].
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t low, std::int64_t high);
// "0x" followed by up to eight hex digits, or a decimal number.
std::optional<Colour> ParseColour(std::string_view text);
// A finite number, with or without exponent, optional sign.
std::optional<Real> ParseReal(std::string_view text);

}  // namespace osmet
