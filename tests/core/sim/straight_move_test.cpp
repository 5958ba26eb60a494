/*
 * Checks the straight-move step through the MotionTest fixture: a test sets up a block with Block
 * and Feed, calls Move, and then inspects the MoveResult, the path store, the current record, the
 * recording drawing and the run totals. The cases cover the length and time added per feed mode,
 * rapids and G53, moves below the tolerance, colours, cycle lists, constant surface speed, refused
 * moves and how a refusal is shown.
 */
#include "sim/straight_move.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <optional>

#include "base/cp932.h"
#include "motion_fixture.h"
#include "support/fake_ui.h"

namespace osmet::test {
namespace {

// One row: the modal setting (motion code, one-shot G, feed mode), F, S, the rapid rate, the move,
// and the totals it must add.
struct TotalsCase {
  const char* name;
  bool lathe;
  std::int32_t motion;
  std::int32_t oneShotG;
  std::int32_t feedMode;
  Real f;
  Real s;
  Real rapidRate;
  Vec3 from;
  Vec3 to;
  Real cuttingLength;
  Real cuttingTime;
  Real rapidLength;
  Real rapidTime;
};

TEST_F(MotionTest, StraightMovesAddLengthAndTimeToTheRunTotals) {
  // Worked rows: G94 F100 over the 60-80-100 triangle gives 100/100 = 1; G95 gives 0.1 x 1000 =
  // 100 per minute; S0 or F0 count the length with no time; a rapid of 100 at 5000 takes 0.02. On
  // the lathe, X 100 to 50 is a radius change of 25, so G99 0.25 x 100 gives 1 and G98 at 50 gives
  // 0.5.
  const TotalsCase cases[] = {
      {"G94 G01 F100", false, 1, -1, 94, 100, 0, 5000, {0, 0, 0}, {60, 80, 0}, 100, 1, 0, 0},
      {"G95 G01 F0.1 S1000", false, 1, -1, 95, 0.1L, 1000, 5000, {0, 0, 0}, {0, 0, -100}, 100, 1, 0, 0},
      {"G95 with S0", false, 1, -1, 95, 0.1L, 0, 5000, {0, 0, 0}, {100, 0, 0}, 100, 0, 0, 0},
      {"G01 F0", false, 1, -1, 94, 0, 1000, 5000, {0, 0, 0}, {100, 0, 0}, 100, 0, 0, 0},
      {"G00 with G0_F 5000", false, 0, -1, 94, 100, 0, 5000, {0, 0, 0}, {0, 100, 0}, 0, 0, 100, 0.02L},
      {"G00 without G0_F", false, 0, -1, 94, 100, 0, 0, {0, 0, 0}, {0, 100, 0}, 0, 0, 100, 0},
      {"G53 under G01 is a rapid", false, 1, 53, 94, 100, 0, 5000, {0, 0, 0}, {100, 0, 0}, 0, 0, 100, 0.02L},
      {"lathe G99: X is a diameter", true, 1, -1, 99, 0.25L, 100, 5000, {100, 0, 0}, {50, 0, 0}, 25, 1, 0, 0},
      {"lathe G98 feed per minute", true, 1, -1, 98, 50, 100, 5000, {100, 0, 0}, {50, 0, 0}, 25, 0.5L, 0, 0},
      {"lathe G00 halves X too", true, 0, -1, 99, 0, 0, 5000, {100, 0, 0}, {50, 0, 0}, 0, 0, 25, 0.005L},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Totals are cleared for each case so that earlier rows do not add up.
    state.Totals = {};
    // Clearing MillingMode selects the lathe, where X is read as a diameter.
    fields.MillingMode = !c.lathe;
    state.ModalRecord[kOneShotG] = c.oneShotG;
    state.ModalRecord[kFeedModeGroup] = c.feedMode;
    settings.RapidRate = c.rapidRate;
    Block(c.motion, c.from, c.to);
    Feed(c.f, c.s);
    ASSERT_TRUE(Move().Done);
    EXPECT_NEAR(state.Totals.CuttingLength, c.cuttingLength, 1e-15L);
    EXPECT_NEAR(state.Totals.CuttingTime, c.cuttingTime, 1e-15L);
    EXPECT_NEAR(state.Totals.RapidLength, c.rapidLength, 1e-15L);
    EXPECT_NEAR(state.Totals.RapidTime, c.rapidTime, 1e-15L);
    EXPECT_EQ(state.Totals.OtherLength, 0);
  }
}

TEST_F(MotionTest, ACuttingMoveIsRecordedDrawnSolidAndTakenIntoTheExtents) {
  Block(1, {1, 2, 3}, {10, 20, -5});
  Feed(100);
  ASSERT_TRUE(Move().Done);
  ASSERT_EQ(store.Count(), 1u);
  PathStoreReader reader(store);
  PathRecord record;
  ASSERT_TRUE(reader.Next(record));
  PathRecord expected;
  expected.Kind = 1;
  expected.Plane = 17;
  expected.X = 10;
  expected.Y = 20;
  expected.Z = -5;
  expected.Colour = kCutColour;
  EXPECT_EQ(record, expected);
  // The current record must match what was stored.
  EXPECT_EQ(current, expected);
  ASSERT_EQ(drawing.lines.size(), 1u);
  EXPECT_EQ(drawing.lines[0].to, (Vec3{10, 20, -5}));
  EXPECT_TRUE(drawing.lines[0].withMark);
  EXPECT_EQ(drawing.lines[0].colour, kCutColour);
  EXPECT_EQ(drawing.lines[0].style, MoveLineStyle::Solid);
  // The end point is taken in first, then the start point.
  EXPECT_EQ(drawing.extents, (std::vector<Vec3>{{10, 20, -5}, {1, 2, 3}}));
}

// The view point is the machine point less the G92 shift and the view centre: 10 - 1 - 5 = 4, 20 -
// 5 = 15, 30 - 0 = 30.
TEST_F(MotionTest, RapidsAreDottedInTheRapidColourAndLeaveTheExtents) {
  drawing.viewCentre = {5, 5, 0};
  state.G92Shift = {1, 0, 0};
  Block(0, {0, 0, 0}, {10, 20, 30});
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(current.Kind, 0);
  EXPECT_EQ(current.Colour, kRapidColour);
  EXPECT_EQ(current.X, 10);  // machine coordinates
  ASSERT_EQ(drawing.lines.size(), 1u);
  EXPECT_EQ(drawing.lines[0].to, (Vec3{4, 15, 30}));  // view coordinates
  EXPECT_EQ(drawing.lines[0].style, MoveLineStyle::Dotted);
  // A rapid adds nothing to the extents.
  EXPECT_TRUE(drawing.extents.empty());
}

// A one-shot 53 overrides the block's motion 1 in kind, colour and style.
TEST_F(MotionTest, G53IsRecordedAsARapid) {
  state.ModalRecord[kOneShotG] = 53;
  Block(1, {0, 0, 0}, {0, 0, 100});
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(current.Kind, 0);
  EXPECT_EQ(current.Colour, kRapidColour);
  EXPECT_EQ(drawing.lines.at(0).style, MoveLineStyle::Dotted);
}

// The move still counts as a store record; only the LineTo is skipped.
TEST_F(MotionTest, AMoveShorterThanTheDecimalToleranceIsRecordedButNotDrawn) {
  Block(1, {0, 0, 0}, {0.0009L, 0, 0});
  Feed(100);
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_TRUE(drawing.lines.empty());
}

// Gray is used only when the program letter is L and M91 is in the block.
TEST_F(MotionTest, M91BlocksOfLProgramsCutInGray) {
  struct Case {
    char letter;
    bool m91;
    Colour colour;
  };
  const Case cases[] = {{'L', true, 0x00808080}, {'O', true, kCutColour}, {'L', false, kCutColour}};
  for (const Case& c : cases) {
    settings.ProgramLetter = c.letter;
    state.LetterVacant[Letter('M')] = !c.m91;
    state.LetterValues[Letter('M')] = c.m91 ? 91 : 0;
    Block(1, {0, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(Move().Done);
    EXPECT_EQ(current.Colour, c.colour) << c.letter << c.m91;
  }
}

// With the cycle value 7 the move is drawn but not stored; with 5 it is stored.
TEST_F(MotionTest, EarlyMovesOfACycleListAreDrawnButNotStored) {
  cycle = {true, 7};
  Block(1, {0, 0, 0}, {0, 0, -10});
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_EQ(drawing.lines.size(), 1u);
  cycle = {true, 5};
  Block(0, {0, 0, -10}, {0, 0, 0});
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(store.Count(), 1u);
}

// Under G96 the spindle follows the mean diameter (100 + 50) / 2 = 75, giving about 424.4 rpm, so
// the 25 of radius at 0.2 per revolution takes about 0.2945. The S left behind follows the end
// diameter 50, about 636.6 rpm.
TEST_F(MotionTest, ConstantSurfaceSpeedFollowsTheDiameter) {
  UseLathe();
  state.ModalRecord[kSurfaceSpeedGroup] = 96;
  fields.SurfaceSpeed = 100000;  // S100 under G96
  fields.MaxSpindle = 3000;
  Block(1, {100, 0, 0}, {50, 0, 0});
  Feed(0.2L, 0);
  ASSERT_TRUE(Move().Done);
  const Real atMean = 100000 / std::numbers::pi_v<Real> / 75;
  const Real atEnd = 100000 / std::numbers::pi_v<Real> / 50;
  EXPECT_NEAR(state.Totals.CuttingTime, 25 / (0.2L * atMean), 1e-15L);
  EXPECT_NEAR(state.ModalRecord[kWordS], atEnd, 1e-12L);

  // At diameter 0 the spindle speed is held at MaxSpindle.
  Block(0, {50, 0, 0}, {0, 0, 0});  // at the axis: the ceiling
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(state.ModalRecord[kWordS], 3000);
}

// setUp prepares the refused block; an empty message means the move is refused silently.
struct RefusalCase {
  const char* name;
  std::function<void(MotionTest&)> setUp;
  std::optional<MsgId> message;
};

// A refused move must leave the store, the current record, the drawing and the totals as they
// were.
TEST_F(MotionTest, RefusedStraightMovesChangeNothing) {
  const RefusalCase cases[] = {
      {"X beyond the command limit",
       [](MotionTest& t) {
         t.Block(1, {0, 0, 0}, {1000000, 0, 0});
       },
       MsgId::CommandValueOver},
      {"Z beyond the command limit",
       [](MotionTest& t) {
         t.Block(0, {0, 0, 0}, {0, 0, -999999.9991L});
       },
       MsgId::CommandValueOver},
      {"arc words without Corner",
       [](MotionTest& t) {
         t.Block(1, {0, 0, 0}, {10, 0, 0});
         t.fields.ArcWordsSeen = true;
       },
       std::nullopt},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp(*this);
    Feed(100);
    const MoveResult result = Move();
    EXPECT_FALSE(result.Done);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(current, PathRecord{});
    EXPECT_TRUE(drawing.DrewNothing());
    EXPECT_EQ(state.Totals.CuttingLength + state.Totals.RapidLength, 0);
  }
}

// The second Move replays the same block, so two records end up in the store.
TEST_F(MotionTest, ArcWordsPassWithCornerOrACompensationCommand) {
  Block(1, {0, 0, 0}, {10, 0, 0});
  fields.ArcWordsSeen = true;
  fields.CompCommanded = true;
  EXPECT_TRUE(Move().Done);
  fields.CompCommanded = false;
  settings.Corner = true;
  EXPECT_TRUE(Move().Done);
  EXPECT_EQ(store.Count(), 2u);
}

// A refusal with a message is shown once as a warning with an OK button, its text converted to
// CP932.
TEST_F(MotionTest, TheCallerShowsTheRefusal) {
  Block(1, {0, 0, 0}, {1000000, 0, 0});
  FakeUi ui;
  ShowMoveMessage(ui, Move());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(ui.shown[0].text, cp932::FromUtf8("指令値オーバー"));

  // That refusal carries no message, so ShowMoveMessage adds nothing.
  fields.ArcWordsSeen = true;  // refused silently: nothing shown
  Block(1, {0, 0, 0}, {10, 0, 0});
  ShowMoveMessage(ui, Move());
  EXPECT_EQ(ui.shown.size(), 1u);
}

// The bound of 999999.999 is inclusive on both signs, and NaN or infinity fails it.
TEST(CommandValueLimit, HoldsUpTo999999point999) {
  EXPECT_TRUE(WithinCommandValueLimit(999999.999L));
  EXPECT_TRUE(WithinCommandValueLimit(-999999.999L));
  EXPECT_FALSE(WithinCommandValueLimit(999999.9991L));
  EXPECT_FALSE(WithinCommandValueLimit(std::numeric_limits<Real>::quiet_NaN()));
  EXPECT_FALSE(WithinCommandValueLimit(-std::numeric_limits<Real>::infinity()));
}

}  // namespace
}  // namespace osmet::test
