/*
 * Checks StatusItemText, which turns one two-character item code into either the text of a status
 * panel or an instruction to leave the panel alone or stop the bar. The fixture fills a
 * MachineState in which the live modal record and the snapshot at index SubprogramDepth +
 * MacroLevel hold different values, so each case shows which of the two an item reads. Program
 * items read the display strings in kPrograms at ProgramIndex. Texts are compared as CP932 bytes,
 * so the expected labels are written in UTF-8 and converted with cp932::FromUtf8.
 */
#include "app/status_items.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/cp932.h"

namespace osmet {
namespace {

// Each entry is a letter, a colon, a number and an optional title. The last three cover a missing
// number, a lone sign and a number too large for an integer.
const std::vector<std::string> kPrograms = {"O:0001", "O:0012 (ABC)", cp932::FromUtf8("O:0013 (あいうえおかきくけこ)"),
                                            "O:",     "O:-",          "O:9876543210987 (X)"};

class StatusItemTest : public ::testing::Test {
 protected:
  StatusItemTest() {
    state_.ProgramIndex = 1;
    // The lengths sum to 121.75 for !0. Times are in minutes, and $0 adds cutting, rapid and
    // MachiningTime: 100 + 20 + 5.5 = 125.5 minutes, shown as 2:05:30.
    state_.Totals.CuttingLength = 100.5L;
    state_.Totals.RapidLength = 20.25L;
    state_.Totals.OtherLength = 1;
    state_.Totals.CuttingTime = 100;
    state_.Totals.RapidTime = 20;
    state_.MachiningTime = 5.5L;
    state_.ToolWord = {5, 3};
    // The work position is the machine end position minus the work offset, so Z gives 0.5 - 1 =
    // -0.5 and Y gives -20.
    state_.EndPosMachine = {110, -20, 0.5L};
    state_.WorkOffset = {100, 0, 1};
    // The X1 and Z1 items read this current machine position and put an M in front of the axis
    // letter.
    state_.CurPosMachine = {-5.25L, 0, 7};

    ModalValues& live = state_.ModalRecord;
    // G0 reads this value and shows it with its sign, as G-01.
    live[kOneShotG] = -1;
    live[kMotionGroup] = 1;
    live[kWorkCoordGroup] = 54;
    live[20] = 0;
    live[kWordA] = 45.5L;
    live[kWordB] = 0;
    live[kWordD] = 7;
    live[kWordH] = 12.5L;  // halves go to even: 12
    live[kWordF] = 1000;
    live[kWordM] = 3;
    live[kWordN] = 10;
    live[kWordS] = 1200;
    live[kWordT] = 7;

    // The snapshot of call depth 2 + 1 differs from the live record.
    state_.SubprogramDepth = 2;
    state_.MacroLevel = 1;
    // The index 2 + 1 = 3 picks this snapshot. Items with digit 1 and the lowercase g read it,
    // while those with digit 0 and the uppercase G read the live record.
    ModalValues& snapshot = state_.ModalSnapshots[3];
    snapshot[kMotionGroup] = 2;
    snapshot[20] = 69;
    snapshot[kWordA] = -1;
    snapshot[kWordF] = 12.5L;
    snapshot[kWordD] = 8;
    snapshot[kWordT] = 9;
    snapshot[kWordN] = 20;
  }

  // The code characters are passed as unsigned char, so bytes above 0x7F stay positive.
  StatusItemResult Item(const char code[2], int decimals = 3, char letter = 'O') const {
    return StatusItemText(static_cast<unsigned char>(code[0]), static_cast<unsigned char>(code[1]),
                          StatusItemInputs{state_, decimals, letter}, kPrograms);
  }

  // Reports any result other than SetText as a failure naming the code, and still returns its
  // text.
  std::string Text(const char code[2], int decimals = 3, char letter = 'O') const {
    const StatusItemResult result = Item(code, decimals, letter);
    EXPECT_EQ(result.action, StatusItemAction::SetText) << code;
    return result.text;
  }

