#pragma once
// TFString: byte-range operations on text files, on which the document model
// stands. Every operation opens the files it names and closes them before it
// returns. Positions are 0-based byte offsets, lengths byte counts; paths are
// UTF-8. Failures raise IoError and leave the files as far as the operation
// had got. Work is done in bounded chunks, so files of any size are handled
// in little memory.

#include <cstdint>
#include <string>
#include <string_view>

namespace osmet {

class TFString {
 public:
  static std::int64_t FileSizeOf(const std::string& path);
  static void CreateEmpty(const std::string& path);
  // Replaces bytes start..start+length-1 by text (length 0 inserts, an empty
  // text deletes).
  static void ReplaceRange(const std::string& path, std::int64_t start, std::int64_t length, std::string_view text);
  static void AppendFile(const std::string& path, const std::string& source);
  // As ReplaceRange with the whole content of `source`; an empty source name
  // deletes the range.
  static void ReplaceRangeWithFile(const std::string& path, std::int64_t start, std::int64_t length,
                                   const std::string& source);
  static void CutRangeToFile(const std::string& path, std::int64_t start, std::int64_t length,
                             const std::string& target);
  // length -1: from start to the end of the file.
  static void CopyRangeToFile(const std::string& path, std::int64_t start, std::int64_t length,
                              const std::string& target);

  // Searches from `position` to the end of the file (a NUL byte ends the
  // searched region). Matches only at character starts of the region; without
  // caseSensitive only single-byte letters fold. On success position is the
  // offset of the occurrence; otherwise it becomes the file size.
  static bool FindForward(const std::string& path, std::int64_t& position, bool lineStart, bool wholeNumber,
                          bool caseSensitive, std::string_view text);
  // Finds the last occurrence that starts before `position` (-1: the file
  // size). On success position is its offset; otherwise 0.
  static bool FindBackward(const std::string& path, std::int64_t& position, std::string_view text,
                           bool caseSensitive, bool wholeNumber);

  // Up to the first 99 bytes of a file, ending early at a NUL byte.
  static std::string ReadHead(const std::string& path);
};

}  // namespace osmet
