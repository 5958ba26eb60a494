// osmet list / osmet check.

#include <gtest/gtest.h>

#include <string>

#include "cli/cli.h"
#include "cli/run_cli.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::RunCli;

TEST(ListCommand, PrintsTheDisplayEntriesInProgramListOrder) {
  test::TempDir dir;
  // "O20" is listed with its number padded to four digits. The entries come out sorted by number,
  // and the Shift-JIS comment is printed in UTF-8.
  const std::string document = dir.Write("a.nc", "%\r\nO20(B)\r\nG0\r\nO0010(\x83\x41)\r\nG1\r\n%\r\n");
  const test::CliResult run = RunCli({"list", document});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, "O:0010 (ア)\nO:0020 (B)\n");
}

TEST(ListCommand, TakesTheProgramLetterAndUnixOptionFromTheParameterFile) {
  test::TempDir dir;
  TOsmetOp op;
  op.SetSettingsDefaults();
  op.Options().SetOno_Adress('L');
  op.Options().SetUnixOption(true);
  op.SaveParameterFile(dir.File("OsmetWin.Prm"));
  const std::string document = dir.Write("a.nc", "L10/ABC\rL5\rL0020/\r");

  // The parameter file makes "L" the program letter, and the document uses CR alone as its line
  // end.
  const test::CliResult run = RunCli({"list", "--prm", dir.File("OsmetWin.Prm"), document});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, "L:0010 (ABC)\nL:0020\n");
  // Without the file, the default letter finds no program in this document, and list exits with
  // failure.
  EXPECT_EQ(RunCli({"list", document}).status, kExitFailure);
}

TEST(CheckCommand, ReportsWhatIndexingChanges) {
  test::TempDir dir;
  const std::string document = dir.Write("a.nc", "(HEAD)\r\nO20(B)\r\nG0\r\nO0010\r\n%\r\nX\r\nO0010\r\n");
  const test::CliResult run = RunCli({"check", document});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out,
            "warning: line 2: \"O20(B)\" is indexed as \"O0020(B)\"\n"
            "warning: line 6: \"O0001\" is put in front: the line after the first \"%\" line is no program-number "
            "line\n"
            "warning: line 7: \"O0010\" is another program with the same first line\n"
            "warning: the programs are not in ascending order: they are reordered, and the 8 bytes before the first "
            "program are dropped\n" +
                document + ": 4 programs\n");
}

TEST(CheckCommand, WarnsOfNumbersReadShorterAndOfChangedLineEnds) {
  test::TempDir dir;
  // Only four characters after the letter form the number. "22002" reads as 2200, and " 12345"
  // reads as 0123 because its space is one of the four.
  const std::string document =
      dir.Write("a.nc", "%\nO22002(TWO)\nM99\r\nO 12345\r\nM99\n%\nO0007\r\nM30\r\n%\r\n");
  const test::CliResult run = RunCli({"check", document});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out,
            "warning: line 2: \"O22002(TWO)\": the program number has more digits than the four it is read from: it "
            "is O:2200\n"
            "warning: line 4: \"O 12345\": the program number has more digits than the four it is read from: it is "
            "O:0123\n"
            "warning: line 4: \"O 12345\" is indexed as \"O012345\"\n"
            "warning: the programs are not in ascending order: they are reordered\n"
            "warning: 2 lines do not end with CR LF: the document is written with CR LF\n"
            "warning: 3 \"%\" lines: the document is written with one before and one after its programs\n" +
                document + ": 3 programs\n");
}

// Each refusal is the first line of standard output, and the output must also contain the message
// text checked below.
TEST(CheckCommand, ExitsWithOneWhenTheDocumentCannotBeIndexed) {
  test::TempDir dir;
  const struct {
    std::string bytes;
    std::string refusal;
  } cases[] = {
      {"O0001\r\nG0\r\nOA1\r\n", "refused: line 3: \"OA1\": the program number is 0 or less, or not a number\n"},
      {"(TEXT)\r\n", "refused: no program-number line\n"},
      {std::string("O0001\r\n\0\0", 9), "refused: line 2: a NUL byte: this is not an NC text\n"},
  };
  for (const auto& c : cases) {
    const std::string document = dir.Write("bad.nc", c.bytes);
    const test::CliResult run = RunCli({"check", document});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_TRUE(run.out.starts_with(c.refusal)) << run.out;
    EXPECT_NE(run.out.find("ﾌﾟﾛｸﾞﾗﾑ番号が無い"), std::string::npos);
  }
  // For check, an unreadable document gives the failure status with a refusal line, not the usage
  // status.
  const test::CliResult missing = RunCli({"check", dir.File("missing.nc")});
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_TRUE(missing.out.starts_with("refused: the file cannot be read\n"));
}

TEST(DocumentCommands, BadArguments) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"list"}, {"check"}, {"list", "a.nc", "b.nc"}, {"check", "--prm"}, {"list", "--bogus", "a.nc"}}) {
    EXPECT_EQ(RunCli(args).status, kExitUsage);
  }
  // A --prm file that cannot be read is a usage error, even though the document named after it
  // does not exist either.
  EXPECT_EQ(RunCli({"check", "--prm", "/no/such/OsmetWin.Prm", "a.nc"}).status, kExitUsage);
}

}  // namespace
}  // namespace osmet::cli
