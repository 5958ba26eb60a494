/*
 * Makes the backup copy taken before a document is overwritten. BackUpDocument first rules out
 * copies that would land on the document itself, then CopyWhole streams the file in fixed-size
 * chunks into an AtomicFileWriter, whose target is replaced only by Commit.
 */
#include "doc/backup.h"

#include <filesystem>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_chunks.h"
#include "base/posix_file.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
  // Any error from the comparison, such as a path that cannot be checked, counts as different
  // files.
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

void CopyWhole(const std::string& from, const std::string& to) {
  const PosixFile input(from, PosixFile::Access::Read);
  AtomicFileWriter output(to);
  std::vector<char> buffer(file_chunks::kChunkSize);
  // Reads until ReadAt returns 0 bytes, the end of the file; the offset moves on by what was
  // actually read, so short reads are fine.
  for (std::int64_t offset = 0;;) {
    const std::size_t got = input.ReadAt(offset, buffer);
    if (got == 0) break;
    output.Write(std::string_view(buffer.data(), got));
    offset += static_cast<std::int64_t>(got);
  }
  output.Commit();
}

}  // namespace

bool BackUpDocument(const std::string& document, const std::string& backupFolder) {
  if (backupFolder.empty() || !FileExists(document)) return false;
  const fs::path source(document);
  // A bare file name has no parent path, so its folder is the current one, ".".
  const fs::path folder = source.has_parent_path() ? source.parent_path() : fs::path(".");
  // Comparing the folders catches a backup folder that is the document's own folder even when it
  // is spelled differently.
  if (SameFile(backupFolder, folder)) return false;
  const std::string target = JoinPath(backupFolder, source.filename().string());
  if (SameFile(target, source)) return false;
  CopyWhole(document, target);
  return true;
}

}  // namespace osmet
