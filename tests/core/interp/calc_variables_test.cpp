// Reading and assigning variables: the number map, the tool offset layouts
// and the side effects of assignments.

#include <optional>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "interp/tool_offset_variables.h"

namespace osmet::test {
namespace {

using CalcVariableTest = CalcFixture;

TEST_F(CalcVariableTest, ReadsLocalsOfTheCurrentMacroLevel) {
  state.LocalVariables[0][0] = {1, false, true};
  state.LocalVariables[2][0] = {3, false, true};
  state.MacroLevel = 2;
  EXPECT_EQ(Outcome("#1"), "3.");
  state.MacroLevel = 0;
  EXPECT_EQ(Outcome("#1"), "1.");
  EXPECT_EQ(Outcome("#[0.6]"), "1.");  // variable numbers are rounded
  EXPECT_EQ(Outcome("#1.4"), "1.");
}

TEST_F(CalcVariableTest, ReadsCommonsAndSystemVariables) {
  store.SetCommonVariable(199, 2.5L, false);
  store.SetCommonVariable(999, 7, false);
  state.Flags.DisplaySuppressed = true;
  state.CurrentSnapshot()[kPlaneGroup] = 18;
  state.ModalRecord[kPlaneGroup] = 19;
  state.ModalRecord[kWordF] = 1000;
  state.EndPosMachine = {110.00049L, 0, 0};
  state.WorkOffset = {100, 0, 0};
  store.SetWorkOffsetValue(1, 0, 12.5L);

  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#199", "2.5"},    {"#999", "7."},   {"#3003", "1."},   {"#4002", "18."}, {"#4202", "19."},
      {"#4309", "1000."}, {"#5001", "10."}, {"#5221", "12.5"}, {"#5004", "0."},  {"#[5000+1]", "10."},
  };
  for (const auto& [expression, outcome] : cases) EXPECT_EQ(Outcome(expression), outcome) << expression;
}

TEST_F(CalcVariableTest, UnsupportedNumbers) {
  for (const char* expression : {"#34", "#99", "#200", "#1001", "#2000", "#3000", "#3006", "#5007", "#14000", "#[-1]",
                                 "#[2147483648]", "#99999999999"}) {
    EXPECT_EQ(Outcome(expression), "UnsupportedVariable") << expression;
  }
  EXPECT_EQ(MessageText(MsgId::UnsupportedVariable), Sjis("未サポートの変数です！"));
}

TEST_F(CalcVariableTest, ReadVariableOfAnUnsupportedNumber) {
  EXPECT_EQ(calc.ReadVariable(1001, 1), std::nullopt);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));

  EXPECT_EQ(calc.ReadVariable(1001, 0), std::nullopt);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].id, MsgId::UnsupportedVariable);
  EXPECT_TRUE(state.ProgramControlIs(kControlError));
}

// The tool offset variables under every layout: record and slot, or none.
struct ToolOffsetCase {
  bool milling;
  int g10Type;
  bool macro16M;
  std::int32_t number;
  std::optional<std::pair<std::size_t, std::size_t>> recordSlot;
};

constexpr auto kNone = std::nullopt;
using RS = std::pair<std::size_t, std::size_t>;

