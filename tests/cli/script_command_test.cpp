// osmet script: the console host's lines, the variables listing and the exit
// statuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "cli/cli.h"
#include "cli/run_cli.h"
#include "support/scoped_current_folder.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;
using test::RunCli;

// Exit status the script command is expected to return when a run is aborted, whether by
// --abort-after or by SIGINT or SIGTERM, as the tests below show.
constexpr int kExitAborted = 3;

// One run of the script command: the script text, the options placed before the file name, and the
// status and standard output expected. ExpectRuns always expects standard error to be empty.
struct ScriptCase {
  std::string source;  // UTF-8, written as Shift-JIS
  std::vector<std::string> options;
  int status;
  std::string out;
};

CliResult RunScript(const test::TempDir& dir, const std::string& sourceUtf8, std::vector<std::string> options) {
  const std::string file = dir.Write("script.pas", cp932::FromUtf8(sourceUtf8));
  options.insert(options.begin(), "script");
  options.push_back(file);
  return RunCli(options);
}

// Every case shares one temporary folder. This works only because the runs happen one after
// another and each rewrites script.pas. Standard error must stay empty even for failing cases,
// because the script command prints its "error:" lines to standard output. The script text is
// streamed with each failure so that the case can be told apart.
void ExpectRuns(const std::vector<ScriptCase>& cases) {
  test::TempDir dir;
  for (const ScriptCase& c : cases) {
    const CliResult run = RunScript(dir, c.source, c.options);
    EXPECT_EQ(run.status, c.status) << c.source << run.err;
    EXPECT_EQ(run.out, c.out) << c.source;
    EXPECT_EQ(run.err, "") << c.source;
  }
}

// Each host call prints "call NAME index (args)". The name is in upper case and the index comes
// from Index ($10 prints as 16), or is 0 without one. Strings print quoted, with doubled quotes
// and non-ASCII bytes as #$XX. --answer matches names ignoring case: count=41 gives i = 41 + 1 =
// 42, and Size=1.25 gives r = 1.25 * 2 = 2.5. Functions with no answer return 0, 0 and '', as the
// last case shows.
TEST(ScriptCommand, PrintsHostCallsWithTheirArgumentsAndAnswers) {
  ExpectRuns({
      {"Note('AB'#$83#$41, 2.5, 7, 'It''s')",
       {"--declare", "procedure Note(S: String; R: Real; I: Integer; T: String); Index $10;"},
       kExitOk,
       "call NOTE 16 ('AB'#$83#$41, 2.5, 7, 'It''s')\n"},
      {"Beep; beep", {"--declare", "procedure Beep;"}, kExitOk, "call BEEP 0 ()\ncall BEEP 0 ()\n"},
      {"var i: Integer; r: Real; s: String;\n"
       "begin i := Count(1) + 1; r := Size * 2; s := Name + '!'; Show(i, r, s) end.",
       {"--declare", "function Count(N: Integer): Integer;", "--declare", "function Size: Real; Index 2;", "--declare",
        "function Name: String; Index 3;", "--declare", "procedure Show(I: Integer; R: Real; S: String);", "--answer",
        "count=41", "--answer", "Size=1.25", "--answer", "NAME=あ"},
       kExitOk,
       "call COUNT 0 (1)\ncall SIZE 2 ()\ncall NAME 3 ()\ncall SHOW 0 (42, 2.5, #$82#$A0'!')\n"},
      {"Show(Count, Size, Name)",
       {"--declare", "function Count: Integer;", "--declare", "function Size: Real;", "--declare",
        "function Name: String;", "--declare", "procedure Show(I: Integer; R: Real; S: String);"},
       kExitOk,
       "call COUNT 0 ()\ncall SIZE 0 ()\ncall NAME 0 ()\ncall SHOW 0 (0, 0, '')\n"},
  });
}