  MachineState state_;
};

TEST_F(StatusItemTest, ItemTexts) {
  struct Case {
    const char* code;
    const char* utf8;
  };
  const Case cases[] = {
      {"!0", "加工距離 =  121.750"},
      {"!1", "切削距離 =  100.500"},
      {"!2", "早送距離 =   20.250"},
      {"!3", "その他距離 =    1.000"},
      {"$0", "加工時間 =  2:05:30"},
      {"$1", "切削時間 =  1:40:00"},
      {"$2", "早送時間 =  0:20:00"},
      {"$3", "その他時間 =  0:05:30"},
      {"A0", "A   45.500"},
      {"A1", "A   -1.000"},
      {"B0", "B    0.000"},
      {"D0", "D  7"},
      {"D1", "D  8"},
      {"H0", "H 12"},
      {"F0", "F   1000."},
      {"F1", "F    12.5"},
      {"G0", "G-01"},
      {"G1", "G01"},
      {"Ge", "G54"},
      {"Gk", "G00"},
      {"g1", "G02"},
      {"gk", "G69"},
      {"M0", "M  3"},
      {"N0", "N   10"},
      {"N1", "N   20"},
      {"S0", "S 1200"},
      {"T0", "T  7"},
      {"T1", "T  9"},
      {"T2", "T  5"},
      {"T3", "T  3"},
      {"X0", "X   10.000"},
      {"Y0", "Y  -20.000"},
      {"Z0", "Z   -0.500"},
      {"X1", "MX   -5.250"},
      {"Z1", "MZ    7.000"},
      {"O0", "O:0012"},
      {"O1", "(ABC)               "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Text(c.code), cp932::FromUtf8(c.utf8));
  }
}

TEST_F(StatusItemTest, TotalTimeIsShownInShiftJis) {
  // The expected bytes are written out, so this check does not go through FromUtf8.
  EXPECT_EQ(Text("$0"), "\x89\xC1\x8D\x48\x8E\x9E\x8A\xD4 =  2:05:30");
}

TEST_F(StatusItemTest, TimesRoundToWholeSecondsFirst) {
  struct Case {
    Real minutes;
    const char* field;
  };
  // Minutes are rounded to whole seconds before they are split. So 59.99999 minutes is 3599.9994
  // s, which rounds to 3600 and shows 1:00:00. The value 0.125 minutes is 7.5 s and goes to 8, the
  // even neighbour.
  const Case cases[] = {
      {125.5L, "  2:05:30"},
      {59.99999L, "  1:00:00"},  // never 60 seconds
      {0.0625L, "  0:00:04"},    // 3.75 s
      {0.125L, "  0:00:08"},     // 7.5 s: halves to even
      {0.375L, "  0:00:22"},     // 22.5 s
      {0, "  0:00:00"},
      {-1.5L, " -0:01:30"},
      {60000, "1000:00:00"},
      {1e12L, "***:**:**"},
      {std::numeric_limits<Real>::quiet_NaN(), "***:**:**"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The totals are cleared, so $0 holds only MachiningTime, the same value $3 shows.
    state_.Totals = {};
    state_.MachiningTime = c.minutes;
    EXPECT_EQ(Text("$3"), cp932::FromUtf8("その他時間 =") + c.field);
    EXPECT_EQ(Text("$0"), cp932::FromUtf8("加工時間 =") + c.field);
  }
}

TEST_F(StatusItemTest, ToolWordPartsAreFullIntegers) {
  // T2 and T3 show the two parts of ToolWord, each as a whole integer in a field at least three
  // characters wide.
  state_.ToolWord = {300, 3};
  EXPECT_EQ(Text("T2"), "T300");
  EXPECT_EQ(Text("T3"), "T  3");
  state_.ToolWord = {5, 1234};
  EXPECT_EQ(Text("T3"), "T1234");  // wider than the field: kept whole
}

TEST_F(StatusItemTest, WorkPositionIgnoresTheOffsetValue) {
  for (const Real offset : {0.0L, 100.0L, -37.125L}) {
    state_.WorkOffset.x = offset;
    state_.EndPosMachine.x = 10 + offset;
    EXPECT_EQ(Text("X0"), "X   10.000");
  }
}

TEST_F(StatusItemTest, DecimalsComeFromTheOption) {
  // A negative count acts as 0. For F with no decimals, 12.5 rounds half to even to 12 and the
  // point is dropped.
  EXPECT_EQ(Text("X0", 4), "X  10.0000");
  EXPECT_EQ(Text("X0", 0), "X       10");
  EXPECT_EQ(Text("X0", -2), "X       10");  // a negative count is taken as 0
  EXPECT_EQ(Text("F1", 0), "F      12");    // no decimals: no point either
  EXPECT_EQ(Text("F1", 1), "F    12.5");
  EXPECT_EQ(Text("F0", 1), "F   1000.");
}

TEST_F(StatusItemTest, IntegerFieldsOutOfRangeShowStars) {
  // Values beyond the int range, infinity and NaN fill the field with stars: D is 3 wide, S and N
  // are 5 wide and G is 2 wide. The int maximum still fits and is printed whole.
  state_.ModalRecord[kWordD] = 1e10L;
  state_.ModalRecord[kWordS] = -1e10L;
  state_.ModalRecord[kMotionGroup] = std::numeric_limits<Real>::infinity();
  state_.ModalRecord[kWordN] = std::numeric_limits<Real>::quiet_NaN();
  EXPECT_EQ(Text("D0"), "D***");
  EXPECT_EQ(Text("S0"), "S*****");
  EXPECT_EQ(Text("G1"), "G**");
  EXPECT_EQ(Text("N0"), "N*****");
  state_.ModalRecord[kWordD] = 2147483647.0L;
  EXPECT_EQ(Text("D0"), "D2147483647");
}

TEST_F(StatusItemTest, ProgramItemsReadTheDisplayEntry) {
  struct Case {
    std::int32_t index;
    char letter;
    const char* number;
    const char* title;  // UTF-8, before padding to 20 bytes
  };
  // The letter option replaces the O before the colon. The title is padded with spaces to 20
  // bytes, and a longer title is cut before a two-byte character rather than through it.
  const Case cases[] = {
      {0, 'O', "O:0001", ""},
      {1, 'L', "L:0012", "(ABC)"},
      {2, 'O', "O:0013", "(あいうえおかきくけ"},  // 19 bytes: a character is never cut
      {3, 'O', "O:0000", ""},
      {4, 'O', "O:0000", ""},              // a sign alone reads as no number
      {5, 'O', "O:****", "43210987 (X)"},  // a number beyond the integer range; the title
                                           // is taken by position all the same
      {6, 'O', "O:0000", ""},              // not an index of the list
      {-1, 'O', "O:0000", ""},
      {1, '\0', ":0012", "(ABC)"},  // no letter set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    state_.ProgramIndex = c.index;
    EXPECT_EQ(Text("O0", 3, c.letter), c.number);
    std::string title = cp932::FromUtf8(c.title);
    title.resize(20, ' ');
    EXPECT_EQ(Text("O1", 3, c.letter), title);
  }
}

TEST_F(StatusItemTest, UnknownCodes) {
  struct Case {
    const char* code;
    StatusItemAction action;
  };
  // A letter with no items leaves the panel unchanged, and a known letter with an unknown second
  // character stops the bar; neither case gives any text.
  const Case cases[] = {
      {"Q1", StatusItemAction::LeaveUnchanged}, {"a0", StatusItemAction::LeaveUnchanged},
      {"x0", StatusItemAction::LeaveUnchanged}, {"#0", StatusItemAction::LeaveUnchanged},
      {"X2", StatusItemAction::StopBar},        {"T4", StatusItemAction::StopBar},
      {"Gl", StatusItemAction::StopBar},        {"GA", StatusItemAction::StopBar},
      {"O2", StatusItemAction::StopBar},        {"!4", StatusItemAction::StopBar},
      {"$9", StatusItemAction::StopBar},        {"F ", StatusItemAction::StopBar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const StatusItemResult result = Item(c.code);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.text, "");
  }
}

}  // namespace
}  // namespace osmet
