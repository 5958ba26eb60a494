/*
 * Sorts the programs of an indexed copy by their entries and writes them in that order to a
 * scratch file, which then takes the place of the copy. Each program's bytes run from its offset
 * to the next program's offset, or to the copy's size for the last one. The spans are
 * stable-sorted, copied one after another, and each program gets the offset where its bytes now
 * begin. TakeFileContent ends the work.
 */
#include "doc/program_reorder.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>

#include "base/file_chunks.h"
#include "base/posix_file.h"
#include "doc/program_line.h"

namespace osmet {

std::vector<IndexedProgram> ReorderCopy(const std::string& copy, const std::string& scratch,
                                        std::vector<IndexedProgram> programs, std::int64_t copySize) {
  struct Piece {
    std::size_t program;
    std::int64_t start;
    std::int64_t length;
  };
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    // With offsets 10 and 30 in a 50-byte copy, the spans are 10..30 (20 bytes) and 30..50 (20
    // bytes); bytes 0..10 go nowhere.
    const std::int64_t end = i + 1 < programs.size() ? programs[i + 1].offset : copySize;
    pieces.push_back({i, programs[i].offset, end - programs[i].offset});
  }
  std::stable_sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
    return CompareEntries(programs[a.program].entry, programs[b.program].entry) < 0;
  });

  std::vector<IndexedProgram> sorted;
  sorted.reserve(programs.size());
  {
    const PosixFile input(copy, PosixFile::Access::Read);
    PosixFile output(scratch, PosixFile::Access::CreateEmpty);
    std::int64_t written = 0;
    for (const Piece& piece : pieces) {
      file_chunks::Copy(input, piece.start, piece.length, output, written);
      sorted.push_back(std::move(programs[piece.program]));
      // The offset is taken before the length is added, so the first sorted program starts at 0.
      sorted.back().offset = written;
      written += piece.length;
    }
    output.Close();
  }
  TakeFileContent(copy, scratch);
  return sorted;
}

void TakeFileContent(const std::string& target, const std::string& source) {
  // RENAME_EXCHANGE swaps both names in one step; when the call fails, the bytes are copied
  // instead and the source keeps its content.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return;
  const PosixFile input(source, PosixFile::Access::Read);
  PosixFile output(target, PosixFile::Access::CreateEmpty);
  file_chunks::Copy(input, 0, input.Size(), output, 0);
  output.Close();
}

}  // namespace osmet
