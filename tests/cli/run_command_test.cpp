// osmet run: the messages of the run, the summary, the exit status, and the
// variables, path records, picture, path files, plot file and DXF on request.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/program_folder.h"
#include "cli/cli.h"
#include "cli/run_cli.h"
#include "cli/run_console_ui.h"
#include "cli/scoped_home.h"
#include "interp/persistent_store.h"
#include "options/osmet_op.h"
#include "sim/dxf_sample_header.h"
#include "sim/dxf_writer.h"
#include "sim/path_record.h"
#include "sim/plot_file.h"
#include "support/scoped_current_folder.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;
using test::RunCli;

// The exit status the cases below expect for a program stop, for running past the last row and for
// the block limit. Errors give kExitFailure instead.
constexpr int kExitOtherStop = 3;

// Runs `program` (a document text) with the arguments before it.
CliResult RunProgram(const std::string& program, std::vector<std::string> args = {}) {
  // The folder and the document in it are removed when this function returns, so the document
  // lives only for the one RunCli call.
  test::TempDir dir;
  args.insert(args.begin(), "run");
  // The document path is appended last, where the run command takes it.
  args.push_back(dir.Write("a.nc", program));
  return RunCli(args);
}

bool HasLine(const std::string& out, const std::string& line) {
  // The leading "\n" lets the first line match, and the trailing one makes the match a whole line.
  // So "end: error" does not match "end: errors", and a final line without a newline never
  // matches.
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// The lines of `out` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    // When `end` is npos, `end - start` is huge and substr clamps it, so the last unterminated
    // line is taken whole before the break.
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    if (line.starts_with(prefix)) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

struct EndCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  int status;
  // Compared as a whole line "end: <value>" through HasLine.
  std::string end;                    // the summary's "end:" value
  std::vector<std::string> messages;  // every message line, in order
};

// Each case checks three things together: the exit status, the summary's "end:" line and the exact
// message lines.
TEST(RunCommand, TellsHowTheRunEndedByMessagesSummaryAndStatus) {
  const std::vector<EndCase> cases = {
      {"end of program", "O0001\nG1X10.Y5.F100\nM30\n", {}, kExitOk, "end of program", {"information: 終了しました！"}},
      {"M00", "O0001\nG0X1.\nM00\nG0X2.\nM30\n", {}, kExitOtherStop, "program stop", {}},
      {"M01 without the switch", "O0001\nM01\nM30\n", {}, kExitOk, "end of program", {"information: 終了しました！"}},
      {"M01 with --optional-stop", "O0001\nM01\nM30\n", {"--optional-stop"}, kExitOtherStop, "program stop", {}},
      {"M01 with OP_Stop set", "O0001\nM01\nM30\n", {"--set", "OP_Stop=true"}, kExitOtherStop, "program stop", {}},
      {"block skip off", "O0001\n/M00\nM30\n", {}, kExitOtherStop, "program stop", {}},
      {"block skip on", "O0001\n/M00\nM30\n", {"--skip"}, kExitOk, "end of program", {"information: 終了しました！"}},
      {"error", "O0001\n#1=1/0\nM30\n", {}, kExitFailure, "error", {"error: ゼロ割エラー！"}},
      {"macro alarm", "O0001\n#3000=12(TOO DEEP)\nM30\n", {}, kExitFailure, "error", {"error: ﾏｸﾛｱﾗｰﾑ NO.12"}},
      {"no end of program", "O0001\nG0X1.\n", {}, kExitOtherStop, "past the last row", {}},
      {"call of a missing program",
       "O0001\nM98P2\nM30\n",
       {},
       kExitFailure,
       "error",
       {"error: ﾌﾟﾛｸﾞﾗﾑ番号 O:2 が見つかりません！"}},
  };
  for (const EndCase& c : cases) {
    const CliResult run = RunProgram(c.program, c.args);
    EXPECT_EQ(run.status, c.status) << c.name << '\n' << run.out << run.err;
    EXPECT_TRUE(HasLine(run.out, "end: " + c.end)) << c.name << '\n' << run.out;
    std::vector<std::string> messages;
    // Lines are gathered kind by kind, all errors first and then warnings, information and
    // questions. The expected order is therefore per kind, not the order in which the lines were
    // printed.
    for (const char* kind : {"error: ", "warning: ", "information: ", "question: "}) {
      for (const std::string& line : LinesStartingWith(run.out, kind)) messages.push_back(line);
    }
    EXPECT_EQ(messages, c.messages) << c.name;
  }
}

