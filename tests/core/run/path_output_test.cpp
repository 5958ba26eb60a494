/*
 * Tests for the writer that turns each executed block into a line of the straight path and of the
 * DNC path, and then saves both buffers to files. Each PathCase runs its blocks one at a time
 * through a PathRunner, after an optional setup that edits options or runner fields, and compares
 * the straight-path lines with the expected ones, also requiring that no block reported an error.
 * Most tests switch one output option and show how the written words change. Other tests cover
 * offset assignments turned into G10 lines, what the DNC path takes in place of the straight one,
 * and how files, folders and the final message are chosen.
 */
#include "run/path_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "path_runner.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

using Lines = std::vector<std::string>;
using Setup = std::function<void(test::PathRunner&)>;

// A program run with some options, and the straight path it writes.
struct PathCase {
  const char* what;
  // Optional. It runs before any block, so it can set options or runner fields that the blocks
  // depend on.
  Setup setup;
  std::vector<const char*> blocks;
  Lines expected;
};

// milling false gives a lathe runner. Each block is a separate Run call, so modal state carries
// from one block to the next as in a program. Only the first error is printed, but any error fails
// the case.
void Check(const PathCase& c, bool milling = true) {
  test::PathRunner runner(milling);
  if (c.setup) c.setup(runner);
  for (const char* block : c.blocks) runner.Run({block});
  EXPECT_TRUE(runner.errors.empty()) << c.what << ": " << (runner.errors.empty() ? "" : runner.errors[0]);
  EXPECT_EQ(runner.Lines(), c.expected) << c.what;
}

void CheckAll(std::initializer_list<PathCase> cases, bool milling = true) {
  for (const PathCase& c : cases) Check(c, milling);
}

// Wraps an options edit as a Setup. The lambda captures set by value, so it stays valid after the
// argument is gone.
Setup Options(std::function<void(OptionsBlock&)> set) {
  return [set](test::PathRunner& runner) { set(runner.ops.Options()); };
}

// A fresh runner's buffers already hold the tape mark and O0001. With letter 'L' and a rewind, the
// program line becomes L0001/. FileText adds the closing %, which the buffer does not hold.
TEST(PathOutputTest, BuffersStartWithTheTapeMarkAndTheProgramLine) {
  test::PathRunner runner;
  EXPECT_EQ(runner.output.Buffer(PathKind::Straight), "%\r\nO0001\r\n");
  EXPECT_EQ(runner.output.Buffer(PathKind::Dnc), "%\r\nO0001\r\n");
  runner.ops.Options().SetOno_Adress('L');
  runner.Run({"G0 X1."});
  // The rewind restarts the buffers, dropping the G0X1. line written before it.
  runner.Rewind();
  EXPECT_EQ(runner.output.Buffer(PathKind::Straight), "%\r\nL0001/\r\n");
  EXPECT_EQ(runner.output.FileText(PathKind::Dnc), "%\r\nL0001/\r\n%\r\n");
}

// Blanks are removed. Of G0 and G1 in one block only the last is written. StpMove drops a G1
// already in force and an unchanged F (F100 again is dropped, F200 is kept). M words go last and
// M03 becomes M3.
TEST(PathOutputTest, WordsAreJoinedAndMotionCodesWrittenWhenTheyTakeEffect) {
  CheckAll({
      {"as programmed", {}, {"G1 X10. F100", "G1 X20.", "G0 G1 Y5."}, {"G1X10.F100", "G1X20.", "G1Y5."}},
      {"StpMove drops the repeated G1",
       Options([](OptionsBlock& o) { o.SetStpMove(true); }),
       {"G1 X10. F100", "G1 X20.", "G1 X30. F100", "G1 X40. F200"},
       {"G1X10.F100", "X20.", "X30.", "X40.F200"}},
      {"M words go last, other words as shown", {}, {"M03 S1000 T5 G0 X1."}, {"S1000T5G0X1.M3"}},
  });
}

