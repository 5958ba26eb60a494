/*
 * Tests the command-line front end through test::RunCli, which gives back the exit status and the
 * captured standard output and error text. The tests cover help, version and usage errors, the
 * help of each command, how --prm and --set feed options into commands, and how find reports each
 * match as path, line and column.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "cli/run_cli.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;

// Keeps the tests' calls short while still forwarding every argument to the shared runner.
CliResult RunOsmet(std::vector<std::string> args) { return test::RunCli(std::move(args)); }

TEST(CliTest, HelpVersionAndBadUsage) {
  const CliResult help = RunOsmet({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("options"), std::string::npos);
  EXPECT_NE(help.out.find("find"), std::string::npos);

  const CliResult version = RunOsmet({"--version"});
  EXPECT_EQ(version.status, kExitOk);
  // rfind with position 0 only matches at the start, so this checks that the output starts with
  // "osmet ".
  EXPECT_EQ(version.out.rfind("osmet ", 0), 0u);

  // No arguments, an unknown command and find with too few operands must each exit with the usage
  // status and write at least one line of error text.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"find", "only-one-arg"}}) {
    const CliResult bad = RunOsmet(args);
    EXPECT_EQ(bad.status, kExitUsage);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n') >= 1, true);
  }
}

TEST(CliTest, EveryCommandPrintsItsUsageForHelp) {
  for (const Command& command : Commands()) {
    for (const char* flag : {"--help", "-h"}) {
      const CliResult help = RunOsmet({std::string(command.name), flag});
      EXPECT_EQ(help.status, kExitOk) << command.name;
      // Help goes to standard output, starts with the command's own usage line and mentions the
      // exit statuses.
      EXPECT_EQ(help.out.rfind("usage: osmet " + std::string(command.name) + ' ', 0), 0u) << help.out;
      EXPECT_NE(help.out.find("Exit status"), std::string::npos) << command.name;
      EXPECT_TRUE(help.err.empty()) << help.err;
    }
  }
  // After "--" it is an operand: the text searched for.
  test::TempDir dir;
  const CliResult operand = RunOsmet({"find", dir.Write("a.nc", "--help\n"), "--", "--help"});
  EXPECT_EQ(operand.status, kExitUsage) << operand.out;
}

struct OptionArgumentsCase {
  std::vector<std::string> args;  // before the document or operand
  std::string out;                // expected standard output, or a part of it
};

TEST(CliTest, CommandsWorkUnderTheOptionsOfPrmAndSet) {
  test::TempDir dir;
  const std::string document = dir.Write("a.nc", "L0001/\nG0X1.\nM30\nO0002\n");
  const std::string parameters = dir.File("L.prm");
  // The defaults are written and then renamed, so the parameter file can be found only through
  // --prm.
  ASSERT_EQ(RunOsmet({"options", "defaults", dir.Path()}).status, kExitOk);
  std::filesystem::rename(dir.File("OsmetWin.Prm"), parameters);
  ASSERT_EQ(RunOsmet({"run", "--set", "Ono_Adress=L", "--prm", parameters, "--", document}).status, kExitOk);

  // The program letter L from --set: the "L0001/" line is a program, "O0002" is not.
  EXPECT_EQ(RunOsmet({"list", "--set", "Ono_Adress=L", document}).out, "L:0001\n");
  EXPECT_EQ(RunOsmet({"list", document}).out, "O:0002\n");
  // --set after --prm or before it: the file first, then the settings.
  EXPECT_EQ(RunOsmet({"list", "--set", "Ono_Adress=L", "--prm", parameters, document}).out, "L:0001\n");
  // The variable can be named with or without "#". Either way, 2.25 * 2 gives 4.5.
  EXPECT_EQ(RunOsmet({"eval", "--set", "NCDecimal=1", "--set", "1=2.25", "#1*2"}).out, "4.5\n");
  EXPECT_EQ(RunOsmet({"eval", "--set", "#1=2.25", "#1*2"}).out, "4.5\n");
  // With the default setting, "g0" matches "G0". With FindCompareOption set it does not, and find
  // exits with failure.
  EXPECT_EQ(RunOsmet({"find", "--set", "FindCompareOption=true", document, "g0"}).status, kExitFailure);
  EXPECT_EQ(RunOsmet({"find", document, "g0"}).status, kExitOk);

  // An unknown option, an assignment with no "=", a value that is not a number, a second --prm and
  // --set followed only by the document must each be refused. The error text must start with the
  // command's name.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"list", "--set", "NoSuchOption=1", document},
           {"list", "--set", "Ono_Adress", document},
           {"tokens", "--set", "NCDecimal=many", "G0"},
           {"check", "--prm", parameters, "--prm", parameters, document},
           {"plot", "--set", document},
       }) {
    const CliResult bad = RunOsmet(args);
    EXPECT_EQ(bad.status, kExitUsage) << args[1] << ' ' << args[2] << bad.out;
    EXPECT_EQ(bad.err.rfind("osmet " + args[0] + ": ", 0), 0u) << bad.err;
  }
}

TEST(CliTest, FindListsOccurrencesWithLineAndColumn) {
  test::TempDir dir;
  // Shift-JIS: the comment holds ア (0x83 0x41), whose trail byte is an 'A'.
  const std::string path = dir.Write("prog.nc",
                                     "O0012(\x83\x41)\r\n"
                                     "G0 X1. A1.\r\n"
                                     "M98 P0012\r\n"
                                     "O00123\r\n");
  const CliResult all = RunOsmet({"find", path, "a"});
  EXPECT_EQ(all.status, kExitOk);
  EXPECT_EQ(all.out, path + ":2:8: G0 X1. A1.\n1 occurrence\n");

  const CliResult whole = RunOsmet({"find", "--whole-number", path, "0012"});
  // The matched line is printed in UTF-8. "O00123" is left out because another digit follows
  // "0012".
  EXPECT_EQ(whole.out, path + ":1:2: O0012(" + cp932::ToUtf8("\x83\x41") + ")\n" + path + ":3:6: M98 P0012\n2 occurrences\n");

  const CliResult lineStart = RunOsmet({"find", "--line-start", path, "O0012"});
  EXPECT_EQ(lineStart.out.substr(lineStart.out.rfind('\n', lineStart.out.size() - 2) + 1), "2 occurrences\n");

  const CliResult none = RunOsmet({"find", "--case", path, "g0 x"});
  EXPECT_EQ(none.status, kExitFailure);
  EXPECT_EQ(none.out, "0 occurrences\n");

  // For find, a file that cannot be read is a usage error, not a failure.
  EXPECT_EQ(RunOsmet({"find", dir.File("missing.nc"), "X"}).status, kExitUsage);
}

}  // namespace
}  // namespace osmet::cli
