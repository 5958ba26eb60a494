#pragma once
// A colour as the option files and the drawing hold it.

#include <cstdint>

namespace osmet {

// A colour value 0x00BBGGRR.
using Colour = std::uint32_t;

}  // namespace osmet
