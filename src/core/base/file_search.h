#pragma once
// The searches of TFString, on an open file read in bounded chunks. An
// occurrence counts only where a character starts, counted from the start of
// the searched region; single-byte letters fold unless caseSensitive, the
// bytes of double-byte characters never do.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/file_chunks.h"
#include "base/posix_file.h"

namespace osmet::file_search {

struct ForwardRules {
  bool lineStart = false;    // only at the start of the region or after LF
  bool wholeNumber = false;  // for texts of more than one character: not followed by a digit or '.'
  bool caseSensitive = false;
};

// The offset of the first occurrence in the region from `position` to the
// end of the file or its first NUL byte; none when the text is empty.
std::optional<std::int64_t> FindForward(const PosixFile& file, std::int64_t position, std::string_view text,
                                        const ForwardRules& rules, std::size_t chunkSize = file_chunks::kChunkSize);

// The offset of the last occurrence that starts before `position`. With the
// whole-number rule, the byte after an occurrence is the file's, even where
// it lies at or beyond `position`.
std::optional<std::int64_t> FindBackward(const PosixFile& file, std::int64_t position, std::string_view text,
                                         bool caseSensitive, bool wholeNumber,
                                         std::size_t chunkSize = file_chunks::kChunkSize);

}  // namespace osmet::file_search
