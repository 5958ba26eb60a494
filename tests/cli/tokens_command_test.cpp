// osmet tokens: the tokens of a block, or the lexer's message.

#include <gtest/gtest.h>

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

// Each token prints on its own line. WH is printed as WHILE, and bracketed conditions stay with
// their word. A parenthesised comment, even with double-byte and half-width text, is one token. An
// assignment splits into the variable and the rest. An empty block succeeds and prints nothing.
TEST(TokensCommand, PrintsTheTokensOnePerLine) {
  struct Case {
    std::string block;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"G01 X123.456 Y-78.9 F1500", "G01\nX123.456\nY-78.9\nF1500\n"},
      {"IF[#1EQ1]GOTO10", "IF[#1EQ1]\nGOTO10\n"},
      {"#1=#2+#3*2", "#1\n=#2+#3*2\n"},
      {"WH[#1LT3]DO1", "WHILE[#1LT3]\nDO1\n"},
      {"SETVN500[ABC,DEF]", "SETVN500[ABC,DEF]\n"},
      {"G01(外周 ｺﾒﾝﾄ)X1.", "G01\n(外周 ｺﾒﾝﾄ)\nX1.\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const CliResult run = RunCli({"tokens", c.block});
    EXPECT_EQ(run.status, kExitOk) << c.block << run.err;
    EXPECT_EQ(run.out, c.out) << c.block;
    EXPECT_EQ(run.err, "") << c.block;
  }
}

// Lexer messages go to standard error, with nothing on standard output and a failure status.
// Lexing goes on after an error, so one block can give two messages in the order of its words.
TEST(TokensCommand, PrintsTheLexersMessageAndFails) {
  struct Case {
    std::string block;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"g01", "error: 小文字は使用できません！\n"},
      {"G01 外周", "error: 不正な文字があります！\n"},
      {"X1.2.3 M3", "error: 不正な数値ﾃﾞｰﾀです！\n"},
      {"X12345678.9", "error: 桁数オ－バー！\n"},
      {"X", "error: ｱﾄﾞﾚｽしかありません！\n"},
      {"M98 P1.5 L2.", "error: ｱﾄﾞﾚｽ P は小数点不可！\nerror: ｱﾄﾞﾚｽ L は小数点不可！\n"},
      {"X1.2.3 Y[1/0]", "error: 不正な数値ﾃﾞｰﾀです！\nerror: ゼロ割エラー！\n"},
  };
  for (const Case& c : cases) {
    const CliResult run = RunCli({"tokens", c.block});
    EXPECT_EQ(run.status, kExitFailure) << c.block;
    EXPECT_EQ(run.out, "") << c.block;
    EXPECT_EQ(run.err, c.err) << c.block;
  }
}

// The defaults reject both blocks. A parameter file saved with NoKetaCheck and ATAN_Op 3 lets them
// through. --prm is read whether it comes before or after the block.
TEST(TokensCommand, ReadsTheOptionsOfAParameterFile) {
  test::TempDir dir;
  TOsmetOp op;
  op.SetSettingsDefaults();
  op.Options().SetNoKetaCheck(true);
  op.Options().SetATAN_Op(3);
  const std::string prm = dir.File("OsmetWin.Prm");
  op.SaveParameterFile(prm);

  EXPECT_EQ(RunCli({"tokens", "T1234567890"}).status, kExitFailure);
  EXPECT_EQ(RunCli({"tokens", "--prm", prm, "T1234567890"}).out, "T1234567890\n");
  EXPECT_EQ(RunCli({"tokens", "#1=ATAN[1,2]"}).status, kExitFailure);  // ",2]" starts no word
  EXPECT_EQ(RunCli({"tokens", "#1=ATAN[1,2]", "--prm", prm}).out, "#1\n=ATAN[1,2]\n");
}

// After "--", "--1" is lexed as a block, so it gets the lexer's message and kExitFailure, not a
// usage error.
TEST(TokensCommand, TakesABlockThatLooksLikeAnOptionAfterADoubleDash) {
  const CliResult run = RunCli({"tokens", "--", "--1"});
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_EQ(run.err, "error: ﾜｰﾄﾞの最初の1文字が不正です！\n");
  EXPECT_EQ(RunCli({"tokens", "--", "G01"}).out, "G01\n");
}

// Each case fails with kExitUsage and only standard error filled in. A block Shift-JIS cannot hold
// is refused as usage before any lexing.
TEST(TokensCommand, RefusesBadArguments) {
  test::TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"tokens"},
      {"tokens", "G01", "X1."},
      {"tokens", "--prm"},
      {"tokens", "--prm", dir.File("missing.prm"), "G01"},
      {"tokens", "--frobnicate", "G01"},
      {"tokens", "G01 (\xF0\x9F\x98\x80)"},  // a character Shift-JIS cannot hold
  };
  for (const auto& args : cases) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, kExitUsage) << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

}  // namespace
}  // namespace osmet::cli
