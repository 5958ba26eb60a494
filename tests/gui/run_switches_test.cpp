// The five switches of a run and the three drawing speeds in the window.

#include <filesystem>

#include "base/messages.h"
#include "gui/app/command_actions.h"
#include "run/path_output.h"
#include "run_window_fixture.h"

namespace osmet {
namespace {

using test::RunWindowTest;

// One row per run switch: its menu item, its popup item, a member pointer into RunSwitches read as
// `Switches().*runSwitch`, and the OptionsBlock setter for the value it starts with.
struct SwitchRow {
  const char* item;
  const char* popupItem;
  bool RunSwitches::*runSwitch;
  void (OptionsBlock::*setOption)(bool);
};

// The five rows that every switch test loops over.
const SwitchRow kSwitches[] = {
    {"Op_Stop", "PopOp_Stop", &RunSwitches::OpStop, &OptionsBlock::SetOP_Stop},
    {"Op_Skip", "PopOp_Skip", &RunSwitches::OpSkip, &OptionsBlock::SetOP_Skip},
    {"St_Path", "PopSt_Path", &RunSwitches::StPath, &OptionsBlock::SetST_Path},
    {"DNC_Path", "PopDNC_Path", &RunSwitches::DncPath, &OptionsBlock::SetDnc_Path},
    {"ResultMode", "PopResultMode", &RunSwitches::ResultMode, &OptionsBlock::SetResultMode},
};

const std::vector<std::string> kProgram = {"O0001", "G01X10.F100", "Y10.", "X0", "Y0", "M30"};

// Each switch starts off. Its menu item turns it on, its popup item turns it off again, and the
// menu item's check mark follows both.
TEST_F(RunWindowTest, EachSwitchTogglesFromItsItemAndFromThePopup) {
  Start(kProgram);
  for (const SwitchRow& row : kSwitches) {
    SCOPED_TRACE(row.item);
    ASSERT_FALSE(Controller().Switches().*row.runSwitch);
    ASSERT_TRUE(Window().Invoke(row.item));
    EXPECT_TRUE(Window().Commands().IsChecked(row.item));
    EXPECT_TRUE(Controller().Switches().*row.runSwitch);
    ASSERT_TRUE(Window().Commands().Invoke(row.popupItem));
    EXPECT_FALSE(Window().Commands().IsChecked(row.item));
    EXPECT_FALSE(Controller().Switches().*row.runSwitch);
  }
}

// With all five options set to true before the start, every switch starts on and its item starts
// checked.
TEST_F(RunWindowTest, SwitchesStartAsTheOptionsSay) {
  Start(kProgram, [](OptionsBlock& options) {
    // The parentheses are needed because `.*` binds more loosely than the call.
    for (const SwitchRow& row : kSwitches) (options.*row.setOption)(true);
  });
  for (const SwitchRow& row : kSwitches) {
    SCOPED_TRACE(row.item);
    EXPECT_TRUE(Window().Commands().IsChecked(row.item));
    EXPECT_TRUE(Controller().Switches().*row.runSwitch);
  }
}

// M01 is passed over while Op_Stop is off. With it on, the run ends as ProgramStop and the caret
// sits on row 3, the block after M01.
TEST_F(RunWindowTest, OptionalStopStopsAtM01OnlyWithItsSwitch) {
  Start({"O0001", "G01X10.F100", "M01", "X0", "M30"});
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);

  ASSERT_TRUE(Window().Invoke("Op_Stop"));
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::ProgramStop);
  EXPECT_EQ(Editor().Caret().row, 3u);
}