const std::vector<ToolOffsetCase> kToolOffsetCases = {
    // Milling, G10Type 0
    {true, 0, false, 2001, RS{1, 0}},
    {true, 0, false, 2200, RS{200, 0}},
    {true, 0, false, 2201, kNone},
    {true, 0, false, 2401, kNone},
    {true, 0, false, 2601, kNone},
    {true, 0, false, 10001, RS{1, 0}},
    {true, 0, false, 10999, RS{999, 0}},
    {true, 0, false, 11001, kNone},
    {true, 0, true, 2001, RS{1, 1}},
    {true, 0, true, 2201, kNone},
    {true, 0, true, 10005, RS{5, 1}},
    // Milling, G10Type 1
    {true, 1, false, 2001, RS{1, 0}},
    {true, 1, false, 2201, RS{1, 2}},
    {true, 1, false, 2400, RS{200, 2}},
    {true, 1, false, 2401, kNone},
    {true, 1, false, 2601, kNone},
    {true, 1, true, 2001, RS{1, 1}},
    {true, 1, true, 2201, RS{1, 3}},
    {true, 1, false, 11001, RS{1, 2}},
    {true, 1, false, 12001, kNone},
    // Milling, G10Type 2
    {true, 2, false, 2001, RS{1, 0}},
    {true, 2, false, 2201, RS{1, 1}},
    {true, 2, false, 2401, RS{1, 2}},
    {true, 2, false, 2601, RS{1, 3}},
    {true, 2, false, 2800, RS{200, 3}},
    {true, 2, false, 2801, kNone},
    {true, 2, true, 2001, RS{1, 1}},
    {true, 2, true, 2201, RS{1, 0}},
    {true, 2, true, 2401, RS{1, 3}},
    {true, 2, true, 2601, RS{1, 2}},
    {true, 2, false, 12001, RS{1, 2}},
    {true, 2, false, 13999, RS{999, 3}},
    {true, 2, true, 13001, RS{1, 2}},
    {true, 2, false, 2000, kNone},
    {true, 2, false, 10000, kNone},
    // Other G10Type values count as 0
    {true, 5, false, 2201, kNone},
    {true, -1, false, 2001, RS{1, 0}},
    // Lathe: the same for every type
    {false, 0, false, 2001, RS{1, 0}},
    {false, 2, true, 2001, RS{1, 0}},
    {false, 0, false, 2099, RS{99, 0}},
    {false, 0, false, 2100, RS{0, 1}},
    {false, 1, false, 2150, RS{50, 1}},
    {false, 2, true, 2200, RS{100, 1}},
    {false, 0, false, 2201, RS{1, 2}},
    {false, 2, false, 2299, RS{99, 2}},
    {false, 0, false, 2300, RS{0, 3}},
    {false, 2, true, 2400, RS{100, 3}},
    {false, 2, false, 2401, kNone},
    {false, 2, false, 2601, kNone},
    {false, 0, false, 10001, RS{1, 0}},
    {false, 0, false, 11001, RS{1, 1}},
    {false, 2, false, 12001, RS{1, 2}},
    {false, 2, true, 13999, RS{999, 3}},
};

TEST(ToolOffsetVariables, MapByLayout) {
  for (const ToolOffsetCase& c : kToolOffsetCases) {
    const auto found = FindToolOffsetVariable(c.number, {c.milling, c.g10Type, c.macro16M});
    const auto recordSlot = found ? std::optional<RS>(RS{found->record, found->slot}) : std::nullopt;
    EXPECT_EQ(recordSlot, c.recordSlot) << (c.milling ? "milling" : "lathe") << " type " << c.g10Type
                                        << (c.macro16M ? " 16M #" : " #") << c.number;
  }
}

// The calculator reads and writes the slot of the map, and refuses the
// numbers the layout does not have.
TEST_F(CalcVariableTest, ToolOffsetsThroughTheCalculator) {
  for (const ToolOffsetCase& c : kToolOffsetCases) {
    fields.MillingMode = c.milling;
    options.SetG10Type(c.g10Type);
    options.SetMacroType(c.macro16M ? 1 : 0);
    const std::string expression = "#" + std::to_string(c.number);
    const std::string where = expression + (c.milling ? " milling" : " lathe") + " type " + std::to_string(c.g10Type);
    if (!c.recordSlot) {
      EXPECT_EQ(Outcome(expression), "UnsupportedVariable") << where;
      EXPECT_FALSE(calc.Assign(c.number, 0, 1)) << where;
      EXPECT_EQ(host.errors.back().id, MsgId::AssignTargetInvalid) << where;
      continue;
    }
    const auto [record, slot] = *c.recordSlot;
    store.SetToolOffset(record, slot, 1.25L);
    EXPECT_EQ(Outcome(expression), "1.25") << where;
    EXPECT_TRUE(calc.Assign(c.number, 0, 2.5L)) << where;
    EXPECT_EQ(store.ToolOffset(record, slot), 2.5L) << where;
  }
}