TEST(RunCommand, PrintsEachMessageOnOneLine) {
  EXPECT_EQ(ConsoleMessageLine(MessageKind::Information, MessageText(MsgId::StraightPathWritten)),
            "information: ｽﾄﾚｰﾄﾊﾟｽ.DNC  出力完了！");
  // CR and LF each become one space, so "a\rb\nc" prints as "a b c" and a message never spans
  // lines.
  EXPECT_EQ(ConsoleMessageLine(MessageKind::Warning, "a\rb\nc"), "warning: a b c");
}

TEST(RunCommand, SummarisesPositionsTotalsAndExtents) {
  // G92 zeroes the work position. The rapid does not count as cutting. G1 X20 cuts 10 and G1 Z-1
  // cuts 1, so the length is 11 and the time is 11 / F100 = 0.11. Max Z stays 0 because Z only
  // goes down. The six lines from O0001 to M30 make six blocks.
  const CliResult run = RunProgram("O0001\nG92X0Y0Z0\nG0X10.Y5.\nG1X20.F100\nG1Z-1.\nM30\n");
  ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
  EXPECT_TRUE(HasLine(run.out, "work position: X20. Y5. Z-1.")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "cutting length: 11.")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "cutting time: 0.11")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "extents max: X20. Y5. Z0.")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "blocks: 6")) << run.out;
}

TEST(RunCommand, PrintsVariablesInTheMonitorsForm) {
  test::TempDir dir;
  PersistentStore data;
  // #500 and #501 come only from the saved data file, which --dat loads. This shows that stored
  // variables reach the listing as well as those the program sets.
  data.SetCommonVariable(500, 7, false);
  data.SetCommonVariable(501, -1.0L / 3, false);
  data.Save(dir.File("OsmetWin.Dat"));
  const CliResult run = RunProgram("O0001\n#1=5\n#2=1.5\n#33=-0.25\n#100=10\n#101=#0\nG0X12.5\nM30\n",
                                   {"--dat", dir.File("OsmetWin.Dat"), "--vars", "1-3,33,100-102,500-501,5021"});
  ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
  // Numbers below 100 print with two digits ("#01"). Whole values keep a trailing point ("5.").
  // Unset and null variables (#3, #101 = #0, #102) print as "=" with nothing after. -1/3 prints to
  // nine decimals.
  const std::string expected =
      "#01 = 5.\n#02 = 1.5\n#03 =\n#33 = -0.25\n#100 = 10.\n#101 =\n#102 =\n#500 = 7.\n#501 = -0.333333333\n#5021 = "
      "12.5\n";
  EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
}

TEST(RunCommand, RunsTheProgramChosenByNumber) {
  // With no --program the first program runs and sets #1 = 1. Program 2 sets #1 = 2, then calls
  // O0003 twice (L2), each adding 10, giving 22.
  const std::string document = "O0001\n#1=1\nM30\nO0002\n#1=2\nM98P3L2\nM30\nO0003\n#1=#1+10\nM99\n";
  const CliResult first = RunProgram(document, {"--vars", "1"});
  EXPECT_EQ(first.status, kExitOk) << first.out;
  EXPECT_TRUE(HasLine(first.out, "#01 = 1.")) << first.out;
  const CliResult second = RunProgram(document, {"--program", "2", "--vars", "1"});
  EXPECT_EQ(second.status, kExitOk) << second.out;
  EXPECT_TRUE(HasLine(second.out, "#01 = 22.")) << second.out;
  const CliResult missing = RunProgram(document, {"--program", "4"});
  // A program number the document lacks is a usage error, reported on stderr.
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_TRUE(missing.err.starts_with("osmet run: no program 4 in ")) << missing.err;
}