// St_Path enables StpSave but not DncSave. The run writes kStraightPathFileName into the
// document's folder and reports it. After the file is deleted, StpSave writes it again, and no DNC
// path file appears.
TEST_F(RunWindowTest, TheStraightPathIsWrittenBesideTheDocumentAtTheEndAndOnCommand) {
  Start(kProgram);
  EXPECT_FALSE(Window().Commands().IsEnabled("StpSave"));
  ASSERT_TRUE(Window().Invoke("St_Path"));
  EXPECT_TRUE(Window().Commands().IsEnabled("StpSave"));
  EXPECT_FALSE(Window().Commands().IsEnabled("DncSave"));
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown.back().text, MessageText(MsgId::StraightPathWritten));
  const std::string file = dir_.File(std::string(kStraightPathFileName));
  ASSERT_TRUE(std::filesystem::exists(file));
  // rfind from position 0 matches only at the start, so this checks that the file begins with "%",
  // CR LF and the program number.
  EXPECT_EQ(dir_.Read(std::string(kStraightPathFileName)).rfind("%\r\nO0001", 0), 0u);

  std::filesystem::remove(file);
  ASSERT_TRUE(Window().Invoke("StpSave"));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(dir_.File(std::string(kDncPathFileName))));
}

struct SpeedRow {
  const char* item;
  DrawSpeed speed;
  int interval;  // WaitMid and WaitLow as the test sets them
};

// For each paced speed, one block runs and then the wait timer is active with that option's
// interval. Esc stops both the timer and the run.
TEST_F(RunWindowTest, TheSpeedItemsPaceTheRunWithTheirIntervals) {
  Start(kProgram, [](OptionsBlock& options) {
    options.SetWaitMid(400);
    options.SetWaitLow(900);
  });
  for (const SpeedRow& row : {SpeedRow{"SpeedMid", DrawSpeed::Mid, 400}, SpeedRow{"SpeedLow", DrawSpeed::Low, 900}}) {
    SCOPED_TRACE(row.item);
    ASSERT_TRUE(Window().Invoke(row.item));
    EXPECT_EQ(Controller().Speed(), row.speed);
    Press(Qt::Key_F9);
    Press(Qt::Key_F5);
    // 50 ms is far shorter than either wait, so the run is still waiting after its first block.
    RunEventsFor(50);
    const QTimer& wait = Window().Run().View().WaitTimer();
    EXPECT_TRUE(wait.isActive());
    EXPECT_EQ(wait.interval(), row.interval);
    EXPECT_EQ(Editor().Caret().row, 1u);  // one block, then the wait
    Press(Qt::Key_Escape);
    EXPECT_FALSE(wait.isActive());
    EXPECT_FALSE(Window().Run().Going());
  }
}

TEST_F(RunWindowTest, HoldingTabRunsAPacedRunInOneMillisecondSteps) {
  // A minute between two blocks: only Tab gets this run to its end.
  Start(kProgram, [](OptionsBlock& options) { options.SetWaitMid(60000); });
  // The Tab press goes to the drawing before the run, and its release comes at the end, so no held
  // Tab is left behind for later tests.
  ASSERT_TRUE(Window().Invoke("SpeedMid"));
  QWidget* drawing = &Window().Drawing();
  test::SendKey(drawing, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  Press(Qt::Key_F9);
  Press(Qt::Key_F7);  // the run sees Tab held at its first display update
  Press(Qt::Key_F5);
  EXPECT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);
  test::SendKey(drawing, QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
}

// Opening the menu sets the speed checks from the controller and drops the SpeedHigh check set by
// hand. Line colour 1 is checked, as no other colour was chosen.
TEST_F(RunWindowTest, OpeningTheDrawMenuChecksTheSpeedInUse) {
  Start(kProgram);
  ASSERT_TRUE(Window().Invoke("SpeedLow"));
  Window().Commands().SetChecked("SpeedHigh", true);
  Q_EMIT Window().Commands().Menu("DrawMenu")->aboutToShow();
  EXPECT_TRUE(Window().Commands().IsChecked("SpeedLow"));
  EXPECT_TRUE(Window().Commands().IsChecked("LineColor1"));
}

}  // namespace
}  // namespace osmet
