#pragma once
// Puts the programs of an indexed copy into ascending order of their entries
// (equal entries keep their order). Text before the first program belongs to
// no program and is dropped.

#include <cstdint>
#include <string>
#include <vector>

#include "doc/index_scanner.h"

namespace osmet {

// Rewrites `copy` (of `copySize` bytes, holding `programs` in file order)
// with the programs sorted; `scratch` is the work file and holds unspecified
// bytes afterwards. Returns the programs in their new order and offsets.
std::vector<IndexedProgram> ReorderCopy(const std::string& copy, const std::string& scratch,
                                        std::vector<IndexedProgram> programs, std::int64_t copySize);

// Makes `target` hold what `source` holds: the two files swap their contents
// where the file system can exchange names, otherwise the bytes are copied.
void TakeFileContent(const std::string& target, const std::string& source);

}  // namespace osmet