// --object is type:Name=value@index. The value may itself hold '=' (Title starts as 'a=b'), and
// the index may be negative. Every read and write prints one line with that index, so Feed + 1
// gives a get and then a set of 101. MessageBox prints one line whose prefix follows the flag: $10
// error, $30 warning, $40 information, and $20 or 0 message. Its CR LF prints as a blank. The
// three flag sets in the third case answer 7, 2 and 1.
TEST(ScriptCommand, PrintsObjectAccessesAndMessageBoxes) {
  // Each --input answers one InputBox call, in order. Once they run out, the default text ('d3')
  // comes back. IsDefine matches the --define names ignoring case ('lathe' against LATHE) and
  // answers -1 for found and 0 for not found.
  ExpectRuns({
      {"Feed := Feed + 1; Title := Title + 'c'; Scale := Scale / 2",
       {"--object", "int:Feed=100@3", "--object", "str:Title=a=b@4", "--object", "real:Scale=5@-1"},
       kExitOk,
       "object get Feed 3\nobject set Feed 3 = 101\nobject get Title 4\nobject set Title 4 = 'a=bc'\n"
       "object get Scale -1\nobject set Scale -1 = 2.5\n"},
      {"MessageBox('one', 'c', $10); MessageBox('two'#13#10'lines', 'c', $30); MessageBox('three', 'c', $40);"
       "MessageBox('four', 'c', $20); MessageBox('五', 'c', 0)",
       {},
       kExitOk,
       "error: one\nwarning: two lines\ninformation: three\nmessage: four\nmessage: 五\n"},
      {"Show(MessageBox('q', 'c', $4 or $100)); Show(MessageBox('q', 'c', $3 or $200)); Show(MessageBox('q', 'c', 1))",
       {"--declare", "procedure Show(I: Integer);"},
       kExitOk,
       "message: q\ncall SHOW 0 (7)\nmessage: q\ncall SHOW 0 (2)\nmessage: q\ncall SHOW 0 (1)\n"},
      {"Show(InputBox('c', 'p', 'd1')); Show(InputBox('c', 'p', 'd2')); Show(InputBox('c', 'p', 'd3'))",
       {"--declare", "procedure Show(S: String);", "--input", "first", "--input", "二"},
       kExitOk,
       "call SHOW 0 ('first')\ncall SHOW 0 (#$93#$F1)\ncall SHOW 0 ('d3')\n"},
      {"Show(IsDefine('lathe')); Show(IsDefine('mill'))",
       {"--declare", "procedure Show(I: Integer);", "--define", "LATHE"},
       kExitOk,
       "call SHOW 0 (-1)\ncall SHOW 0 (0)\n"},
  });
}

// --show-variables lists script variables together with the --const, --var and --object entries.
// The order a, b, Label, Limit, r, s, Zeta, _under matches comparing names in upper case. A
// variable never assigned (b) lists as 0.
TEST(ScriptCommand, ListsScriptAndHostVariablesInTableOrder) {
  // In the failing case the error line comes first. The listing then shows the values as they
  // stood when the run stopped: i is still 1.
  ExpectRuns({
      {"var b, a: Integer; r: Real; s: String; begin a := 2; r := 0.1; s := 'x'#$83#$41; Zeta := 1; "
       "_under := 3 end.",
       {"--show-variables", "--const", "int:Limit=5", "--var", "real:Zeta=0", "--var", "int:_under=0", "--object",
        "str:Label=L@1"},
       kExitOk,
       "a: Integer = 2\nb: Integer = 0\nLabel: String = 'L'\nLimit: Integer = 5\nr: Real = 0.1\n"
       "s: String = 'x'#$83#$41\nZeta: Real = 1\n_under: Integer = 3\n"},
      {"var i: Integer; begin i := 1; i := 1 div 0 end.",
       {"--show-variables"},
       kExitFailure,
       "error: ゼロ割エラー！\ni: Integer = 1\n"},
  });
}

// exit ends the run with success and skips Show(2). A --fail NAME=code entry, matched ignoring
// case (feed hits Feed), prints the call or object get first, then "host error code", and fails.
// Syntax errors fail before anything runs. --abort-after gives kExitAborted whether the script
// loops, sleeps or waits in Pause.
TEST(ScriptCommand, ExitStatusSaysHowTheScriptEnded) {
  ExpectRuns({
      {"Show(1); exit; Show(2)", {"--declare", "procedure Show(I: Integer);"}, kExitOk, "call SHOW 0 (1)\n"},
      {"Fail(1); Show(2)",
       {"--declare", "procedure Fail(I: Integer);", "--declare", "procedure Show(I: Integer);", "--fail", "FAIL=7"},
       kExitFailure,
       "call FAIL 0 (1)\nerror: host error 7\n"},
      {"Show(Feed)",
       {"--declare", "procedure Show(I: Integer);", "--object", "int:Feed=1@0", "--fail", "feed=-3"},
       kExitFailure,
       "object get Feed 0\nerror: host error -3\n"},
      {"x := 1", {}, kExitFailure, "error: 文法エラーです[x]\n"},
      {"var x: Integer;", {}, kExitFailure, "error: endがありません[Block]\n"},
      {"while True do begin end", {"--abort-after", "1000"}, kExitAborted, "error: 実行を中断しました\n"},
      {"Sleep(100000000)", {"--abort-after", "3"}, kExitAborted, "error: 実行を中断しました\n"},
      {"Pause; Show(1)",
       {"--abort-after", "2", "--declare", "procedure Show(I: Integer);"},
       kExitAborted,
       "error: 実行を中断しました\n"},
  });
}