// Under StpMove an axis equal to the current position is left out. The first block keeps only
// Z10., and G1 X10. Y0. keeps only X10. because Y is 0 already. The G4 block is written with all
// its words. The repeated G1 and F100 disappear as well.
TEST(PathOutputTest, StpMoveOmitsAxesThatDoNotMoveUnlessTheBlockSetsCoordinates) {
  const std::vector<const char*> program = {"G0 X0. Y0. Z10.", "G1 Z-1. F100", "G1 X10. Y0. F100",
                                            "X20. Y0.",        "G4 X1. Y0.",   "G0 Z10."};
  CheckAll({
      {"StpMove",
       Options([](OptionsBlock& o) { o.SetStpMove(true); }),
       program,
       {"G0Z10.", "G1Z-1.F100", "X10.", "X20.", "G4X1.Y0.", "G0Z10."}},
      {"without StpMove",
       {},
       program,
       {"G0X0.Y0.Z10.", "G1Z-1.F100", "G1X10.Y0.F100", "X20.Y0.", "G4X1.Y0.", "G0Z10."}},
  });
}

// StpDec writes thousandths without a point: X10.5 becomes X10500, X-0.25 becomes X-250, I-5.
// becomes I-5000 and 0. becomes 0. A whole feed loses its point (F100.), a fractional one keeps it
// (F0.15). G04 X1000, read as one second, becomes X1000.
TEST(PathOutputTest, StpDecWritesThousandthsAndWholeFeedsWithoutPoint) {
  CheckAll({
      {"StpDec",
       Options([](OptionsBlock& o) { o.SetStpDec(true); }),
       {"G1 X10.5 F100.", "X-0.25 Y1. F0.15", "G4 X1.5", "G04 X1000", "G2 X0. Y0. I-5. J0."},
       {"G1X10500F100", "X-250Y1000F0.15", "G4X1500", "G4X1000", "G2X0Y0I-5000J0"}},
      {"without StpDec", {}, {"G1 X10.5 F100.", "G1 Y1. F250"}, {"G1X10.5F100.", "G1Y1.F250"}},
  });
}

// A word written without a point in a block without motion keeps the value
// it was read as: "G04 X1000" is a one-second dwell, "X1.".
TEST(PathOutputTest, BlockWithoutMotionCopiesItsWordsAsShown) {
  // Leading zeros of G and M codes are dropped (G04 to G4, M06 to M6). Otherwise the words are
  // copied in order.
  CheckAll({
      {"dwell", {}, {"G04 X1000", "G04 X2.5", "G04 P500"}, {"G4X1.", "G4X2.5", "G4P500"}},
      {"settings", {}, {"G17 G40 G49 G80 G21", "S800 M3", "T12 M06"}, {"G17G40G49G80G21", "S800M3", "T12M6"}},
  });
}

// StpMode 0 follows the program and drops a G90 already in force. StpMode 1 writes absolute
// values: G91 X10. then X5. is X15., and G91 Y-2. from 0 is Y-2. StpMode 2 writes increments: X10.
// to X15. is X5. With no mode in the program, 1 and 2 write their own G90 or G91 on the first
// move.
TEST(PathOutputTest, StpModeWritesTheProgramAbsoluteOrIncremental) {
  CheckAll({
      {"StpMode 0 follows the program",
       {},
       {"G91 G1 X10. F100", "X5.", "G90 X0.", "G90 X1."},
       {"G91G1X10.F100", "X5.", "G90X0.", "X1."}},
      {"StpMode 1 from G91",
       Options([](OptionsBlock& o) { o.SetStpMode(1); }),
       {"G91 G1 X10. F100", "X5.", "G90 X0.", "G91 Y-2."},
       {"G90G1X10.F100", "X15.", "X0.", "Y-2."}},
      {"StpMode 2 from G90",
       Options([](OptionsBlock& o) { o.SetStpMode(2); }),
       {"G90 G1 X10. F100", "X15.", "G91 X-5.", "G90 Y3."},
       {"G91G1X10.F100", "X5.", "X-5.", "Y3."}},
      {"StpMode 1 says G90 before the first move",
       Options([](OptionsBlock& o) { o.SetStpMode(1); }),
       {"G1 X10. F100", "X12."},
       {"G90G1X10.F100", "X12."}},
      {"StpMode 2 says G91 before the first move",
       Options([](OptionsBlock& o) { o.SetStpMode(2); }),
       {"G1 X10. F100", "X12."},
       {"G91G1X10.F100", "X2."}},
  });
}

