#include "app/editor_rules.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "support/fake_editor.h"

namespace osmet {
namespace {

TEST(EditorRulesTest, EditsStartingInTheNumberAreaAreRefused) {
  struct Case {
    TextPosition start;
    std::size_t numberEnd;
    bool touches;
  };
  const Case cases[] = {
      {{0, 0}, 5, true},  {{0, 4}, 5, true},  {{0, 5}, 5, false}, {{0, 5}, 6, true},
      {{0, 6}, 6, false}, {{1, 0}, 5, false}, {{3, 2}, 6, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TouchesNumberArea(c.start, c.numberEnd), c.touches) << c.start.row << ":" << c.start.column;
  }
}

TEST(EditorRulesTest, AddCopySelectionStartsBehindTheNumber) {
  // From column 2 of the first line: from column 5 on (6 in the second dialect).
  EXPECT_EQ(SelectionBehindNumberArea({{0, 2}, {2, 3}}, 5, 10), (TextSelection{{0, 5}, {2, 3}}));
  EXPECT_EQ(SelectionBehindNumberArea({{2, 3}, {0, 2}}, 6, 10), (TextSelection{{0, 6}, {2, 3}}));
  // Ending inside the area: nothing is left.
  EXPECT_EQ(SelectionBehindNumberArea({{0, 1}, {0, 3}}, 5, 10), (TextSelection{{0, 5}, {0, 5}}));
  // A first line shorter than the area.
  EXPECT_EQ(SelectionBehindNumberArea({{0, 1}, {1, 3}}, 5, 3), (TextSelection{{0, 3}, {1, 3}}));
  EXPECT_EQ(SelectionBehindNumberArea({{1, 1}, {1, 3}}, 5, 10), (TextSelection{{1, 1}, {1, 3}}));
}

TEST(EditorRulesTest, SelectAllLeavesTheNumberOut) {
  test::FakeEditor editor;
  editor.LoadLines({"O0012(ABC)", "G01X1.", ""});
  EXPECT_EQ(SelectAllRange(editor, 5), (TextSelection{{0, 5}, {2, 0}}));
  editor.LoadLines({"L0010/"});
  EXPECT_EQ(SelectAllRange(editor, 6), (TextSelection{{0, 6}, {0, 6}}));
}

TEST(EditorRulesTest, DeleteRowOnTheFirstRowKeepsTheNumber) {
  EXPECT_EQ(FirstLineAfterDeleteRow("O0012(ABC)", 5), "O0012");
  EXPECT_EQ(FirstLineAfterDeleteRow("L0010/ABC", 6), "L0010/");
  EXPECT_EQ(FirstLineAfterDeleteRow("O1", 5), "O1");
}

TEST(EditorRulesTest, DoubleClickSelectsTheNcWord) {
  struct Case {
    const char* line;  // UTF-8
    std::size_t column;
    ByteSpan word;
  };
  const Case cases[] = {
      {"G01X12.5Y3", 5, {3, 8}},   // the 2 of X12.5
      {"G01X12.5Y3", 0, {0, 3}},   // the G of G01
      {"G01X12.5Y3", 3, {3, 8}},   // on the letter
      {"G01X12.5Y3", 9, {8, 10}},  // the last word
      {"G01X12.5Y3", 40, {8, 10}},
      {"G01 X12.", 2, {0, 3}},  // a blank ends the word
      {"G01 X12.", 3, {3, 4}},  // on the blank itself
      {"G01 X12.", 4, {4, 8}},
      {"#100=1", 2, {0, 6}},
      {"(ＡＢ)X1", 3, {0, 6}},  // double-byte characters are never boundaries
      {"", 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NcWordAt(cp932::FromUtf8(c.line), c.column), c.word) << c.line << " @" << c.column;
  }
}

}  // namespace
}  // namespace osmet
