#pragma once
// The decisions of the workbench's start that need no window: which
// parameter file and which document the command line names, and what a
// first start without a parameter file does.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/process_launcher.h"
#include "base/ui.h"

namespace osmet {

// The command line: [parameter file ".prm"] [NC file], in any order.
struct StartupArguments {
  // The first argument with the extension ".prm" (any letter case).
  std::optional<std::string> parameterFile;
  // The first other argument, expanded to a full path.
  std::optional<std::string> document;
};

bool HasParameterFileExtension(std::string_view path);

StartupArguments ReadStartupArguments(std::span<const std::string> arguments);

// The parameter file named on the command line, else "OsmetWin.Prm" of the
// program folder (an existing file is found without regard to letter case).
// The companion files are those of the parameter file's folder.
std::string ParameterFilePath(const StartupArguments& arguments, const std::string& programFolder);

// What a start without a parameter file comes to.
enum class FirstStartOutcome {
  SettingsProgramRan,  // the user made the options there: the workbench ends, writing nothing
  DefaultsWritten,     // no settings program: the defaults were written and the start goes on
};

struct FirstStartFiles {
  std::string parameterFile;    // UTF-8 path of the file to be made; the settings program's second argument
  std::string settingsProgram;  // the settings program's executable
  std::string menuStream;       // its first argument, written by the caller
};

// Shows "パラメータファイルを新規に作成します。" (caption "Osmet　のパラメータ
// ファイルの作成") and runs the settings program on the menu stream and the
// parameter file to be made, waiting for it to end. When
// it cannot be started, writes a parameter file with the settings program's
// defaults instead, so that nobody is ever locked out; a failure to write it
// raises IoError.
FirstStartOutcome HandleMissingParameterFile(const FirstStartFiles& files, Ui& ui, ProcessLauncher& launcher);

// The files of a new parameter file: the parameter file with the values the
// settings program gives a new one and, beside it, each companion file that
// is missing (the editor appearance, the CTL template, the ATC text, the
// script registry) and the sample DXF header "DXF.HED". Companion files that
// exist are kept as they are. IoError when a file cannot be written.
void WriteDefaultOptionFiles(const std::string& parameterFile);

}  // namespace osmet
