#pragma once
// Moving and copying bytes between and within files in bounded chunks, so
// that files of any size are handled in little memory.

#include <cstddef>
#include <cstdint>

#include "base/posix_file.h"

namespace osmet::file_chunks {

inline constexpr std::size_t kChunkSize = std::size_t{1} << 20;

// Copies `length` bytes at `from` in source to `to` in target. When source
// and target are the same file the ranges may overlap: the copy runs in the
// direction that never overwrites a byte before it is read.
void Copy(const PosixFile& source, std::int64_t from, std::int64_t length, PosixFile& target, std::int64_t to,
          std::size_t chunkSize = kChunkSize);

// Moves the bytes from `from` to the end of the file so that they start at
// `to`, then cuts the file off after them.
void MoveTail(PosixFile& file, std::int64_t from, std::int64_t to, std::size_t chunkSize = kChunkSize);

}  // namespace osmet::file_chunks