// With a centre, both centre words of the plane are written, the missing one as 0.: G3 X10. I5.
// gains J0., and G18 G2 gains K0. An R word is written as given.
TEST(PathOutputTest, ArcCentreOrRadiusOfThePlane) {
  CheckAll({
      {"G17 centre", {}, {"G17 G2 X10. Y0. I5. J0. F100"}, {"G17G2X10.Y0.I5.J0.F100"}},
      {"one centre word gives both", {}, {"G3 X10. I5."}, {"G3X10.I5.J0."}},
      {"G18 centre", {}, {"G18 G2 X10. Z0. I5."}, {"G18G2X10.Z0.I5.K0."}},
      {"radius", {}, {"G2 X10. R5.", "G3 X0. R5."}, {"G2X10.R5.", "G3X0.R5."}},
  });
}

// Without options the cycle words are kept but reordered (Z before R, F before K). StpKotei writes
// the block as its positioning move, then rapid to R (Z2.), feed to Z-5. at F100., and return to
// the initial Z50. under G98. Under StpMove the first block loses X0. Y0., and a new depth Z-8. is
// written.
TEST(PathOutputTest, CannedCyclesWithAndWithoutExpansion) {
  const std::vector<const char*> program = {"G90 G0 X0. Y0. Z50.", "G98 G81 X10. Y10. Z-5. R2. F100", "X20.", "G80"};
  CheckAll({
      {"cycle words kept", {}, program, {"G90G0X0.Y0.Z50.", "G98G81X10.Y10.Z-5.R2.F100", "X20.", "G80"}},
      {"expanded with StpKotei: the block positions, the expansion drills",
       Options([](OptionsBlock& o) { o.SetStpKotei(true); }),
       program,
       {"G90G0X0.Y0.Z50.", "G98X10.Y10.", "G0Z2.", "G1Z-5.F100.", "G0Z50.", "X20.", "G0Z2.", "G1Z-5.F100.", "G0Z50.",
        "G80"}},
      {"StpMove keeps a new depth",
       Options([](OptionsBlock& o) { o.SetStpMove(true); }),
       {"G90 G0 X0. Y0. Z50.", "G98 G81 X10. Y10. Z-5. R2. F100", "X20. Z-8.", "G80"},
       {"G90G0Z50.", "G98G81X10.Y10.Z-5.R2.F100", "X20.Z-8.", "G80"}},
      {"incremental cycle words as programmed, K as the repeat count",
       {},
       {"G90 G0 X0. Y0. Z50.", "G91 G99 G81 X10. R-48. Z-7. K3 F80", "G80"},
       {"G90G0X0.Y0.Z50.", "G91G99G81X10.Z-7.R-48.F80K3", "G80"}},
  });
}

TEST(PathOutputTest, ReferenceReturnAsProgrammedOrExpanded) {
  const std::vector<const char*> program = {"G90 G0 X10. Y10. Z10.", "G28 X0. Y0.", "G0 X5."};
  // homeX is read from the options of a runner that has run the G28 block; the expanded G53 line
  // is checked against it.
  test::PathRunner reference;
  reference.Run({"G90 G0 X10. Y10. Z10.", "G28 X0. Y0."});
  const Real homeX = reference.ops.Options().G28_X();
  CheckAll({
      {"as programmed", {}, program, {"G90G0X10.Y10.Z10.", "G28X0.Y0.", "G0X5."}},
  });
  // StpRef turns G28 into a rapid to the intermediate point X0. Y0. and then a G53 line carrying
  // the G28_X value. No line keeps G28.
  test::PathRunner runner;
  runner.ops.Options().SetStpRef(true);
  for (const char* block : program) runner.Run({block});
  const Lines lines = runner.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.front(), "G90G0X10.Y10.Z10.");
  EXPECT_EQ(lines[1], "G0X0.Y0.");  // to the intermediate point
  EXPECT_EQ(lines[2].substr(0, 3), "G53");
  EXPECT_NE(lines[2].find("X" + NumberText(-3, homeX)), std::string::npos);
  EXPECT_EQ(lines.back(), "G0X5.");
  for (const std::string& line : lines) EXPECT_EQ(line.find("G28"), std::string::npos) << line;
}

