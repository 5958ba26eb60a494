/*
 * Drives arc blocks through the MotionTest fixture and checks what Move leaves behind. That covers
 * the current PathRecord with its centre offsets, plane and helix slope, the running cutting
 * length and time, the lines and extents handed to the drawing, the records in the store and the
 * arc words left in the word tables. Each test builds a block with Block, sets the I, J, K and R
 * words with ArcWords and a feed, then calls Move. Refused arcs must show exactly one message and
 * leave the store, the current record, the drawing and the totals untouched. The last test pins
 * the exact text of messages that differ by a single plane number or axis letter.
 */
#include "sim/arc_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "base/cp932.h"
#include "base/messages.h"
#include "motion_fixture.h"
#include "support/fake_ui.h"

namespace osmet::test {
namespace {

// Pi at Real precision, so the expected arc lengths keep the precision the tight tolerances below
// ask for.
constexpr Real kPi = std::numbers::pi_v<Real>;

// R picks one of the two arcs through the start and end. A positive R takes the short quarter,
// 2π·10/4 ≈ 15.708 long, and a negative R takes the three-quarter arc, ≈ 47.124. For G02 R10 the
// centre comes out at (10, 0), so I = 10 and J = 0; for G02 R-10 it is (0, 10).
TEST_F(MotionTest, RFormArcsFromTheOriginToX10Y10) {
  struct Case {
    std::int32_t motion;
    Real r;
    Real i;  // centre - start, the record's slots
    Real j;
    Real length;
  };
  const Case cases[] = {
      {2, 10, 10, 0, 15.70796327L},
      {2, -10, 0, 10, 47.12388980L},
      {3, 10, 0, 10, 15.70796327L},
      {3, -10, 10, 0, 47.12388980L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "G0" << c.motion << " R" << static_cast<double>(c.r));
    // Totals are cleared for each case so every length is the case's own; the store is not
    // cleared, which is why four records pile up by the end.
    state.Totals = {};
    Block(c.motion, {0, 0, 0}, {10, 10, 0});
    ArcWords(0, 0, 0, c.r);
    Feed(100);
    ASSERT_TRUE(Move().Done);
    EXPECT_EQ(current.Kind, c.motion);
    EXPECT_EQ(current.Plane, 17);
    EXPECT_NEAR(current.I, c.i, 1e-12L);
    EXPECT_NEAR(current.J, c.j, 1e-12L);
    EXPECT_EQ(current.K, 0);
    EXPECT_EQ(current.HelixSlope, 0);
    EXPECT_NEAR(state.Totals.CuttingLength, c.length, 5e-9L);
    // Time is the length over the feed of 100, e.g. 15.70796327 / 100 ≈ 0.157.
    EXPECT_NEAR(state.Totals.CuttingTime, c.length / 100, 5e-11L);
    // The R word does not carry over to a later block.
    EXPECT_EQ(state.MotionWords[Letter('R')], 0);
    EXPECT_EQ(state.WordTable[Letter('R')], 0);
  }
  // One record per accepted arc, accumulated across the four cases.
  EXPECT_EQ(store.Count(), 4u);
}

TEST_F(MotionTest, AnArcIsDrawnFromItsVerticesWithTheMarkAtTheEnd) {
  drawing.scale = 100;  // 1,000 pixels: 360 steps
  // I10 puts the centre at (10, 0), so the G02 to (10, 10) is a quarter circle of radius 10.
  Block(2, {0, 0, 0}, {10, 10, 0});
  ArcWords(10, 0, 0, 0);
  ASSERT_TRUE(Move().Done);
  // The drawing is erased once for the whole arc, not once per segment.
  EXPECT_EQ(drawing.erasures, 1);
  ASSERT_EQ(drawing.lines.size(), 360u);
  // Every line but the last ends on a vertex of the circle, 10 from the centre (10, 0), and none
  // of them carries the mark.
  for (std::size_t i = 0; i + 1 < drawing.lines.size(); ++i) {
    EXPECT_FALSE(drawing.lines[i].withMark) << i;
    EXPECT_NEAR(std::hypot(drawing.lines[i].to.x - 10, drawing.lines[i].to.y), 10, 1e-12L) << i;
  }
  // The last line ends exactly on the programmed end point, not merely near it.
  EXPECT_EQ(drawing.lines.back().to, (Vec3{10, 10, 0}));
  EXPECT_TRUE(drawing.lines.back().withMark);
  EXPECT_EQ(drawing.lines.back().colour, kCutColour);
  EXPECT_EQ(drawing.lines.back().style, MoveLineStyle::Solid);
  // The start, then every vertex (machine coordinates).
  ASSERT_EQ(drawing.extents.size(), 361u);
  EXPECT_EQ(drawing.extents.front(), (Vec3{0, 0, 0}));
  EXPECT_EQ(drawing.extents.back(), (Vec3{10, 10, 0}));
  // The centre words are used up.
  EXPECT_EQ(state.MotionWords[Letter('I')], 0);
  EXPECT_EQ(state.WordTable[Letter('I')], 0);
}

TEST_F(MotionTest, AFullCircleByIHasSixtySegments) {
  Block(3, {0, 0, 0}, {0, 0, 0});
  ArcWords(10, 0, 0, 0);
  ASSERT_TRUE(Move().Done);
  EXPECT_EQ(drawing.lines.size(), 60u);
  EXPECT_NEAR(state.Totals.CuttingLength, 2 * kPi * 10, 1e-12L);
}

TEST_F(MotionTest, AHelicalArcNeedsTheOptionAndCountsItsHelicalLength) {
  // A Z move of -3 in a G17 arc makes it a helix, which is refused while settings.Helical is off.
  Block(2, {0, 0, 0}, {10, 10, -3});
  ArcWords(0, 0, 0, 10);
  const MoveResult refused = Move();
  EXPECT_FALSE(refused.Done);
  EXPECT_EQ(refused.Message, MsgId::HelixInG17WithoutOption);

  settings.Helical = true;
  // The R word is set again before the retry instead of relying on what the refused move left in
  // the word tables.
  ArcWords(0, 0, 0, 10);
  ASSERT_TRUE(Move().Done);
  // a is the plane length of the quarter arc, ≈ 15.708. The helical length adds the Z drop of 3 as
  // the other side of a right triangle, ≈ 15.99, and the slope is that drop per unit of arc, 3 / a
  // ≈ 0.191.
  const Real a = 2 * kPi * 10 / 4;
  EXPECT_NEAR(state.Totals.CuttingLength, std::sqrt(a * a + 9), 1e-12L);
  EXPECT_NEAR(current.HelixSlope, 3 / a, 1e-15L);
}

TEST_F(MotionTest, LatheArcsWorkOnTheRadius) {
  UseLathe();
  // G02 from X20 Z0 to X40 Z-10 with R10: in (Z, X) with X halved, from
  // (0, 10) to (-10, 20), the centre lies at Z0, X radius 20.
  Block(2, {20, 0, 0}, {40, 0, -10});
  ArcWords(0, 0, 0, 10);
  // A feed of 0.1 at 1000 makes the 100 per minute that the time check below divides by.
  Feed(0.1L, 1000);
  ASSERT_TRUE(Move().Done);
  // Lathe arcs are recorded in plane 18.
  EXPECT_EQ(current.Plane, 18);
  EXPECT_NEAR(current.I, 10, 1e-12L);  // a radius value
  EXPECT_NEAR(current.K, 0, 1e-12L);
  EXPECT_EQ(current.J, 0);
  EXPECT_EQ(current.X, 40);  // the end point stays a diameter
  // A quarter circle of radius 10, ≈ 15.708, measured on the radius rather than on the diameter.
  EXPECT_NEAR(state.Totals.CuttingLength, 2 * kPi * 10 / 4, 1e-12L);
  EXPECT_NEAR(state.Totals.CuttingTime, 2 * kPi * 10 / 4 / 100, 1e-12L);
  EXPECT_NEAR(drawing.extents.back().x, 40, 1e-12L);  // back in machine coordinates
}

TEST_F(MotionTest, ARadiusThatRoundsToZeroDoesNothing) {
  Block(2, {0, 0, 0}, {0.0002L, 0, 0});
  ArcWords(0.0001L, 0, 0, 0);
  Feed(100);
  // The tiny arc still reports Done, yet it stores, draws and totals nothing.
  EXPECT_TRUE(Move().Done);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(drawing.DrewNothing());
  EXPECT_EQ(state.Totals.CuttingLength, 0);
}

// One refusal case: a trace name, a set-up that builds the bad block on the fixture, and the
// message and kind that must be shown.
struct ArcRefusal {
  const char* name;
  std::function<void(MotionTest&)> setUp;
  MsgId message;
  MessageKind kind;
};

TEST_F(MotionTest, RefusedArcsRecordCountAndDrawNothing) {
  // A valid G02 R10 quarter arc from the origin to (10, 10); each case built on it spoils one
  // thing.
  const auto quarter = [](MotionTest& t) {
    t.Block(2, {0, 0, 0}, {10, 10, 0});
    t.ArcWords(0, 0, 0, 10);
  };
  const ArcRefusal cases[] = {
      {"compensation command in the block",
       [&](MotionTest& t) {
         quarter(t);
         t.fields.CompCommanded = true;
       },
       MsgId::ArcWithCutterCompensation, MessageKind::Warning},
      {"end beyond the command limit",
       [&](MotionTest& t) {
         quarter(t);
         // The end word is raised after Block, so only the Y value goes beyond the command limit.
         t.state.MotionWords[Letter('Y')] = 1000000;
       },
       MsgId::CommandValueOver, MessageKind::Warning},
      {"I beyond the command limit",
       [](MotionTest& t) {
         t.Block(2, {0, 0, 0}, {10, 10, 0});
         t.ArcWords(1000000, 0, 0, 0);
       },
       MsgId::CommandValueOver, MessageKind::Warning},
      {"R beyond the command limit",
       [](MotionTest& t) {
         t.Block(2, {0, 0, 0}, {10, 10, 0});
         t.ArcWords(0, 0, 0, -1000000);
       },
       MsgId::CommandValueOver, MessageKind::Warning},
      {"no arc words",
       [](MotionTest& t) {
         // No ArcWords at all, so neither R nor any centre word is present.
         t.Block(3, {0, 0, 0}, {10, 10, 0});
       },
       MsgId::ArcRadiusDataMissing, MessageKind::Warning},
      {"G18 with a Y move",
       [](MotionTest& t) {
         // G18 arcs lie in X and Z, so the Y move of 1 makes a helix that needs the option.
         t.state.ModalRecord[kPlaneGroup] = 18;
         t.Block(2, {0, 0, 0}, {10, 1, 10});
         t.ArcWords(0, 0, 0, 10);
       },
       MsgId::HelixInG18WithoutOption, MessageKind::Warning},
      {"G19 with an X move",
       [](MotionTest& t) {
         t.state.ModalRecord[kPlaneGroup] = 19;
         t.Block(2, {0, 0, 0}, {1, 10, 10});
         t.ArcWords(0, 0, 0, 10);
       },
       MsgId::HelixInG19WithoutOption, MessageKind::Warning},
      {"plane 20",
       [&](MotionTest& t) {
         quarter(t);
         // Plane 20 is none of 17, 18 or 19 and is reported as an error, unlike the warnings of
         // the other cases.
         t.state.ModalRecord[kPlaneGroup] = 20;
       },
       MsgId::ProgramBug, MessageKind::Error},
      {"R with I",
       [](MotionTest& t) {
         t.Block(2, {0, 0, 0}, {10, 10, 0});
         t.ArcWords(1, 0, 0, 10);
       },
       MsgId::ArcRWithCentreWords, MessageKind::Warning},
      {"full circle by R",
       [](MotionTest& t) {
         // The start equals the end, so R cannot fix a single circle.
         t.Block(2, {5, 5, 0}, {5, 5, 0});
         t.ArcWords(0, 0, 0, 10);
       },
       MsgId::FullCircleWithR, MessageKind::Warning},
      {"K in G17",
       [](MotionTest& t) {
         t.Block(2, {0, 0, 0}, {10, 10, 0});
         t.ArcWords(10, 0, 1, 0);
       },
       MsgId::NormalCentreWordInG17, MessageKind::Warning},
      {"J in G18",
       [](MotionTest& t) {
         t.state.ModalRecord[kPlaneGroup] = 18;
         t.Block(2, {0, 0, 0}, {10, 0, 10});
         t.ArcWords(0, 1, 10, 0);
       },
       MsgId::NormalCentreWordInG18, MessageKind::Warning},
      {"I in G19",
       [](MotionTest& t) {
         t.state.ModalRecord[kPlaneGroup] = 19;
         t.Block(2, {0, 0, 0}, {0, 10, 10});
         t.ArcWords(1, 10, 0, 0);
       },
       MsgId::NormalCentreWordInG19, MessageKind::Warning},
      {"R too short for the chord",
       [](MotionTest& t) {
         t.Block(2, {0, 0, 0}, {30, 0, 0});
         // The chord of 30 is longer than the diameter of 20, so no circle of radius 10 joins the
         // two ends.
         t.ArcWords(0, 0, 0, 10);
       },
       MsgId::ArcDoesNotConnect, MessageKind::Warning},
      {"end 0.003 off the circle",
       [](MotionTest& t) {
         // The end lies 10.003 from the centre (10, 0), and being 0.003 off the radius is already
         // enough to refuse the arc.
         t.Block(2, {0, 0, 0}, {10, 10.003L, 0});
         t.ArcWords(10, 0, 0, 0);
       },
       MsgId::ArcDoesNotConnect, MessageKind::Warning},
  };
  for (const ArcRefusal& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh state, the XY plane and empty run fields; set-ups that need
    // another plane override it.
    state = MachineState{};
    state.ModalRecord[kPlaneGroup] = 17;
    fields = RunFields{};
    c.setUp(*this);
    Feed(100);
    FakeUi ui;
    const MoveResult result = Move();
    // ShowMoveMessage passes the refusal's message to the fake UI, which must receive exactly one.
    ShowMoveMessage(ui, result);
    EXPECT_FALSE(result.Done);
    ASSERT_EQ(ui.shown.size(), 1u);
    // On a failure the message name is printed, to tell which message was shown instead.
    EXPECT_EQ(ui.shown[0].text, MessageText(c.message)) << MessageName(*result.Message);
    EXPECT_EQ(ui.shown[0].kind, c.kind);
    EXPECT_EQ(store.Count(), 0u);
    // current stays a default record, so a refused arc leaves no partial result.
    EXPECT_EQ(current, PathRecord{});
    EXPECT_TRUE(drawing.DrewNothing());
    EXPECT_EQ(state.Totals.CuttingLength, 0);
    EXPECT_EQ(state.Totals.CuttingTime, 0);
  }
}

// These texts differ only in a plane number or an axis letter. Each is compared with the CP932
// conversion of its UTF-8 text, since MessageText returns CP932.
TEST(MotionMessages, TextsThatLookAlikeAreExact) {
  struct Case {
    MsgId id;
    const char* utf8;
  };
  const Case cases[] = {
      {MsgId::HelixInG17WithoutOption, "Ｇ１７平面の円弧で、Ｚ軸の移動データがあります！"},
      {MsgId::HelixInG18WithoutOption, "Ｇ１８平面の円弧で、Ｙ軸の移動データがあります！"},
      {MsgId::HelixInG19WithoutOption, "Ｇ１９平面の円弧で、Ｘ軸の移動データがあります！"},
      {MsgId::NormalCentreWordInG17, "Ｇ１７平面の円弧で、Ｋの指令あります！"},
      {MsgId::NormalCentreWordInG18, "Ｇ１８平面の円弧で、Ｊの指令あります！"},
      {MsgId::NormalCentreWordInG19, "Ｇ１９平面の円弧で、Ｉの指令あります！"},
      {MsgId::ArcRWithCentreWords, "ＲとＩ，Ｊ，Ｋのデータが同時にあります！"},
      {MsgId::ArcRadiusDataMissing, "円弧半径データがありません！"},
      {MsgId::NoArcRadiusData, "Rデータがありません！"},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageText(c.id), cp932::FromUtf8(c.utf8)) << MessageName(c.id);
}

}  // namespace
}  // namespace osmet::test
