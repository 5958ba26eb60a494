#pragma once
// The few printf-like field forms the status texts need, built without the C
// library's formatter (whose number output follows the locale).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "options/value_text.h"

namespace osmet {

// IntegerText ("%d") is the options' (options/value_text.h).

// At least `digits` digits, zeros filled in after the sign ("%.4d": 12 ->
// "0012", -12 -> "-0012").
std::string ZeroPaddedInteger(std::int64_t value, int digits);

// The text right-aligned in a field of `width` bytes ("%9s"); a longer text is
// kept whole.
std::string AlignRight(std::string_view text, std::size_t width);

// The text left-aligned in a field of `width` bytes ("%-20s"); a longer text
// is kept whole.
std::string AlignLeft(std::string_view text, std::size_t width);

}  // namespace osmet