// By default the G68 rotation is applied and G68/G69 write nothing: X10. rotated 90 degrees about
// the origin is X0. Y10., and after G69, X20. is written with Y0. G52 X100. shifts the next X10.
// to X110. With StpZahyou off everything is written as programmed.
TEST(PathOutputTest, StpZahyouResolvesRotationAndLocalCoordinates) {
  const std::vector<const char*> rotation = {"G90 G0 X0. Y0.", "G68 X0. Y0. R90.", "G1 X10. F100", "G69", "G1 X20."};
  const std::vector<const char*> local = {"G90 G0 X0. Y0.", "G52 X100.", "G0 X10.", "G52 X0.", "G0 X10."};
  CheckAll({
      {"rotation resolved: Y moves though not written", {}, rotation, {"G90G0X0.Y0.", "G1X0.Y10.F100", "G1X20.Y0."}},
      {"rotation kept",
       Options([](OptionsBlock& o) { o.SetStpZahyou(false); }),
       rotation,
       {"G90G0X0.Y0.", "G68X0.Y0.R90.", "G1X10.F100", "G69", "G1X20."}},
      {"local system resolved", {}, local, {"G90G0X0.Y0.", "G0X110.", "G0X10."}},
      {"local system kept: coordinates as programmed",
       Options([](OptionsBlock& o) { o.SetStpZahyou(false); }),
       local,
       {"G90G0X0.Y0.", "G52X100.", "G0X10.", "G52X0.", "G0X10."}},
  });
}

TEST(PathOutputTest, StpWorkWritesEveryPointInTheSystemShownFirst) {
  const auto offsets = [](test::PathRunner& runner, bool stpWork) {
    runner.ops.Options().SetStpWork(stpWork);
    runner.offsets.SetWorkOffsetValue(2, 0, 100);  // G55 X 100
  };
  // Before the program has shown a system the conversion is the plain one.
  for (const bool stpWork : {false, true}) {
    test::PathRunner runner;
    offsets(runner, stpWork);
    runner.Run({"G90 G0 X0.", "X5."});
    EXPECT_EQ(runner.Lines(), (Lines{"G90G0X0.", "X5."})) << stpWork;
  }
  // G54 is the first system shown: every point is written in it.
  test::PathRunner runner;
  offsets(runner, true);
  runner.Run({"G54 G90 G0 X0."});
  runner.Run({"G55 X0.", "G54 X5."});
  EXPECT_EQ(runner.Lines(), (Lines{"G54G90G0X0.", "X100.", "G54X5."}));
}

// In lathe mode U and W are the incremental X and Z words. Under StpMode 2: from the origin, X50.
// Z2. is U50. W2. After U-10. W-5. the tool stands at X40. Z-3., so X30. Z-10. is U-10. W-7.
TEST(PathOutputTest, LatheKeepsIncrementalWordsAndWritesIncrementsWithUW) {
  CheckAll(
      {
          {"as programmed",
           {},
           {"G0 X50. Z2.", "G1 U-10. W-5. F0.2", "G1 X30. Z-10."},
           {"G0X50.Z2.", "G1U-10.W-5.F0.2", "G1X30.Z-10."}},
          {"StpMode 2",
           Options([](OptionsBlock& o) { o.SetStpMode(2); }),
           {"G0 X50. Z2.", "G1 U-10. W-5. F0.2", "G1 X30. Z-10."},
           {"G0U50.W2.", "G1U-10.W-5.F0.2", "G1U-10.W-7."}},
      },
      false);
}

