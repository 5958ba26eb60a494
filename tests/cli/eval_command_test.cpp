// osmet eval: the result text of an expression, or the calculator's message.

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

struct EvalCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

// Each case is run as "eval" followed by its own arguments. The last argument labels any failed
// expectation.
void ExpectRuns(const std::vector<EvalCase>& cases) {
  for (const EvalCase& c : cases) {
    std::vector<std::string> args = {"eval"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult run = RunCli(args);
    const std::string where = c.args.back();
    EXPECT_EQ(run.status, c.status) << where << run.err;
    EXPECT_EQ(run.out, c.out) << where;
    EXPECT_EQ(run.err, c.err) << where;
  }
}

// Whole results print with a trailing point. The 100000.2015625 case fixes the exact digits the
// calculator returns. A leading "-" is taken as part of the expression, and so is anything after
// "--". Calculator messages go to standard error with the failure status.
TEST(EvalCommand, PrintsTheResultOrTheMessage) {
  ExpectRuns({
      {{"[1+2*3]"}, kExitOk, "7.\n", ""},
      {{"[100000.1+0.1]"}, kExitOk, "100000.2015625\n", ""},
      {{"-1+2"}, kExitOk, "1.\n", ""},
      {{"--", "-1+2"}, kExitOk, "1.\n", ""},
      {{"BCD[25]"}, kExitOk, "37.\n", ""},
      {{"[1/0]"}, kExitFailure, "", "error: ゼロ割エラー！\n"},
      {{"[1+２]"}, kExitFailure, "", "error: 演算式が不正、フォーマットチェックコマンドで確認してください！\n"},
      {{"#1001"}, kExitFailure, "", "error: 未サポートの変数です！\n"},
  });
}

TEST(EvalCommand, SetsVariablesFirst) {
  // Assignments are made in order before the expression is evaluated, so 5 * 2.5 gives 12.5. A
  // later "1=vacant" overrides the earlier 5, making #1 equal to #0.
  ExpectRuns({
      {{"--set", "1=5", "--set", "#500=2.5", "[#1*#500]"}, kExitOk, "12.5\n", ""},
      {{"--set", "1=5", "--set", "1=vacant", "[#1 EQ #0]"}, kExitOk, "1.\n", ""},
      {{"--set", "24=-0.01", "ABS[#24]"}, kExitOk, "0.01\n", ""},
      {{"--set", "3000=12.4", "1"}, kExitFailure, "", "error: ﾏｸﾛｱﾗｰﾑ NO.12\n"},
      {{"--set", "4001=1", "1"}, kExitFailure, "", "error: 変数代入式の左辺が異常です！\n"},
  });
}

// The file sets ATAN_Op to 2. Without --prm the default accepts "ATAN[1]/[1]", while under the
// file's setting the divide must sit inside the brackets.
TEST(EvalCommand, ReadsTheOptionsOfAParameterFile) {
  test::TempDir dir;
  TOsmetOp op;
  op.SetSettingsDefaults();
  op.Options().SetATAN_Op(2);
  const std::string prm = dir.File("OsmetWin.Prm");
  op.SaveParameterFile(prm);

  EXPECT_EQ(RunCli({"eval", "ATAN[1]/[1]"}).out, "45.\n");  // settings default: format 0
  EXPECT_EQ(RunCli({"eval", "--prm", prm, "ATAN[1/1]"}).out, "45.\n");
  // --prm is still read when it comes after the expression, so the file's format makes "ATAN[1]"
  // an error.
  const CliResult missingSlash = RunCli({"eval", "ATAN[1]", "--prm", prm});
  EXPECT_EQ(missingSlash.status, kExitFailure);
  EXPECT_EQ(missingSlash.err, "error: ＡＴＡＮの ／ がありません！\n");
}

TEST(EvalCommand, RefusesBadArguments) {
  test::TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"eval"},
      {"eval", "1", "2"},
      {"eval", "--set"},
      {"eval", "--set", "1", "1"},
      {"eval", "--set", "x=1", "1"},
      {"eval", "--set", "1=", "1"},
      {"eval", "--set", "1=abc", "1"},
      {"eval", "--set", "1=1.2.3", "1"},
      {"eval", "--set", "1=-", "1"},
      {"eval", "--set", "1= 5", "1"},
      {"eval", "--set", "99999999999=1", "1"},
      {"eval", "--bogus", "1"},
      {"eval", "--prm", dir.File("missing.prm"), "1"},
  };
  // Every bad argument gives the usage status, nothing on standard output and some text on
  // standard error.
  for (const auto& args : cases) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, kExitUsage) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_NE(run.err, "") << args.back();
  }
}

}  // namespace
}  // namespace osmet::cli