TEST_F(CalcVariableTest, AssignsLocalsAndCommons) {
  state.MacroLevel = 1;
  EXPECT_TRUE(calc.Assign(33, 0, 4.5L));
  EXPECT_EQ(state.LocalVariables[1][32].value, 4.5L);
  EXPECT_FALSE(state.LocalVariables[1][32].vacant);
  EXPECT_TRUE(state.LocalVariables[1][32].hasPoint);
  EXPECT_TRUE(calc.Assign(100, 0, 1));
  EXPECT_TRUE(calc.Assign(999, 0, 2));
  EXPECT_EQ(store.CommonVariable(999).value, 2);
  EXPECT_EQ(host.monitorLines, (std::vector<std::int32_t>{33, 100, 999}));
}

// Numbers that cannot be written end the block with "変数代入式の左辺が異常です！".
TEST_F(CalcVariableTest, RefusedAssignmentTargets) {
  for (const std::int32_t number : {0, 34, 1001, 3005, 3007, 4001, 4201, 5001, 5021, 5041, 5207, 5341, -1}) {
    state.SetProgramControlCode(kControlNone);
    host.errors.clear();
    EXPECT_FALSE(calc.Assign(number, 0, 1)) << number;
    ASSERT_EQ(host.errors.size(), 1u) << number;
    EXPECT_EQ(host.errors[0].id, MsgId::AssignTargetInvalid);
    EXPECT_TRUE(state.ProgramControlIs(kControlError)) << number;
  }
  EXPECT_EQ(MessageText(MsgId::AssignTargetInvalid), Sjis("変数代入式の左辺が異常です！"));

  host.errors.clear();
  state.SetProgramControlCode(kControlNone);
  EXPECT_FALSE(calc.Assign(1001, 1, 1));
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));
}

TEST_F(CalcVariableTest, InertControlVariables) {
  for (const std::int32_t number : {3001, 3002, 3004}) EXPECT_TRUE(calc.Assign(number, 0, 5)) << number;
  EXPECT_TRUE(host.errors.empty());
}

struct AlarmCase {
  Real value;
  std::optional<std::string> alarmText;  // UTF-8; nullopt: no effect
};

// #3000 = n with n rounded (halves to even) in 0..999 stops with the macro
// alarm; other values have no effect.
TEST_F(CalcVariableTest, MacroAlarm) {
  const std::vector<AlarmCase> cases = {
      {12, "ﾏｸﾛｱﾗｰﾑ NO.12"}, {12.4L, "ﾏｸﾛｱﾗｰﾑ NO.12"}, {12.5L, "ﾏｸﾛｱﾗｰﾑ NO.12"}, {13.5L, "ﾏｸﾛｱﾗｰﾑ NO.14"},
      {0, "ﾏｸﾛｱﾗｰﾑ NO.0"},   {999, "ﾏｸﾛｱﾗｰﾑ NO.999"},  {-0.4L, "ﾏｸﾛｱﾗｰﾑ NO.0"},  {999.6L, std::nullopt},
      {1200, std::nullopt},  {-1, std::nullopt},       {1e20L, std::nullopt},
  };
  for (const AlarmCase& c : cases) {
    state.SetProgramControlCode(kControlNone);
    host.errors.clear();
    const bool accepted = calc.Assign(3000, 0, c.value);
    if (!c.alarmText) {
      EXPECT_TRUE(accepted) << static_cast<double>(c.value);
      EXPECT_TRUE(host.errors.empty());
      continue;
    }
    EXPECT_FALSE(accepted);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].id, MsgId::MacroAlarm);
    EXPECT_EQ(host.errors[0].textSjis, Sjis(*c.alarmText));
    EXPECT_TRUE(state.ProgramControlIs(kControlError));
  }

  host.errors.clear();
  state.SetProgramControlCode(kControlNone);
  EXPECT_FALSE(calc.Assign(3000, 1, 12));  // silent mode: refused, nothing shown
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));
}

