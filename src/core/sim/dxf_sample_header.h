#pragma once
// The sample DXF header that ships with the program: the user's own
// "DXF.HED" in the program folder is what the DXF export copies, and a new
// program folder gets this one so that the export works at once. A DXF
// R12 header with the two line types the export uses (CONTINUOUS, HIDDEN)
// and layer "0", ending with the opening of the ENTITIES section.

#include <string>
#include <string_view>

namespace osmet {

std::string_view SampleDxfHeader();

// Writes the sample as "DXF.HED" into `folder` unless a file of that name
// (in any letter case) is there; true when it was written. Raises IoError.
bool InstallSampleDxfHeader(const std::string& folder);

}  // namespace osmet
