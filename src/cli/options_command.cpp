// osmet options: write a parameter file with the settings program's defaults
// and its companion files, or print options of a parameter file by name.

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/fixed_files.h"
#include "base/kstrings.h"
#include "base/program_folder.h"
#include "app/startup.h"
#include "cli/commands.h"
#include "options/editor_appearance.h"
#include "options/option_text.h"
#include "options/osmet_op.h"
#include "sim/dxf_sample_header.h"

namespace osmet::cli {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// A value as one line of output: control characters (never part of a
// double-byte character) are shown as \xNN, so a damaged file cannot break
// the NAME = VALUE lines apart.
std::string OneLine(std::string_view sjis) {
  std::string text;
  for (const char c : sjis) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      text += "\\x";
      text += kHexDigits[byte >> 4];
      text += kHexDigits[byte & 0x0F];
    } else {
      text += c;
    }
  }
  return Utf8(text);
}

// options defaults DIR
int WriteDefaults(Context& context) {
  if (context.args.size() != 2) throw UsageError(UsageLine("options"));
  const std::string& folder = context.args[1];
  if (!std::filesystem::is_directory(folder)) throw UsageError("not a folder: " + folder);

  const std::string parameterFile = JoinPath(folder, fixed_files::kParameterFile);
  WriteDefaultOptionFiles(parameterFile);
  context.out << "wrote " << parameterFile << " with the settings defaults, and its companion files\n";
  return kExitOk;
}

// options show FILE [NAME...]: every value is looked up before anything is
// printed, so an unknown name gives its message and no partial listing.
int ShowOptions(Context& context) {
  if (context.args.size() < 2) throw UsageError(UsageLine("options"));
  const std::string& path = context.args[1];
  TOsmetOp op;
  if (!op.LoadParameterFile(path)) throw UsageError("no such parameter file: " + path);

  std::vector<std::string> names;
  for (std::size_t i = 2; i < context.args.size(); ++i) names.push_back(cp932::FromUtf8(context.args[i]));
  if (names.empty()) names = OptionNames();

  std::vector<std::pair<std::string, std::string>> lines;
  for (const std::string& name : names) lines.emplace_back(name, OptionValueText(op, name));
  for (const auto& [name, value] : lines) context.out << Utf8(name) << " = " << OneLine(value) << '\n';
  return kExitOk;
}

struct Subcommand {
  std::string_view name;
  int (*run)(Context&);
};

constexpr std::array kSubcommands = {
    Subcommand{"defaults", WriteDefaults},
    Subcommand{"show", ShowOptions},
};

}  // namespace

int RunOptions(Context& context) {
  if (!context.args.empty()) {
    for (const Subcommand& subcommand : kSubcommands) {
      if (context.args[0] == subcommand.name) return subcommand.run(context);
    }
  }
  throw UsageError(UsageLine("options"));
}

}  // namespace osmet::cli