// The loop after Exec never ends by itself. The expected kExitAborted and abort message therefore
// show that each signal ended the run as an abort.
TEST(ScriptCommand, SignalsAbortTheScript) {
  // The script has its own process interrupted by a child, then loops.
  for (const std::string signal : {"INT", "TERM"}) {
    test::TempDir dir;
    const CliResult run =
        RunScript(dir, "Exec('sh', '-c \"kill -" + signal + " $PPID\"', -1); while True do begin end", {});
    EXPECT_EQ(run.status, kExitAborted) << signal;
    EXPECT_EQ(run.out, "error: 実行を中断しました\n") << signal;
  }
}

TEST(ScriptCommand, ReadsTheScriptFromStandardInput) {
  // The script is Shift-JIS with a CR LF line end, as a file saved on the host platform would
  // hold.
  std::istringstream input(cp932::FromUtf8("Show('標準入力')\r\n"));
  // std::cin must be put back before the test ends. Otherwise it would keep using the buffer of
  // input, which is destroyed when the test returns, and later readers of std::cin would break.
  std::streambuf* const previous = std::cin.rdbuf(input.rdbuf());
  // The "-" operand makes the command read the script from standard input.
  const CliResult run = RunCli({"script", "--declare", "procedure Show(S: String);", "-"});
  std::cin.rdbuf(previous);
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out, "call SHOW 0 (#$95#$57#$8F#$80#$93#$FC#$97#$CD)\n");
}

// --help succeeds and prints the usage to standard output. After "--", the same text is taken as a
// file name and not as an option. --set and --declare are still parsed when they come before "--".
TEST(ScriptCommand, HelpPrintsTheUsageAndAFileMayFollowADoubleDashAndTheOptions) {
  const CliResult run = RunCli({"script", "--help"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_TRUE(run.out.starts_with("usage: osmet script")) << run.out;
  EXPECT_NE(run.out.find("--abort-after N"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");

  // A script named "--help" in the current folder.
  test::TempDir dir;
  dir.Write("--help", "Show(1)");
  const CliResult operand = [&dir] {
    // The folder is changed only inside the lambda. inside is destroyed as the lambda returns,
    // which puts the old current folder back before the expectations run. The relative name
    // "--help" resolves in dir.
    const test::ScopedCurrentFolder inside(dir.Path());
    return RunCli({"script", "--set", "NCDecimal=1", "--declare", "procedure Show(I: Integer);", "--", "--help"});
  }();
  EXPECT_EQ(operand.status, kExitOk) << operand.err;
  EXPECT_EQ(operand.out, "call SHOW 0 (1)\n");
}

// ok.pas would fail to parse with kExitFailure. Getting kExitUsage here shows that each bad option
// or operand is refused before the script is parsed, with exactly one line on standard error. The
// cases cover no operand or two operands, unknown options, values with no '=', an unknown type,
// bad or overflowing numbers, a constant named True, an object with no @index, --fail code 0,
// --abort-after 0, and missing files.
TEST(ScriptCommand, RefusesBadUsageWithOneLineAndRunsNothing) {
  test::TempDir dir;
  const std::string script = dir.Write("ok.pas", "x := 1");
  const std::vector<std::vector<std::string>> cases = {
      {"script"},
      {"script", script, script},
      {"script", "--bogus", script},
      {"script", dir.File("missing.pas")},
      {"script", "--var", "int:x", script},
      {"script", "--var", "bool:x=1", script},
      {"script", "--var", "int:x=abc", script},
      {"script", "--var", "real:x=1e999", script},
      {"script", "--const", "int:True=1", script},
      {"script", "--object", "int:o=1", script},
      {"script", "--fail", "f=0", script},
      {"script", "--abort-after", "0", script},
      {"script", "--define"},
      {"script", "--prm", dir.File("missing.prm"), script},
      {"script", "--set", "NoSuchOption=1", script},
  };
  for (const auto& args : cases) {
    const CliResult run = RunCli(args);
    // args.back() is the script path or the last option, enough to tell most cases apart when one
    // fails.
    EXPECT_EQ(run.status, kExitUsage) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_TRUE(run.err.starts_with("osmet script: ")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace osmet::cli
