/*
 * Resolves the settings program's files: the parameter file from the path the caller gave, or else
 * from the program folder, and the key file and history from the program folder, each looked up
 * through FindFixedFile.
 */
#include "settings/settings_paths.h"

#include <filesystem>

#include "base/fixed_files.h"
#include "base/program_folder.h"

namespace osmet {

SettingsPaths ResolveSettingsPaths(const std::string& programFolder, const std::optional<std::string>& parameterFile) {
  SettingsPaths paths;
  paths.programFolder = programFolder;
  if (parameterFile) {
    const std::filesystem::path given(*parameterFile);
    const std::string folder = given.parent_path().string();
    // A bare file name has an empty parent path, so the current folder "." is searched instead;
    // for example "job.prm" is looked up as "job.prm" in ".".
    paths.parameterFile = FindFixedFile(folder.empty() ? "." : folder, given.filename().string());
  } else {
    paths.parameterFile = FindFixedFile(programFolder, fixed_files::kParameterFile);
  }
  paths.keyFile = FindFixedFile(programFolder, fixed_files::kKeyFile);
  paths.historyFile = FindFixedFile(programFolder, fixed_files::kHistory);
  return paths;
}

std::string WithTrailingSeparator(std::string_view folder) {
  std::string path(folder);
  // Only '/' counts as a separator: "data" becomes "data/", "data/" stays as it is, and an empty
  // folder becomes "/".
  if (!path.ends_with('/')) path += '/';
  return path;
}

}  // namespace osmet
