#include "cli/cli.h"

#include <array>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/commands.h"

#ifndef OSMET_VERSION
#define OSMET_VERSION "0.1.0"
#endif

namespace osmet::cli {
namespace {

constexpr std::array kCommands = {
    Command{"options", "defaults DIR | show FILE [NAME...]",
            "write a parameter file with the settings defaults, or print options by name", RunOptions},
    Command{"find", "[--whole-number] [--line-start] [--case] FILE TEXT",
            "list the occurrences of a text in an NC file, as the editor's search finds them", RunFind},
    Command{"list", "[--prm FILE] DOCUMENT", "print the program list (display entries) of an NC document", RunList},
    Command{"check", "[--prm FILE] DOCUMENT",
            "report what indexing an NC document refuses, rewrites or adds, and why", RunCheck},
    Command{"tokens", "[--prm FILE] [--] BLOCK", "print the tokens of an NC block one per line, or the lexer's message",
            RunTokens},
    Command{"eval", "[--set N=V]... [--prm FILE] [--] EXPR",
            "evaluate a macro expression (variables set with --set, V a number or \"vacant\"), or print its message",
            RunEval},
    Command{"run",
            "[--prm FILE] [--set NAME=VALUE]... [--program N] [--lathe | --view xy|yz|xz|xyz|lathe] [--dat FILE] "
            "[--skip] [--optional-stop] [--max-blocks N] [--vars LIST] [--path] [--png FILE] [--size WxH] "
            "[--straight-path FILE] [--dnc-path FILE] [--plot FILE] [--dxf FILE] DOCUMENT",
            "run a program as run control does, without a window: its messages, how it ended, the final position, "
            "the totals and extents; on request the straight and DNC paths, the plot file and the DXF (exit 0 end of "
            "program, 1 error, 3 other stop)",
            RunRun},
    Command{"plot",
            "[--prm FILE] [--lathe | --view xy|yz|xz|xyz|lathe] [--size WxH] [--path] [--png FILE] [--dxf FILE] "
            "PLOTFILE",
            "open a plot file (.lpt) as the workbench does: its record count and extents, its records (--path), its "
            "picture (--png) and its DXF export with the program folder's DXF.HED (--dxf)",
            RunPlot},
    Command{"settings",
            "[--prm FILE] [--menu-stream FILE] [--set NAME=VALUE | --key NAME=SHORTCUT | --special ROW:N=CODE | "
            "--special-on ROW:N=true|false | --group G=TEXT | --script-title T=TEXT | --script-file T=NAME | "
            "--bar K:FIELD=VALUE | --editor-colour ELEMENT:fg|bg=COLOUR | --load-keys FILE | --clear-history]... "
            "[--cancel] [--tree] [--special-table ROW]",
            "the settings window without a window: open the options as it does, apply the edits in order within "
            "each control's limits and press OK (or --cancel); see osmet settings --help",
            RunSettings},
};

void PrintHelp(std::ostream& out) {
  out << "osmet " OSMET_VERSION " - NC part program workbench, command line\n\n"
      << "usage: osmet COMMAND [ARGS]\n"
      << "       osmet --help | --version\n\ncommands:\n";
  for (const auto& command : kCommands) {
    out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
  }
}

}  // namespace

std::span<const Command> Commands() { return kCommands; }

std::string Utf8(std::string_view sjis) { return cp932::ToUtf8(sjis); }

int Main(int argc, char** argv, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp(err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    PrintHelp(out);
    return kExitOk;
  }
  if (args[0] == "--version") {
    out << "osmet " OSMET_VERSION "\n";
    return kExitOk;
  }
  for (const auto& command : kCommands) {
    if (args[0] != command.name) continue;
    Context context{{args.begin() + 1, args.end()}, out, err};
    try {
      return command.run(context);
    } catch (const UsageError& e) {
      err << "osmet " << command.name << ": " << e.what() << '\n';
      return kExitUsage;
    } catch (const Error& e) {
      err << "osmet " << command.name << ": " << Utf8(e.Text()) << '\n';
      return kExitUsage;
    }
  }
  err << "osmet: unknown command '" << args[0] << "' (see osmet --help)\n";
  return kExitUsage;
}

}  // namespace osmet::cli
