#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "cli/run_cli.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;

CliResult RunOsmet(std::vector<std::string> args) { return test::RunCli(std::move(args)); }

TEST(CliTest, HelpVersionAndBadUsage) {
  const CliResult help = RunOsmet({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("options"), std::string::npos);
  EXPECT_NE(help.out.find("find"), std::string::npos);

  const CliResult version = RunOsmet({"--version"});
  EXPECT_EQ(version.status, kExitOk);
  EXPECT_EQ(version.out.rfind("osmet ", 0), 0u);

  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"frobnicate"}, {"find", "only-one-arg"}}) {
    const CliResult bad = RunOsmet(args);
    EXPECT_EQ(bad.status, kExitUsage);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n') >= 1, true);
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
  EXPECT_EQ(whole.out, path + ":1:2: O0012(" + cp932::ToUtf8("\x83\x41") + ")\n" + path + ":3:6: M98 P0012\n2 occurrences\n");

  const CliResult lineStart = RunOsmet({"find", "--line-start", path, "O0012"});
  EXPECT_EQ(lineStart.out.substr(lineStart.out.rfind('\n', lineStart.out.size() - 2) + 1), "2 occurrences\n");

  const CliResult none = RunOsmet({"find", "--case", path, "g0 x"});
  EXPECT_EQ(none.status, kExitFailure);
  EXPECT_EQ(none.out, "0 occurrences\n");

  EXPECT_EQ(RunOsmet({"find", dir.File("missing.nc"), "X"}).status, kExitUsage);
}

}  // namespace
}  // namespace osmet::cli