TEST(RunCommand, FollowsJumpsAndCallsThroughALongProgram) {
  // The loop spans more lines than the document view keeps one mark for;
  // a call inside it returns to the line after the call.
  std::string program = "O0001\n#1=0\n#2=0\nWHILE[#1LT3]DO1\n";
  // 600 incremental moves of 0.001 per pass over three passes give 1800 × 0.001 = X1.8 in the
  // machine position.
  for (int i = 0; i < 600; ++i) program += "G91G1X0.001F100\n";
  program += "M98P2\n#1=#1+1\nEND1\nM30\nO0002\n#2=#2+1\nM99\n";
  const CliResult run = RunProgram(program, {"--vars", "1-2"});
  ASSERT_EQ(run.status, kExitOk) << run.out;
  EXPECT_TRUE(HasLine(run.out, "#01 = 3.")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "#02 = 3.")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "machine position: X1.8 Y0. Z0.")) << run.out;
}

TEST(RunCommand, EndsAnEndlessLoopAtTheBlockLimit) {
  // Row 0, the program-number line, is the first block; then N10 and M99 take turns.
  const CliResult run = RunProgram("O0001\nN10G91G0X1.\nM99P10\n", {"--max-blocks", "1001"});
  EXPECT_EQ(run.status, kExitOtherStop) << run.out;
  EXPECT_TRUE(HasLine(run.out, "end: block limit")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "blocks: 1001")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "machine position: X500. Y0. Z0.")) << run.out;
  EXPECT_EQ(run.err, "osmet run: stopped at the block limit (1001 blocks)\n");
}

TEST(RunCommand, PrintsOnePathLinePerRecord) {
  const CliResult run = RunProgram("O0001\nG0X10.\nG1Y5.F100\nG2X15.Y10.R5.\nM30\n", {"--path"});
  ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
  const std::vector<std::string> paths = LinesStartingWith(run.out, "path: ");
  ASSERT_EQ(paths.size(), 4U) << run.out;
  // Record 0 is the start record at the origin. The first number in each line is 0, 0, 1 and 2 for
  // the start record, the G0, the G1 and the G2 in turn.
  EXPECT_TRUE(paths[0].starts_with("path: 0 G17 X0. Y0. Z0. ")) << paths[0];
  EXPECT_TRUE(paths[1].starts_with("path: 0 G17 X10. Y0. Z0. I0. J0. K0. slope 0. colour 0x")) << paths[1];
  EXPECT_TRUE(paths[2].starts_with("path: 1 G17 X10. Y5. Z0. ")) << paths[2];
  EXPECT_TRUE(paths[3].starts_with("path: 2 G17 X15. Y10. Z0. I5. J0. K0. ")) << paths[3];
}

TEST(RunCommand, AppliesOptionsSetByName) {
  // RpmMax=0 is taken as a value but the run refuses it, giving status failure and the warning. An
  // unknown name or a non-numeric value is a usage error.
  const CliResult refused = RunProgram("O0001\nM30\n", {"--set", "RpmMax=0"});
  EXPECT_EQ(refused.status, kExitFailure);
  EXPECT_TRUE(HasLine(refused.out, "warning: ｵﾌﾟｼｮﾝ設定で最高回転数の設定を行って下さい！")) << refused.out;
  EXPECT_EQ(RunProgram("O0001\nM30\n", {"--set", "NoSuchOption=1"}).status, kExitUsage);
  EXPECT_EQ(RunProgram("O0001\nM30\n", {"--set", "RpmMax=many"}).status, kExitUsage);
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Bytes are taken most significant first, and the unsigned char cast keeps bytes of 0x80 and
  // above from sign-extending. Bytes 00 00 01 40 give 320.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(RunCommand, DrawsThePictureAsAPng) {
  test::TempDir dir;
  const CliResult run = RunProgram("O0001\nG0X10.\nG1Y5.F100\nG2X15.Y10.R5.\nM30\n",
                                   {"--png", dir.File("path.png"), "--size", "320x200"});
  ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
  const std::string png = dir.Read("path.png");
  // The PNG signature fills bytes 0 to 7, the IHDR chunk type sits at 12, and the width and height
  // are big-endian at 16 and 20.
  ASSERT_GT(png.size(), 24U);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(png, 16), 320U);
  EXPECT_EQ(BigEndian32(png, 20), 200U);

  // Nothing drawn: the fit says so, and the picture is still written.
  const CliResult empty = RunProgram("O0001\nM30\n", {"--png", dir.File("empty.png")});
  EXPECT_EQ(empty.status, kExitOk);
  EXPECT_TRUE(HasLine(empty.out, "warning: パスデータがありません！")) << empty.out;
  // Without --size the picture is 800 pixels wide.
  EXPECT_EQ(BigEndian32(dir.Read("empty.png"), 16), 800U);
}

