#pragma once
// Where the program keeps its option, data and scratch files, and how fixed
// file names are found there.

#include <string>
#include <string_view>

namespace osmet {

// OSMET_HOME when set; otherwise the folder of the executable when it is
// writable; otherwise a per-user data folder ($XDG_DATA_HOME/osmet or
// ~/.local/share/osmet), created when missing. Ends without a separator.
std::string ProgramFolder();

// The folder of a file's path; "." for a bare name.
std::string FolderOf(const std::string& path);

// Joins a folder and a name with exactly one separator between them.
std::string JoinPath(std::string_view folder, std::string_view name);

// The path of the fixed file `name` in `folder`: the exact spelling when it
// exists, else an existing file whose name differs only in letter case,
// else the exact spelling (for creating it).
std::string FindFixedFile(std::string_view folder, std::string_view name);

// True when the path names an existing regular file.
bool FileExists(const std::string& path);

}  // namespace osmet
