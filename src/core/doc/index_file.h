#pragma once
// IndexFile: indexes an NC file and writes its normalised copy (see
// index_scanner.h for the rules), reading the file in chunks. With
// convertLineEnds (UnixOption) the bytes go through the line-end conversion
// first. A file that cannot be read gives IndexFailure::Unreadable; a failure
// to write the copy raises IoError.

#include <string>

#include "doc/index_scanner.h"
#include "doc/program_line.h"

namespace osmet {

// An empty `copy` writes nothing (the index alone).
IndexResult IndexFile(const std::string& source, const std::string& copy, ProgramDialect dialect, bool convertLineEnds);

}  // namespace osmet
