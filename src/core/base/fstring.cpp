#include "base/fstring.h"

#include <array>
#include <string>

#include "base/file_chunks.h"
#include "base/file_search.h"
#include "base/posix_file.h"
#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::int64_t kToEnd = -1;
constexpr std::size_t kHeadBytes = 100;

void CheckRange(const PosixFile& file, std::int64_t start, std::int64_t length) {
  const std::int64_t size = file.Size();
  if (start < 0 || length < 0 || start > size || length > size - start) {
    RaiseFileError(MsgId::FileReadFailed, file.Path(), MsgId::FileRangeOutsideFile);
  }
}

// The length of the range, with kToEnd meaning up to the end of the file.
std::int64_t ResolvedLength(const PosixFile& file, std::int64_t start, std::int64_t length) {
  return length == kToEnd ? file.Size() - start : length;
}

// Moves the bytes after the range so that `insertSize` bytes fit in its place.
void OpenGap(PosixFile& file, std::int64_t start, std::int64_t length, std::int64_t insertSize) {
  CheckRange(file, start, length);
  file_chunks::MoveTail(file, start + length, start + insertSize);
}

// `target` created anew, holding the range of `source`.
void WriteRangeToNewFile(const PosixFile& source, std::int64_t start, std::int64_t length, const std::string& target) {
  if (source.IsSameFileAs(target)) RaiseFileError(MsgId::FileWriteFailed, target, MsgId::FileCopyOntoItself);
  PosixFile output(target, PosixFile::Access::CreateEmpty);
  file_chunks::Copy(source, start, length, output, 0);
  output.Close();
}

}  // namespace

std::int64_t TFString::FileSizeOf(const std::string& path) { return PosixFile(path, PosixFile::Access::Read).Size(); }

void TFString::CreateEmpty(const std::string& path) { PosixFile(path, PosixFile::Access::CreateEmpty).Close(); }

void TFString::ReplaceRange(const std::string& path, std::int64_t start, std::int64_t length, std::string_view text) {
  PosixFile file(path, PosixFile::Access::ReadWrite);
  OpenGap(file, start, length, static_cast<std::int64_t>(text.size()));
  file.WriteAt(start, text);
  file.Close();
}

void TFString::AppendFile(const std::string& path, const std::string& source) {
  PosixFile file(path, PosixFile::Access::ReadWrite);
  const PosixFile input(source, PosixFile::Access::Read);
  // The size is taken first: a file appended to itself is copied once.
  const std::int64_t size = input.Size();
  file_chunks::Copy(input, 0, size, file, file.Size());
  file.Close();
}

void TFString::ReplaceRangeWithFile(const std::string& path, std::int64_t start, std::int64_t length,
                                    const std::string& source) {
  if (source.empty()) {
    ReplaceRange(path, start, length, {});
    return;
  }
  PosixFile file(path, PosixFile::Access::ReadWrite);
  const PosixFile input(source, PosixFile::Access::Read);
  if (file.IsSameFileAs(source)) {
    // Opening the gap would move the very bytes to be inserted: take them first.
    std::string content(static_cast<std::size_t>(input.Size()), '\0');
    input.ReadExactlyAt(0, content);
    OpenGap(file, start, length, static_cast<std::int64_t>(content.size()));
    file.WriteAt(start, content);
  } else {
    const std::int64_t size = input.Size();
    OpenGap(file, start, length, size);
    file_chunks::Copy(input, 0, size, file, start);
  }
  file.Close();
}

void TFString::CutRangeToFile(const std::string& path, std::int64_t start, std::int64_t length,
                              const std::string& target) {
  PosixFile file(path, PosixFile::Access::ReadWrite);
  length = ResolvedLength(file, start, length);
  CheckRange(file, start, length);
  WriteRangeToNewFile(file, start, length, target);
  OpenGap(file, start, length, 0);
  file.Close();
}

void TFString::CopyRangeToFile(const std::string& path, std::int64_t start, std::int64_t length,
                               const std::string& target) {
  const PosixFile file(path, PosixFile::Access::Read);
  length = ResolvedLength(file, start, length);
  CheckRange(file, start, length);
  WriteRangeToNewFile(file, start, length, target);
}

bool TFString::FindForward(const std::string& path, std::int64_t& position, bool lineStart, bool wholeNumber,
                           bool caseSensitive, std::string_view text) {
  const PosixFile file(path, PosixFile::Access::Read);
  if (position < 0) RaiseFileError(MsgId::FileReadFailed, path, MsgId::FileRangeOutsideFile);
  const auto found = file_search::FindForward(file, position, text, {lineStart, wholeNumber, caseSensitive});
  position = found.value_or(file.Size());
  return found.has_value();
}

bool TFString::FindBackward(const std::string& path, std::int64_t& position, std::string_view text, bool caseSensitive,
                            bool wholeNumber) {
  const PosixFile file(path, PosixFile::Access::Read);
  const std::int64_t before = position == kToEnd ? file.Size() : position;
  const auto found = file_search::FindBackward(file, before, text, caseSensitive, wholeNumber);
  position = found.value_or(0);
  return found.has_value();
}

// The first kHeadBytes bytes, less the last one, so at most 99; a file
// shorter than that is returned whole. A NUL byte ends the text early, and a
// cut never leaves half a double-byte character.
std::string TFString::ReadHead(const std::string& path) {
  const PosixFile file(path, PosixFile::Access::Read);
  std::array<char, kHeadBytes> buffer{};
  std::string_view head(buffer.data(), file.ReadAt(0, buffer));
  if (head.size() == kHeadBytes) head = sjis::Truncate(head, kHeadBytes - 1);
  return std::string(head.substr(0, head.find('\0')));
}

}  // namespace osmet
