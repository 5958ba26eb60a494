/*
 * Runs the `osmet` command line from one fixed table of commands. Main matches the first argument
 * against the table by exact name and passes the remaining arguments to that command's run
 * function through a Context. A UsageError or Error thrown by the command becomes one line on
 * stderr and exit status 2. The same table drives the general help, each command's `--help` and
 * UsageLine, so a command's argument text is written in one place. `--help`, `-h` and `--version`
 * are recognised only as the first argument.
 */
#include "cli/cli.h"

#include <array>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/commands.h"

#ifndef OSMET_VERSION
// Used only when the build does not define OSMET_VERSION; both the general help and `--version`
// print it.
#define OSMET_VERSION "0.1.0"
#endif

namespace osmet::cli {
namespace {

// "--prm FILE" and "--set NAME=VALUE" of the commands that work under the
// workbench's options.
#define OSMET_OPTION_ARGUMENTS "[--prm FILE] [--set NAME=VALUE]... "

// PrintCommandHelp adds this only to commands whose usage contains "--set NAME=VALUE]", which is
// the text OSMET_OPTION_ARGUMENTS produces. `settings` writes "--set NAME=VALUE |" instead, so it
// does not get these lines.
constexpr std::string_view kOptionArgumentsDetails =
    "--prm FILE reads the options from a parameter file (without it the settings program's defaults);\n"
    "--set NAME=VALUE then changes one option by its name, the value as `osmet options show` prints it.\n";

// The general help lists commands in this order, and Main and UsageLine search them in this order.
// Each usage is joined from adjacent string literals at compile time, so OSMET_OPTION_ARGUMENTS
// has to stay a bare literal.
const std::array kCommands = {
    Command{"options", "defaults DIR | show FILE [NAME...]",
            "write a parameter file with the settings defaults (and the companion files that are missing), or "
            "print options by name",
            RunOptions},
    Command{"find", OSMET_OPTION_ARGUMENTS "[--whole-number] [--line-start] [--case] FILE TEXT",
            "list the occurrences of a text in an NC file, as the editor's search finds them (the find dialog's "
            "options of --prm are where --whole-number and --case start)",
            RunFind},
    Command{"list", OSMET_OPTION_ARGUMENTS "DOCUMENT", "print the program list (display entries) of an NC document",
            RunList},
    Command{"check", OSMET_OPTION_ARGUMENTS "DOCUMENT",
            "report what indexing an NC document refuses, rewrites or adds, and why", RunCheck},
    Command{"tokens", OSMET_OPTION_ARGUMENTS "[--] BLOCK",
            "print the tokens of an NC block one per line, or the lexer's message", RunTokens},
    Command{"eval", "[--set N=V]... " OSMET_OPTION_ARGUMENTS "[--] EXPR",
            "evaluate a macro expression (a variable set with --set N=V, N its number, V a number or \"vacant\"; "
            "any other NAME of --set is an option), or print its message",
            RunEval},
    Command{"run",
            OSMET_OPTION_ARGUMENTS "[--program N] [--lathe | --view xy|yz|xz|xyz|lathe] [--dat FILE] "
            "[--skip] [--optional-stop] [--max-blocks N] [--vars LIST] [--path] [--trace] [--png FILE] [--size WxH] "
            "[--straight-path FILE] [--dnc-path FILE] [--plot FILE] [--dxf FILE] DOCUMENT",
            "run a program as run control does, without a window: its messages, how it ended and, for a stop, "
            "where (\"at:\" and \"called from:\" lines), the final position, the totals and extents; on request a "
            "trace of the blocks, the straight and DNC paths, the plot file and the DXF (exit 0 end of program, 1 "
            "error or Rewind refused, 3 other stop)",
            RunRun},
    Command{"plot",
            OSMET_OPTION_ARGUMENTS "[--lathe | --view xy|yz|xz|xyz|lathe] [--size WxH] [--path] [--png FILE] "
            "[--dxf FILE] PLOTFILE",
            "open a plot file (.lpt) as the workbench does: its record count and extents, its records (--path), its "
            "picture (--png) and its DXF export with the program folder's DXF.HED (--dxf)",
            RunPlot},
    Command{"settings",
            "[--prm FILE] [--menu-stream FILE] [--set NAME=VALUE | --key NAME=SHORTCUT | --special ROW:N=CODE | "
            "--special-on ROW:N=true|false | --group G=TEXT | --script-title T=TEXT | --script-file T=NAME | "
            "--bar K:FIELD=VALUE | --editor-colour ELEMENT:fg|bg=COLOUR | --load-keys FILE | --clear-history]... "
            "[--cancel] [--tree] [--special-table ROW]",
            "the settings window without a window: open the options as it does, apply the edits in order within "
            "each control's limits and press OK (or --cancel)",
            RunSettings, kSettingsDetails},
    Command{"script",
            OSMET_OPTION_ARGUMENTS "[--define WORD | --declare TEXT | --const KIND:NAME=VALUE | "
            "--var KIND:NAME=VALUE | --object KIND:NAME=VALUE@INDEX | --answer NAME=VALUE | --fail NAME=CODE | "
            "--input TEXT]... [--abort-after N] [--show-variables] [--] FILE|-",
            "run a script with a console host: its host calls, objects and message boxes as lines, on request its "
            "variables (exit 0 ended, 1 error, 3 aborted)",
            RunScript, kScriptDetails},
};

#undef OSMET_OPTION_ARGUMENTS

// "--help" or "-h" among a command's options (before a "--").
bool AsksForHelp(const std::vector<std::string>& args) {
  // Stops at "--", so in `osmet tokens -- -h` the "-h" is passed to the command as its argument,
  // not read as a help request.
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

// Prints the usage line, the summary, the shared option lines when they apply, any details and
// then the exit codes.
void PrintCommandHelp(std::ostream& out, const Command& command) {
  out << UsageLine(command.name) << "\n\n" << command.summary << "\n";
  if (command.usage.find("--set NAME=VALUE]") != std::string_view::npos) out << '\n' << kOptionArgumentsDetails;
  if (!command.details.empty()) out << '\n' << command.details;
  out << "\nExit status: 0 done, 1 refused or stopped by an error, 2 bad usage or an unreadable file, 3 any other "
         "stop.\n";
}

// Written to stdout for `--help` and to stderr when no command is given; each command shows its
// name, usage and summary.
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

// For a name that is not in the table this gives only "usage: osmet NAME", with no argument text.
std::string UsageLine(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return "usage: osmet " + std::string(command.name) + ' ' + std::string(command.usage);
  }
  return "usage: osmet " + std::string(name);
}

// Every core text shown on the terminal passes through here, because the core holds Shift-JIS
// bytes.
std::string Utf8(std::string_view sjis) { return cp932::ToUtf8(sjis); }

// A missing command and an unknown command both return exit 2 after writing to stderr. Exceptions
// other than UsageError and Error are not caught here.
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
    // The command receives only the arguments after its own name, so `args[0]` inside a command is
    // its first real argument.
    Context context{{args.begin() + 1, args.end()}, out, err};
    if (AsksForHelp(context.args)) {
      PrintCommandHelp(out, command);
      return kExitOk;
    }
    try {
      // A command's own return value is the exit status, for example kExitFailure when `check`
      // refuses a document.
      return command.run(context);
    } catch (const UsageError& e) {
      // UsageError text is already UTF-8, so it is printed as is; the Error text below is
      // converted from Shift-JIS first.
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