// Calls, macro statements, an assignment, a bare N word and a comment add no line. With
// runner.active emptied, no block writes a line.
TEST(PathOutputTest, BlocksWithoutALine) {
  CheckAll({
      {"calls and macro statements",
       {},
       {"M98 P100", "G65 P9000 A1.", "#100=5", "N10", "(COMMENT)", "G0 X1."},
       {"G0X1."}},
      {"switched off", [](test::PathRunner& runner) { runner.active = {}; }, {"G0 X1.", "G1 Y2. F10"}, {}},
  });
}

// The first line of a program (a subprogram's, reached with a cycle in
// force) is its program number: it adds no line to either path, and in the
// second dialect its number is never an L word (a repeat count) nor its
// title a block.
TEST(PathOutputTest, ProgramNumberLinesWriteNothingInEitherDialect) {
  const struct {
    char letter;
    const char* first;
    const char* second;
  } dialects[] = {{'O', "O0002(PART A)", "O0003"}, {'L', "L0002/PART A", "L0003/"}};
  for (const auto& d : dialects) {
    struct Outcome {
      Lines straight;
      Lines dnc;
      Vec3 position;
      Real programNumber;
    };
    // Each run starts from a rewound runner set to the dialect's program letter.
    const auto run = [&](std::initializer_list<const char*> blocks) {
      test::PathRunner runner;
      runner.ops.Options().SetOno_Adress(d.letter);
      runner.Rewind();
      for (const char* block : blocks) runner.Run({block});
      EXPECT_TRUE(runner.errors.empty()) << d.first << ": " << (runner.errors.empty() ? "" : runner.errors[0]);
      return Outcome{runner.Lines(PathKind::Straight), runner.Lines(PathKind::Dnc), runner.state.EndPosMachine,
                     runner.state.ModalRecord[kWordO]};
    };
    // The two programs differ only by the two program-number lines, so both paths and the final
    // machine position must match.
    const Outcome with = run({"G91 G81 X10. R-1. Z-2. F100", d.first, "X10.", "G80", d.second, "G0 X1."});
    const Outcome without = run({"G91 G81 X10. R-1. Z-2. F100", "X10.", "G80", "G0 X1."});
    EXPECT_EQ(with.straight, without.straight) << d.first;
    EXPECT_EQ(with.dnc, without.dnc) << d.first;
    EXPECT_EQ(with.position, without.position) << d.first;
    // The last program line, O0003 or L0003, leaves 3 as the program number although it wrote
    // nothing.
    EXPECT_EQ(with.programNumber, 3) << d.first << ": #4315 reads the program number";
  }
}

// Each failing block adds one error and writes nothing, so only G0X1. remains.
TEST(PathOutputTest, BlockThatFailsWritesNoLine) {
  test::PathRunner runner;
  runner.Run({"G0 X1.", "G1 X1.2.3 F100", "G0 G100 X3."});
  EXPECT_EQ(runner.errors.size(), 2u);
  EXPECT_EQ(runner.Lines(), (Lines{"G0X1."}));
}

TEST(PathOutputTest, AnLWordIsWrittenOnlyInAG10Block) {
  // The repeat count of a call is not part of the unrolled program; the data
  // kind of G10 is, as a whole number.
  test::PathRunner runner;
  // L2 is kept in the G10 block and dropped after S100.
  runner.Run({"G10 L2 P1 X5.", "S100 L2"});
  EXPECT_EQ(runner.Lines(), (Lines{"G10L2P1X5.", "S100"}));
}