TEST(RunCommand, RefusesBadUsageAndUnreadableFiles) {
  test::TempDir dir;
  const std::string document = dir.Write("a.nc", "O0001\nM30\n");
  const std::string notNc = dir.Write("b.nc", "G0X1.\n");
  // Each argument list here must give the usage status and a message starting with "osmet run: ".
  // In "--max-blocks" followed by the document, the document is read as the missing count.
  const std::vector<std::vector<std::string>> cases = {
      {"run"},
      {"run", document, document},
      {"run", "--frobnicate", document},
      {"run", "--view", "top", document},
      {"run", "--program", "0", document},
      {"run", "--max-blocks", "0", document},
      {"run", "--max-blocks", document},
      {"run", "--size", "100", document},
      {"run", "--size", "0x10", document},
      {"run", "--vars", "5-1", document},
      {"run", "--vars", "1,,2", document},
      {"run", "--vars", "34", document},
      {"run", "--prm", dir.File("none.prm"), document},
      {"run", "--dat", dir.File("none.dat"), document},
      {"run", "--dxf", dir.File("part.txt"), document},
      {"run", "--straight-path", dir.File("missing-folder/st.nc"), document},
      {"run", dir.File("none.nc")},
      {"run", notNc},
  };
  for (const auto& args : cases) {
    const CliResult run = RunCli(args);
    EXPECT_EQ(run.status, kExitUsage) << args[1] << ' ' << run.out;
    EXPECT_TRUE(run.err.starts_with("osmet run: ")) << run.err;
  }
}

// The files a run writes, in a folder of their own; the document, the
// program folder and the current folder each in another.
class RunCommandFiles : public ::testing::Test {
 protected:
  // Unlike RunProgram, the document goes into the fixture's `documents` folder, which outlives the
  // run so the test can list it afterwards.
  CliResult Run(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), "run");
    args.push_back(documents.Write("a.nc", program));
    return RunCli(args);
  }

  static std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    // Only the names directly in the folder are listed, in the iterator's unspecified order.
    // Callers check a size, emptiness or a single name, so the order does not matter.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }

  test::TempDir documents;
  test::TempDir out;
  test::TempDir home;
  // Declared after `home` so its path exists. Members are destroyed in reverse, so HOME and the
  // current folder are restored before their temporary folders go.
  test::ScopedHome scopedHome{home.Path()};
  test::TempDir current;
  test::ScopedCurrentFolder scopedCurrent{current.Path()};
};

constexpr std::string_view kFeedProgram = "O0001\nG1 X10. F100\nM30\n";

struct PathSwitchCase {
  std::string name;
  // Index 0 names the file for --straight-path and index 1 the one for --dnc-path, in the same
  // order as `options` in the test.
  std::vector<std::string> files;  // --straight-path, --dnc-path; empty: not given
  std::string message;
  std::vector<std::string> options = {};
};