TEST_F(CalcVariableTest, StopByTheMacro) {
  EXPECT_TRUE(calc.Assign(3006, 0, 0));
  EXPECT_TRUE(calc.Assign(3006, 0, 2));
  EXPECT_TRUE(host.errors.empty());

  EXPECT_FALSE(calc.Assign(3006, 0, 1));
  EXPECT_TRUE(state.ProgramControlIs(kControlMacroStop));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].textSjis, Sjis("ﾏｸﾛにより停止しました！"));

  // An error already recorded for the block stays.
  state.SetProgramControlCode(kControlError);
  EXPECT_FALSE(calc.Assign(3006, 0, 1));
  EXPECT_TRUE(state.ProgramControlIs(kControlError));
}

TEST_F(CalcVariableTest, DisplaySuppression) {
  const struct {
    Real value;
    std::int32_t program;
    bool libSkip;
    bool suppressed;
  } cases[] = {
      {1, 1, false, true},   {3, 1, false, true},    {2, 1, false, false},    {0, 1, false, false},
      {0, 8000, true, true}, {0, 7999, true, false}, {0, 8000, false, false}, {1.2L, 1, false, true},
  };
  for (const auto& c : cases) {
    host.programNumber = c.program;
    options.SetLib_Skip(c.libSkip);
    EXPECT_TRUE(calc.Assign(3003, 0, c.value));
    EXPECT_EQ(state.Flags.DisplaySuppressed, c.suppressed)
        << static_cast<double>(c.value) << " O" << c.program << (c.libSkip ? " Lib_Skip" : "");
    EXPECT_EQ(Outcome("#3003"), c.suppressed ? "1." : "0.");
  }
}

// #5201 + 20p .. #5203 + 20p write work offset system p; the work offset in
// force follows when p is the system in force or the common system 0.
TEST_F(CalcVariableTest, WorkOffsets) {
  state.WorkCoordIndex = 2;
  store.SetWorkOffsetValue(0, 0, 1);
  store.SetWorkOffsetValue(2, 0, 20);
  state.WorkOffset = {21, 0, 0};

  EXPECT_TRUE(calc.Assign(5241, 0, 30));  // system 2 X, in force
  EXPECT_EQ(store.WorkOffsetValue(2, 0), 30);
  EXPECT_EQ(state.WorkOffset.x, 31);

  EXPECT_TRUE(calc.Assign(5201, 0, 5));  // common X
  EXPECT_EQ(state.WorkOffset.x, 35);

  EXPECT_TRUE(calc.Assign(5223, 0, 7));  // system 1 Z, not in force
  EXPECT_EQ(store.WorkOffsetValue(1, 2), 7);
  EXPECT_EQ(state.WorkOffset.z, 0);

  EXPECT_TRUE(calc.Assign(5322, 0, 9));  // system 6 Y
  EXPECT_EQ(store.WorkOffsetValue(6, 1), 9);

  EXPECT_TRUE(calc.Assign(5244, 0, 9));  // values 4..6 are accepted without effect
  EXPECT_EQ(store.WorkOffsetValue(2, 3), 0);
  EXPECT_EQ(Outcome("#5241"), "30.");

  // Lathe: #5202 is Z, #5203 nothing.
  fields.MillingMode = false;
  EXPECT_TRUE(calc.Assign(5242, 0, 4));
  EXPECT_EQ(store.WorkOffsetValue(2, 2), 4);
  EXPECT_EQ(state.WorkOffset.z, 4);
  EXPECT_TRUE(calc.Assign(5243, 0, 8));
  EXPECT_EQ(store.WorkOffsetValue(2, 1), 0);
  EXPECT_TRUE(host.errors.empty());
}

struct G10Case {
  bool milling;
  int g10Type;
  std::int32_t number;
  Real oldValue;
  Real value;
  int stpMode;
  bool g91;
  std::string line;
};