// #2001=5.0 writes G10P1R5. Under G91 the value 7.5 is written as the increment from 5.0, R2.5.
// #2201 writes an L11 line. The DNC path gets the same lines.
TEST(PathOutputTest, OffsetAssignmentsBecomeG10Lines) {
  test::PathRunner runner;
  runner.Run({"#2001=5.0", "G91", "#2001=7.5", "#2201=1."});
  EXPECT_EQ(runner.Lines(), (Lines{"G10P1R5.", "G91", "G10P1R2.5", "G10L11P1R1."}));
  EXPECT_EQ(runner.Lines(PathKind::Dnc), runner.Lines());

  test::PathRunner noStraight;
  // With StpG10 off only the DNC path gets the G10 line.
  noStraight.ops.Options().SetStpG10(false);
  noStraight.Run({"#2001=5.0"});
  EXPECT_TRUE(noStraight.Lines().empty());
  EXPECT_EQ(noStraight.Lines(PathKind::Dnc), (Lines{"G10P1R5."}));

  // On a lathe #2001 gives X, #2100 gives P0 with Z, #2201 gives R and #2301 gives Q2 without a
  // point. #2401 writes nothing.
  test::PathRunner lathe(false);
  lathe.Run({"#2001=1.5", "#2100=0.5", "#2201=0.4", "#2301=2.", "#2401=1."});
  EXPECT_EQ(lathe.Lines(), (Lines{"G10P1X1.5", "G10P0Z0.5", "G10P1R0.4", "G10P1Q2"}));

  // The offset memory type decides which series exist.
  const struct {
    std::int32_t g10Type;
    Lines expected;
  } types[] = {
      {0, {"G10P1R1."}},
      {1, {"G10P1R1.", "G10L11P1R2."}},
      {2, {"G10P1R1.", "G10L11P1R2.", "G10L12P1R3.", "G10L13P1R4."}},
  };
  // G10Type 0 writes only the first series, 1 adds L11, and 2 adds L12 and L13. Assignments to the
  // other series write nothing.
  for (const auto& type : types) {
    test::PathRunner milling;
    milling.ops.Options().SetG10Type(type.g10Type);
    milling.Run({"#2001=1.", "#2201=2.", "#2401=3.", "#2601=4."});
    EXPECT_EQ(milling.Lines(), type.expected) << type.g10Type;
  }
}

// The table turns GZ into G0Z in the straight path. With DNCPutType on, the DNC path takes the
// block from before replacement, with its blanks still removed.
TEST(PathOutputTest, DncPathCanTakeTheBlockAsWrittenBeforeTheReplacePost) {
  test::TempDir dir;
  test::FakeUi ui;
  const std::string postFile = dir.Write("post.pst", "GZ@G0Z\r\n");
  for (const bool putType : {false, true}) {
    test::PathRunner runner;
    runner.ops.LoadPostTable(postFile, ui);
    runner.ops.Options().SetDNCPutType(putType);
    runner.Run({"GZ5.", "G1 X1. F10"});
    EXPECT_EQ(runner.Lines(), (Lines{"G0Z5.", "G1X1.F10"}));
    EXPECT_EQ(runner.Lines(PathKind::Dnc), putType ? (Lines{"GZ5.", "G1X1.F10"}) : runner.Lines());
  }
}

// With the library loaded and G12 in slot 10, the straight path gets the called program's moves
// and no G12 line. With the slot's flag set, the DNC path holds the call block as written, blanks
// included, instead of those moves.
TEST(PathOutputTest, SpecialCodeCallAppearsAsTheCallBlockInTheDncPath) {
  for (const bool entryFlag : {true, false}) {
    test::PathRunner runner;
    runner.fields.LibraryLoaded = true;
    runner.fields.SpecialCodes[10] = 12;  // G12 calls O9010
    runner.fields.SpecialCodeFlags[10] = entryFlag;
    runner.Run({"G0 X1.", "G12 X5. Y6.", "G1 X5. F100", "Y6."});  // the last two as in O9010
    EXPECT_EQ(runner.Lines(), (Lines{"G0X1.", "G1X5.F100", "Y6."})) << entryFlag;
    EXPECT_EQ(runner.Lines(PathKind::Dnc), entryFlag ? (Lines{"G0X1.", "G12 X5. Y6."}) : runner.Lines()) << entryFlag;
  }
}