TEST_F(RunCommandFiles, WritesThePathsAskedForAndNothingIntoTheUsersFolders) {
  test::TempDir chosenFolder;  // STPDir: where the workbench would save them
  const std::vector<PathSwitchCase> cases = {
      {"straight path", {"st.nc", ""}, "information: ｽﾄﾚｰﾄﾊﾟｽ.DNC  出力完了！"},
      {"DNC path", {"", "dnc.nc"}, "information: DNCﾊﾟｽ.DNC  出力完了！"},
      {"both", {"st.nc", "dnc.nc"}, "information: ｽﾄﾚｰﾄﾊﾟｽ.DNC , DNCﾊﾟｽ.DNC  出力完了！"},
      {"neither", {"", ""}, "information: 終了しました！"},
      // The start-up switches name no file: the paths stay off.
      {"start-up options", {"", ""}, "information: 終了しました！", {"--set", "ST_Path=true", "--set", "Dnc_Path=true"}},
  };
  const std::vector<std::string> options = {"--straight-path", "--dnc-path"};
  for (const PathSwitchCase& c : cases) {
    test::TempDir files;
    std::vector<std::string> args = c.options;
    // STPDir points at a folder that is checked empty afterwards, so path files go only where a
    // switch names them.
    args.insert(args.end(), {"--set", "STPDir=" + chosenFolder.Path()});
    std::vector<std::string> written;
    for (std::size_t i = 0; i < options.size(); ++i) {
      // An empty name means that switch is not given for this case.
      if (c.files[i].empty()) continue;
      args.insert(args.end(), {options[i], files.File(c.files[i])});
      written.push_back(c.files[i]);
    }
    const CliResult run = Run(std::string(kFeedProgram), args);
    ASSERT_EQ(run.status, kExitOk) << c.name << '\n' << run.out << run.err;
    EXPECT_EQ(LinesStartingWith(run.out, "information: "), std::vector<std::string>{c.message}) << c.name;
    // The header, the block as a plain block, and one closing "%".
    for (const std::string& file : written) {
      // Both path files hold the same text: the block is written without its spaces, with CR LF
      // ends between "%" lines.
      EXPECT_EQ(files.Read(file), "%\r\nO0001\r\nG1X10.F100\r\nM30\r\n%\r\n") << c.name;
    }
    // Each switch given writes exactly one file into `files`, and nothing else lands there.
    EXPECT_EQ(FolderEntries(files.Path()).size(), written.size()) << c.name;
    EXPECT_EQ(FolderEntries(documents.Path()), std::vector<std::string>{"a.nc"}) << c.name;
    EXPECT_TRUE(FolderEntries(chosenFolder.Path()).empty()) << c.name;
    EXPECT_TRUE(FolderEntries(home.Path()).empty()) << c.name;
    EXPECT_TRUE(FolderEntries(current.Path()).empty()) << c.name;
  }
}

struct StoppedRunCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  int status;
  std::string path;  // both paths
};

// Path files are still written when the run stops early, and no information line is printed.
TEST_F(RunCommandFiles, WritesThePathsHoweverTheRunEnded) {
  const std::vector<StoppedRunCase> cases = {
      {"program stop",
       "O0001\nG1 X10. F100\nM00\nG0 X0\nM30\n",
       {},
       kExitOtherStop,
       "%\r\nO0001\r\nG1X10.F100\r\nM0\r\n%\r\n"},
      {"error", "O0001\nG1 X10. F100\n#1=1/0\nG0 X0\nM30\n", {}, kExitFailure, "%\r\nO0001\r\nG1X10.F100\r\n%\r\n"},
      {"block limit",
       "O0001\nG1 X10. F100\nN10 G91 G0 X1.\nM99 P10\n",
       {"--max-blocks", "5"},
       kExitOtherStop,
       "%\r\nO0001\r\nG1X10.F100\r\nG91G0X1.\r\nG0X1.\r\n%\r\n"},
  };
  for (const StoppedRunCase& c : cases) {
    test::TempDir files;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--straight-path", files.File("st.nc"), "--dnc-path", files.File("dnc.nc")});
    const CliResult run = Run(c.program, args);
    EXPECT_EQ(run.status, c.status) << c.name << '\n' << run.out << run.err;
    EXPECT_TRUE(LinesStartingWith(run.out, "information: ").empty()) << c.name << '\n' << run.out;
    EXPECT_EQ(files.Read("st.nc"), c.path) << c.name;
    EXPECT_EQ(files.Read("dnc.nc"), c.path) << c.name;
  }
}