TEST_F(CalcVariableTest, ToolOffsetChangesAreRepeatedAsG10Lines) {
  const std::vector<G10Case> cases = {
      {true, 0, 2001, 0, 1.5L, 1, false, "G10P1R1.5"},       {true, 0, 2017, 0, 10, 1, false, "G10P17R10."},
      {true, 1, 2201, 0, 1.5L, 1, false, "G10L11P1R1.5"},    {true, 2, 2205, 0, -0.25L, 1, false, "G10L11P5R-0.25"},
      {true, 2, 2401, 0, 1.5L, 1, false, "G10L12P1R1.5"},    {true, 2, 2601, 0, 1.5L, 1, false, "G10L13P1R1.5"},
      {true, 2, 10005, 0, 1.5L, 1, false, "G10P5R1.5"},      {true, 2, 13005, 0, 1.5L, 1, false, "G10L13P5R1.5"},
      {true, 0, 2001, 1, 1.5L, 2, false, "G10P1R0.5"},  // incremental output
      {true, 0, 2001, 1, 1.5L, 0, true, "G10P1R0.5"},   // follows G91
      {true, 0, 2001, 1, 1.5L, 0, false, "G10P1R1.5"},  // follows G90
      {true, 0, 2001, 1, 1.5L, 1, true, "G10P1R1.5"},   // absolute output
      {true, 0, 2001, 0, 1.23456L, 1, false, "G10P1R1.235"}, {false, 0, 2001, 0, 1.5L, 1, false, "G10P1X1.5"},
      {false, 0, 2100, 0, 1.5L, 1, false, "G10P0Z1.5"},      {false, 0, 2112, 0, 1.5L, 1, false, "G10P12Z1.5"},
      {false, 0, 2201, 0, 0.4L, 1, false, "G10P1R0.4"},      {false, 0, 2301, 0, 2.5L, 1, false, "G10P1Q2"},
      {false, 0, 2301, 0, 3.5L, 1, false, "G10P1Q4"},        {false, 0, 11003, 0, 1.5L, 1, false, "G10P3Z1.5"},
  };
  options.SetStpG10(true);
  options.SetDncG10(true);
  host.activeOutputs = {true, true};
  fields.Decimals = 3;
  for (const G10Case& c : cases) {
    fields.MillingMode = c.milling;
    options.SetG10Type(c.g10Type);
    options.SetStpMode(c.stpMode);
    state.ModalRecord[kDistanceGroup] = c.g91 ? 91 : 90;
    const auto variable = FindToolOffsetVariable(c.number, {c.milling, c.g10Type, false});
    ASSERT_TRUE(variable) << c.number;
    store.SetToolOffset(variable->record, variable->slot, c.oldValue);
    host.pathLines.clear();
    EXPECT_TRUE(calc.Assign(c.number, 0, c.value));
    ASSERT_EQ(host.pathLines.size(), 1u) << c.number;
    EXPECT_EQ(host.pathLines[0].text, c.line) << c.number;
  }
}

TEST_F(CalcVariableTest, G10LinesGoToTheOutputsThatTakeThem) {
  const struct {
    bool stpG10;
    bool dncG10;
    PathOutputTargets active;
    bool callSpecial;
    std::optional<PathOutputTargets> written;
  } cases[] = {
      {true, true, {true, true}, false, PathOutputTargets{true, true}},
      {true, true, {true, true}, true, PathOutputTargets{true, false}},
      {false, true, {true, true}, false, PathOutputTargets{false, true}},
      {true, false, {true, true}, false, PathOutputTargets{true, false}},
      {true, true, {false, true}, false, PathOutputTargets{false, true}},
      {true, true, {false, false}, false, std::nullopt},
      {false, true, {true, false}, false, std::nullopt},
      {true, true, {false, true}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    options.SetStpG10(c.stpG10);
    options.SetDncG10(c.dncG10);
    host.activeOutputs = c.active;
    state.CallSpecialFlag = c.callSpecial;
    host.pathLines.clear();
    EXPECT_TRUE(calc.Assign(2001, 0, 1));
    if (!c.written) {
      EXPECT_TRUE(host.pathLines.empty());
      continue;
    }
    ASSERT_EQ(host.pathLines.size(), 1u);
    EXPECT_EQ(host.pathLines[0].targets, *c.written);
  }

  // Only the executing mode writes path lines.
  options.SetStpG10(true);
  host.activeOutputs = {true, true};
  host.pathLines.clear();
  EXPECT_TRUE(calc.Assign(2001, 1, 3));
  EXPECT_TRUE(host.pathLines.empty());
  EXPECT_EQ(store.ToolOffset(1, 0), 3);
}

}  // namespace
}  // namespace osmet::test
