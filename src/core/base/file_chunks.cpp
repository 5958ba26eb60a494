/*
 * Copies byte ranges through one reused buffer, a chunk at a time; MoveTail uses Copy to shift a
 * file's tail and then truncates the file.
 */
#include "base/file_chunks.h"

#include <algorithm>
#include <string>

namespace osmet::file_chunks {

void Copy(const PosixFile& source, std::int64_t from, std::int64_t length, PosixFile& target, std::int64_t to,
          std::size_t chunkSize) {
  const auto chunk = static_cast<std::int64_t>(chunkSize);
  // Within one file, a copy toward a later offset runs from the end: from 0, to 10, length 30 and
  // chunk 16 first move bytes 14..29 to 24..39.
  const bool backwards = &source == &target && to > from;
  std::string buffer;
  for (std::int64_t done = 0; done < length;) {
    const std::int64_t count = std::min(chunk, length - done);
    // Backwards, the chunk is the last part not yet copied.
    const std::int64_t offset = backwards ? length - done - count : done;
    buffer.resize(static_cast<std::size_t>(count));
    source.ReadExactlyAt(from + offset, buffer);
    target.WriteAt(to + offset, buffer);
    done += count;
  }
}

void MoveTail(PosixFile& file, std::int64_t from, std::int64_t to, std::size_t chunkSize) {
  const std::int64_t length = file.Size() - from;
  if (from != to) Copy(file, from, length, file, to, chunkSize);
  // Moving toward the front leaves stale bytes past the new end, and truncating drops them.
  file.Truncate(to + length);
}

}  // namespace osmet::file_chunks
