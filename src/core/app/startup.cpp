/*
 * Reads the command line into a parameter file and a document, picks the parameter file path, and
 * handles a first start without one. HandleMissingParameterFile tries the settings program first.
 * Only when that cannot be started does it fall back to WriteDefaultOptionFiles, which creates the
 * missing companion files and the sample DXF header, and writes the parameter file last.
 */
#include "app/startup.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/ascii_case.h"
#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "base/atomic_file.h"
#include "base/kstrings.h"
#include "options/editor_appearance_file.h"
#include "options/osmet_op.h"
#include "sim/dxf_sample_header.h"

namespace osmet {
namespace {

constexpr std::string_view kParameterFileExtension = ".prm";

// When absolute fails, the path is returned unchanged. lexically_normal drops "." and "dir/.."
// segments without touching the disk.
std::string FullPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  if (error) return path;
  return full.lexically_normal().string();
}

}  // namespace

bool HasParameterFileExtension(std::string_view path) {
  // When there is no '/', npos + 1 wraps to 0, so the whole path is examined. The name must be
  // longer than ".prm" itself, so a bare ".prm" does not count.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  return name.size() > kParameterFileExtension.size() &&
         EqualsIgnoringAsciiCase(name.substr(name.size() - kParameterFileExtension.size()), kParameterFileExtension);
}

StartupArguments ReadStartupArguments(std::span<const std::string> arguments) {
  StartupArguments result;
  for (const std::string& argument : arguments) {
    // Empty arguments are skipped and never become the document.
    if (argument.empty()) continue;
    if (HasParameterFileExtension(argument)) {
      // Only the first argument of each kind is kept; later ones are ignored.
      if (!result.parameterFile) result.parameterFile = argument;
    } else if (!result.document) {
      result.document = FullPath(argument);
    }
  }
  return result;
}

std::string ParameterFilePath(const StartupArguments& arguments, const std::string& programFolder) {
  if (arguments.parameterFile) return *arguments.parameterFile;
  return FindFixedFile(programFolder, fixed_files::kParameterFile);
}

FirstStartOutcome HandleMissingParameterFile(const FirstStartFiles& files, Ui& ui, ProcessLauncher& launcher) {
  ui.ShowMessage(MessageKind::Information, MessageText(MsgId::NewParameterFile), MessageButtons::Ok,
                 MessageText(MsgId::NewParameterFileCaption));
  InstallSampleDxfHeader(FolderOf(files.parameterFile));
  // With wait set, this blocks until the settings program ends. Only a failure to start leads to
  // the defaults; how the program ended is not looked at.
  if (launcher.Start(files.settingsProgram, {files.menuStream, files.parameterFile}, true)) {
    return FirstStartOutcome::SettingsProgramRan;
  }
  WriteDefaultOptionFiles(files.parameterFile);
  return FirstStartOutcome::DefaultsWritten;
}

void WriteDefaultOptionFiles(const std::string& parameterFile) {
  TOsmetOp op;
  op.SetSettingsDefaults();
  TKStrings scripts;
  PadScriptRegistry(scripts);
  // The CTL template and the ATC text are written empty.
  const std::pair<std::string_view, std::string> companions[] = {
      {fixed_files::kEditorAppearance, EditorAppearanceText(EditorAppearance{})},
      {fixed_files::kCtlTemplate, std::string()},
      {fixed_files::kAtcText, std::string()},
      {fixed_files::kScriptRegistry, scripts.Text()},
  };
  for (const auto& [name, text] : companions) {
    const std::string path = CompanionFilePath(parameterFile, name);
    // Existing companion files are kept untouched.
    if (!FileExists(path)) WriteFileAtomic(path, text);
  }
  InstallSampleDxfHeader(FolderOf(parameterFile));
  // Saved last, so if writing a companion raises IoError, no parameter file exists and the next
  // start again treats the start as a first start.
  op.SaveParameterFile(parameterFile);
}

}  // namespace osmet