// The same drawing as the plot tests' program, with LF ends and no "%" lines.
constexpr std::string_view kDrawingProgram =
    "O0001\nG90 G0 X10. Y5. Z2.\nG1 Z-2. F200\nG2 X30. Y5. I10.\nG3 X10. Y5. R10.\nG18 G2 X20. I5.\nG17 G0 Z50.\nM30\n";

TEST_F(RunCommandFiles, SavesThePathStoreAsAPlotFileOfTheSameRecords) {
  const CliResult run = Run(std::string(kDrawingProgram), {"--path", "--plot", out.File("part.lpt")});
  ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
  const std::vector<std::string> records = LinesStartingWith(run.out, "path: ");
  // Seven records: the start record plus one for each of the six motion lines.
  ASSERT_EQ(records.size(), 7U) << run.out;
  // The plot file is the fixed header followed by one fixed-size record per path line.
  EXPECT_EQ(out.Read("part.lpt").size(), kPlotHeaderSize + kPathRecordSize * records.size());

  const CliResult plot = RunCli({"plot", "--path", out.File("part.lpt")});
  ASSERT_EQ(plot.status, kExitOk) << plot.err;
  EXPECT_EQ(LinesStartingWith(plot.out, "path: "), records);
  EXPECT_EQ(LinesStartingWith(plot.out, "extents "), LinesStartingWith(run.out, "extents "));
}

TEST_F(RunCommandFiles, ExportsTheDrawingAsTheDxfThatPlotWritesOfIt) {
  // A G18 arc that both the milling and the lathe view can run.
  const std::string program = "O0001\nG18 G0 X40. Z2.\nG1 Z-10. F0.2\nG2 X60. Z-20. R15.\nG0 X80. Z5.\nM30\n";
  // Without an installed DXF header the run still reaches the end of the program, but its status
  // is failure and no DXF file is written.
  const CliResult missing = Run(program, {"--dxf", out.File("part.dxf")});
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_TRUE(HasLine(missing.out, "error: ＤＸＦヘッダーファイルが存在しません。！")) << missing.out;
  EXPECT_TRUE(HasLine(missing.out, "end: end of program")) << missing.out;
  EXPECT_FALSE(FileExists(out.File("part.dxf")));

  ASSERT_EQ(RunCli({"options", "defaults", home.Path()}).status, kExitOk);
  std::vector<std::string> exports;
  // Two passes, the milling view with no flag and then --lathe. Each pass overwrites the same
  // output files.
  for (const std::vector<std::string>& view : {std::vector<std::string>{}, std::vector<std::string>{"--lathe"}}) {
    std::vector<std::string> args = view;
    args.insert(args.end(), {"--dxf", out.File("run.DXF"), "--plot", out.File("run.lpt")});
    const CliResult run = Run(program, args);
    ASSERT_EQ(run.status, kExitOk) << run.out << run.err;
    std::vector<std::string> plotArgs = {"plot"};
    plotArgs.insert(plotArgs.end(), view.begin(), view.end());
    plotArgs.insert(plotArgs.end(), {"--dxf", out.File("plot.dxf"), out.File("run.lpt")});
    ASSERT_EQ(RunCli(plotArgs).status, kExitOk);

    const std::string dxf = out.Read("run.DXF");
    EXPECT_TRUE(dxf.starts_with(SampleDxfHeader()));
    EXPECT_TRUE(dxf.ends_with(kDxfTrailer));
    // view.size() tells the two passes apart in a failure message: 0 for milling, 1 for lathe.
    EXPECT_EQ(dxf, out.Read("plot.dxf")) << view.size();
    exports.push_back(dxf);
  }
  EXPECT_NE(exports[0], exports[1]);  // the lathe view writes Z across and the radius up
}

}  // namespace
}  // namespace osmet::cli
