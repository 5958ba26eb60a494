#pragma once
// The files the settings program edits: the parameter file with its
// companions beside it, and the key file and the history of the program
// folder, which the workbench reads. An existing file is found under its own
// spelling, whatever its letter case; a missing one gets the canonical name
// ("OsmetWin.Prm", "OsmetWin.key"), so two spellings never end up side by
// side.

#include <optional>
#include <string>
#include <string_view>

namespace osmet {

struct SettingsPaths {
  std::string programFolder;
  std::string parameterFile;  // companions beside it
  std::string keyFile;
  std::string historyFile;
};

// `parameterFile`: the file the workbench runs on, when it named one; else
// "OsmetWin.Prm" of the program folder.
SettingsPaths ResolveSettingsPaths(const std::string& programFolder, const std::optional<std::string>& parameterFile);

// A folder chosen for a folder option, ending in a path separator.
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace osmet
