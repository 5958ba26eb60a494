// osmet options defaults / show.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/run_cli.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;
using test::RunCli;

// Counts newline characters, one for each complete line.
std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(OptionsCommand, DefaultsWritesTheParameterFileAndItsCompanions) {
  test::TempDir dir;
  const CliResult run = RunCli({"options", "defaults", dir.Path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + dir.File("OsmetWin.Prm") + " with the settings defaults, and its companion files\n");
  // Besides the parameter file, defaults writes empty CTL and ATC files, an SCL file of 63 empty
  // CRLF lines and an edi file with its header line.
  EXPECT_EQ(dir.Read("OsmetWin.Prm").size(), 5284u);
  EXPECT_EQ(dir.Read("OsmetWin.CTL"), "");
  EXPECT_EQ(dir.Read("OsmetWin.ATC"), "");
  std::string emptyLines;
  for (int i = 0; i < 63; ++i) emptyLines += "\r\n";
  EXPECT_EQ(dir.Read("OsmetWin.SCL"), emptyLines);
  EXPECT_TRUE(dir.Read("OsmetWin.edi").starts_with("OsmetEditorAppearance 1\r\n"));
}

TEST(OptionsCommand, ShowPrintsTheNamedOptionsOfAFileWrittenByDefaults) {
  test::TempDir dir;
  ASSERT_EQ(RunCli({"options", "defaults", dir.Path()}).status, 0);
  // The named options are printed as "name = value" in the order asked for. Colours are shown as
  // eight hex digits, and Shift-JIS text is shown in UTF-8.
  const CliResult run = RunCli({"options", "show", dir.File("OsmetWin.Prm"), "G0_F", "NCDecimal", "PrnHeader",
                                "Color_BackGround", "StatusBar0.FontName", "StatusBar1.BarVisible"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "G0_F = 5000\n"
            "NCDecimal = 3\n"
            "PrnHeader = %F %y/%m/%d\n"
            "Color_BackGround = 0x00000000\n"
            "StatusBar0.FontName = ＭＳ ゴシック\n"
            "StatusBar1.BarVisible = false\n");
  EXPECT_EQ(run.err, "");
}

TEST(OptionsCommand, ShowWithoutNamesListsEveryOptionInFileOrder) {
  test::TempDir dir;
  ASSERT_EQ(RunCli({"options", "defaults", dir.Path()}).status, 0);
  const CliResult run = RunCli({"options", "show", dir.File("osmetwin.prm")});  // any letter case
  ASSERT_EQ(run.status, 0) << run.err;
  // Nine status bars with eight fields each, 72 lines, plus 157 other options make 229 lines.
  EXPECT_EQ(LineCount(run.out), 9u * 8u + 157u);
  EXPECT_TRUE(run.out.starts_with("StatusBar0.BarVisible = true\nStatusBar0.BarAlign = 1\n"));
  EXPECT_TRUE(run.out.ends_with("AtanRet = false\nDrawOriginRpt = 0\n"));
}

TEST(OptionsCommand, ControlCharactersOfADamagedFileStayOnTheirLine) {
  test::TempDir dir;
  TOsmetOp op;
  // CR, LF and DEL are printed as \x escapes, so the value cannot break into extra output lines.
  op.Options().SetPstName("A\r\nB\x7F");
  op.SaveParameterFile(dir.File("OsmetWin.Prm"));
  const CliResult run = RunCli({"options", "show", dir.File("OsmetWin.Prm"), "PstName"});
  EXPECT_EQ(run.out, "PstName = A\\x0D\\x0AB\\x7F\n");
}

TEST(OptionsCommand, BadArgumentsUnknownNamesAndUnreadableFilesExitWithStatus2) {
  test::TempDir dir;
  ASSERT_EQ(RunCli({"options", "defaults", dir.Path()}).status, 0);
  const std::string file = dir.File("OsmetWin.Prm");
  const std::string shortFile = dir.Write("short.prm", std::string(100, 'x'));
  // Each case must fail with status 2, print nothing on standard output and write exactly one
  // error line. These include a file of 100 bytes, a folder given as the file and a valid name
  // listed next to an unknown one.
  const std::vector<std::vector<std::string>> cases = {
      {"options"},
      {"options", "bogus"},
      {"options", "defaults"},
      {"options", "defaults", dir.File("missing-folder")},
      {"options", "defaults", file},
      {"options", "defaults", dir.Path(), "extra"},
      {"options", "show"},
      {"options", "show", dir.File("missing.prm")},
      {"options", "show", dir.Path()},
      {"options", "show", shortFile},
      {"options", "show", file, "G0_F", "NoSuchOption"},
  };
  for (const auto& args : cases) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_EQ(LineCount(run.err), 1u) << args.back() << ": " << run.err;
  }
}

}  // namespace
}  // namespace osmet::cli
