/*
 * Picks the folder where the program keeps its files, and builds and looks up paths in it.
 * ProgramFolder tries OSMET_HOME first, then the executable's folder when it is writable, then a
 * per-user data folder, creating the first and last choices when missing. JoinPath, FindFixedFile
 * and FileExists then locate named files, falling back to a name that differs only in ASCII letter
 * case.
 */
#include "base/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace osmet {
namespace {

namespace fs = std::filesystem;

// Trailing '/' are removed, but a value made only of slashes keeps one: "/data//" gives "/data",
// "///" gives "/", and "" stays "".
std::string_view WithoutTrailingSeparators(std::string_view folder) {
  const std::size_t last = folder.find_last_not_of('/');
  return last == std::string_view::npos ? folder.substr(0, std::min<std::size_t>(folder.size(), 1))
                                        : folder.substr(0, last + 1);
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> WritableExecutableFolder() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  const std::string folder = executable.parent_path().string();
  // The folder is used only when it is writable; otherwise the per-user folder is taken.
  if (folder.empty() || ::access(folder.c_str(), W_OK) != 0) return std::nullopt;
  return folder;
}

std::string HomeFolder() {
  if (auto home = Environment("HOME")) return *home;
  const passwd* entry = ::getpwuid(::getuid());
  // When HOME is unset and no password entry exists, the current folder "." is used.
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : ".";
}

std::string UserDataFolder() {
  // Relative values of XDG_DATA_HOME are to be ignored.
  const auto xdg = Environment("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset and HOME=/home/u, the result is /home/u/.local/share/osmet.
  const std::string base = xdg && xdg->front() == '/' ? *xdg : JoinPath(HomeFolder(), ".local/share");
  return JoinPath(base, "osmet");
}

// Creates the folder when missing; a failure shows later, when a file in it
// is opened, with the name of that file.
std::string Created(std::string folder) {
  std::error_code ignored;
  // Errors are ignored on purpose; an existing folder is no error.
  fs::create_directories(folder, ignored);
  return folder;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // Only bytes a..z fold, and that includes second bytes of double-byte characters.
  const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return fold(static_cast<unsigned char>(x)) == fold(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string ProgramFolder() {
  if (auto home = Environment("OSMET_HOME")) return Created(std::string(WithoutTrailingSeparators(*home)));
  if (auto folder = WritableExecutableFolder()) return *folder;
  return Created(UserDataFolder());
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // With no folder, the name is returned as it is, relative to the current folder.
  if (folder.empty()) return std::string(name);
  // For folder "a//" and name "/b" the result is "a/b". For folder "///", find_last_not_of gives
  // npos, npos + 1 wraps to 0, and the result is "/b".
  std::string path(folder.substr(0, folder.find_last_not_of('/') + 1));
  path += '/';
  const std::size_t nameStart = name.find_first_not_of('/');
  if (nameStart != std::string_view::npos) path += name.substr(nameStart);
  return path;
}

std::string FindFixedFile(std::string_view folder, std::string_view name) {
  std::string exact = JoinPath(folder, name);
  if (FileExists(exact)) return exact;

  // Files copied from other systems vary in letter case. When several names
  // match, the first in byte order is taken, so the choice never depends on
  // the order of the folder's entries.
  std::optional<std::string> first;
  std::error_code ec;
  const fs::path where = folder.empty() ? fs::path(".") : fs::path(folder);
  // An error opening or stepping through the folder ends the scan, and the exact spelling is then
  // returned.
  for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entryName = it->path().filename().string();
    // The cheap order test comes first, and FileExists skips folders and other non-regular entries
    // that match.
    if ((!first || entryName < *first) && EqualIgnoringAsciiCase(entryName, name) &&
        FileExists(JoinPath(folder, entryName))) {
      first = std::move(entryName);
    }
  }
  return first ? JoinPath(folder, *first) : exact;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overload gives false instead of throwing when the path cannot be examined.
  return fs::is_regular_file(path, ec);
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace osmet