// Each test gets a fresh temporary folder and a milling runner.
class PathFilesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::PathRunner runner;
};

// The closing "%" is added when a file is written, never kept in the
// buffer: saving twice, or saving, running on and saving again, gives one
// "%" at the end and none in the middle.
TEST_F(PathFilesTest, EverySaveWritesTheBufferAndOneClosingTapeMark) {
  runner.output.SetFolder(dir.Path());
  runner.Run({"G0 X1."});
  // Save takes which paths to write and returns which it wrote. Asking for the straight path only
  // leaves no DNC file.
  EXPECT_EQ(runner.output.Save({true, false}), (PathOutputTargets{true, false}));
  // A second save writes the same content, so the file keeps a single closing %.
  EXPECT_EQ(runner.output.Save({true, false}), (PathOutputTargets{true, false}));
  EXPECT_EQ(dir.Read("ｽﾄﾚｰﾄﾊﾟｽ.DNC"), "%\r\nO0001\r\nG0X1.\r\n%\r\n");
  EXPECT_FALSE(FileExists(dir.File("DNCﾊﾟｽ.DNC")));

  runner.Run({"X2."});
  runner.output.Save({true, true});
  EXPECT_EQ(dir.Read("ｽﾄﾚｰﾄﾊﾟｽ.DNC"), "%\r\nO0001\r\nG0X1.\r\nX2.\r\n%\r\n");
  EXPECT_EQ(dir.Read("DNCﾊﾟｽ.DNC"), "%\r\nO0001\r\nG0X1.\r\nX2.\r\n%\r\n");
  // The buffer itself still ends without a %.
  EXPECT_EQ(runner.output.Buffer(PathKind::Straight), "%\r\nO0001\r\nG0X1.\r\nX2.\r\n");
}

// STPDir names a missing folder, so the document's folder is used, and the program folder when
// there is no document. An existing STPDir wins even over a document elsewhere.
TEST_F(PathFilesTest, FolderIsStpDirThenTheDocumentsThenTheProgramFolder) {
  OptionsBlock& options = runner.ops.Options();
  const std::string document = dir.Write("part.nc", "%\r\n");
  options.SetSTPDir(cp932::FromUtf8(dir.Path() + "/missing"));
  EXPECT_EQ(PathOutputFolder(options, document, "/prog"), dir.Path());
  EXPECT_EQ(PathOutputFolder(options, "", "/prog"), "/prog");
  options.SetSTPDir(cp932::FromUtf8(dir.Path()));
  EXPECT_EQ(PathOutputFolder(options, "/elsewhere/part.nc", "/prog"), dir.Path());

  // A trailing '/' on the folder gives a single separator in the file path.
  runner.output.SetFolder(dir.Path() + "/");
  EXPECT_EQ(runner.output.FilePath(PathKind::Dnc), dir.Path() + "/DNCﾊﾟｽ.DNC");
}

// Straight only, DNC only and both map to their message ids; nothing written gives no message.
TEST(PathMessagesTest, OneMessageNamesTheFilesWritten) {
  EXPECT_EQ(PathsWrittenMessage({true, false}), MsgId::StraightPathWritten);
  EXPECT_EQ(PathsWrittenMessage({false, true}), MsgId::DncPathWritten);
  EXPECT_EQ(PathsWrittenMessage({true, true}), MsgId::BothPathsWritten);
  EXPECT_EQ(PathsWrittenMessage({}), std::nullopt);
  // The both-files message names the two files, then a blank line and the completion text, all in
  // CP932.
  EXPECT_EQ(MessageText(MsgId::BothPathsWritten), cp932::FromUtf8("ｽﾄﾚｰﾄﾊﾟｽ.DNC , DNCﾊﾟｽ.DNC\r\n\r\n 出力完了！"));
}

}  // namespace
}  // namespace osmet
