/*
 * Tests NcEditor by sending it key presses and clicks through the test event helpers, or by
 * calling its commands directly, then reading the whole text back. The fixture loads rows and
 * turns number protection on in one step. Text() joins the rows so each case can compare the
 * entire document at once. The protection table reloads the same two rows for every case, so no
 * case sees an earlier case's edit. The later tests cover caret placement, row deletion, word
 * selection, byte columns and the executing-line mode.
 */
#include "gui/editor/nc_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <functional>

#include "base/cp932.h"
#include "gui/editor/column_map.h"
#include "gui/gui_events.h"

namespace osmet {
namespace {

class NcEditorTest : public ::testing::Test {
 protected:
  // numberEnd is the byte column where the protected number ends; the default 5 covers "O0012".
  void Load(std::vector<std::string> lines, std::size_t numberEnd = 5) {
    editor_.LoadLines(std::move(lines));
    editor_.SetNumberProtection(true, numberEnd);
  }
  std::string Text() const {
    std::string text;
    // Rows are joined with "\n" and no trailing break, so a single row "O0012" reads back as just
    // "O0012".
    for (std::size_t row = 0; row < editor_.LineCount(); ++row) text += (row ? "\n" : "") + editor_.Line(row);
    return text;
  }
  // A selection as a test sets it: not moved out of the number area.
  void Select(TextPosition start, TextPosition end) { editor_.SetSelection({start, end}); }

  NcEditor editor_;
};

// One row of the protection table. If expected equals the loaded text, the edit was refused.
struct ProtectionCase {
  const char* what;
  std::size_t numberEnd;
  TextPosition start;  // selection start (the anchor)
  TextPosition end;    // the caret
  // One of the helpers below: either a key sent as the window system would send it, or an editor
  // command called directly.
  std::function<void(NcEditor&)> edit;
  const char* expected;  // the text after the edit
};

void Type(NcEditor& editor) { test::TypeText(&editor, QStringLiteral("X")); }
void Backspace(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Backspace); }
void Delete(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Delete); }
void WordBackspace(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Backspace, Qt::ControlModifier); }
// A Return press carries "\r" as its text, as the key event from the window system does.
void Enter(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
void ShiftDelete(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Delete, Qt::ShiftModifier); }
void ShiftInsert(NcEditor& editor) { test::PressKey(&editor, Qt::Key_Insert, Qt::ShiftModifier); }
void PasteCommand(NcEditor& editor) { editor.PasteFromClipboard(); }
void DeleteCommand(NcEditor& editor) { editor.DeleteSelection(); }
void CutCommand(NcEditor& editor) { editor.CutToClipboard(); }

TEST_F(NcEditorTest, NumberProtectionRefusesEveryEditTouchingTheNumber) {
  const char* kText = "O0012(ABC)\nG01X1.";
  // With numberEnd 5, column 5 is the first free column. Typing there inserts after "O0012".
  // Backspace at 5 would remove the '2' and is refused, while Backspace at 6 removes '('. With
  // numberEnd 6, "O0012(" is protected, so column 5 is inside the number.
  const ProtectionCase cases[] = {
      {"type at 3", 5, {0, 3}, {0, 3}, Type, kText},
      {"type at 5", 5, {0, 5}, {0, 5}, Type, "O0012X(ABC)\nG01X1."},
      {"backspace at 5", 5, {0, 5}, {0, 5}, Backspace, kText},
      {"backspace at 6", 5, {0, 6}, {0, 6}, Backspace, "O0012ABC)\nG01X1."},
      {"delete at 4", 5, {0, 4}, {0, 4}, Delete, kText},
      {"delete at 5", 5, {0, 5}, {0, 5}, Delete, "O0012ABC)\nG01X1."},
      {"word backspace at 5", 5, {0, 5}, {0, 5}, WordBackspace, kText},
      {"enter at 2", 5, {0, 2}, {0, 2}, Enter, kText},
      {"enter at 5", 5, {0, 5}, {0, 5}, Enter, "O0012\n(ABC)\nG01X1."},
      {"paste key at 3", 5, {0, 3}, {0, 3}, ShiftInsert, kText},
      {"paste at 3", 5, {0, 3}, {0, 3}, PasteCommand, kText},
      {"paste at 5", 5, {0, 5}, {0, 5}, PasteCommand, "O0012#(ABC)\nG01X1."},
      {"typing over a selection", 5, {0, 2}, {0, 7}, Type, kText},
      {"deleting a selection", 5, {0, 2}, {0, 7}, Delete, kText},
      {"cutting a selection", 5, {0, 2}, {0, 7}, ShiftDelete, kText},
      {"cut command", 5, {0, 2}, {0, 7}, CutCommand, kText},
      {"delete command", 5, {0, 7}, {0, 2}, DeleteCommand, kText},
      {"paste over a selection", 5, {0, 2}, {0, 7}, PasteCommand, kText},
      // The caret on another row does not lift the protection.
      {"selection from row 0 to row 1", 5, {0, 2}, {1, 3}, Delete, kText},
      {"selection behind the number", 5, {0, 5}, {1, 3}, Delete, "O0012X1."},
      {"row 1 is free", 5, {1, 0}, {1, 0}, Type, "O0012(ABC)\nXG01X1."},
      {"second dialect at 5", 6, {0, 5}, {0, 5}, Type, kText},
      {"second dialect backspace at 6", 6, {0, 6}, {0, 6}, Backspace, kText},
  };
  for (const ProtectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The clipboard is reset for every case, so a paste that goes through shows up as "#": for
    // example, "O0012#(ABC)" for a paste at 5.
    QApplication::clipboard()->setText(QStringLiteral("#"));
    Load({"O0012(ABC)", "G01X1."}, c.numberEnd);
    Select(c.start, c.end);
    c.edit(editor_);
    EXPECT_EQ(Text(), c.expected);
  }
}

TEST_F(NcEditorTest, ReleasingAKeyMovesTheCaretBehindTheNumber) {
  // numberEnd 6 protects "L0010/". Pressing Up from (1,1) would land at (0,1), so the release
  // moves the caret to (0,6). Shift+Home would select back to column 0, but the selection
  // collapses at 6.
  Load({"L0010/ABC", "G01"}, 6);
  editor_.SetCaret({1, 1});
  test::PressKey(&editor_, Qt::Key_Up);
  EXPECT_EQ(editor_.Caret(), (TextPosition{0, 6}));
  test::PressKey(&editor_, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(editor_.Selection(), (TextSelection{{0, 6}, {0, 6}}));
}

TEST_F(NcEditorTest, DeleteRowOnTheFirstRowKeepsTheNumber) {
  // On row 0 only the text after the number goes. Other rows are removed whole, down to the number
  // row alone.
  Load({"O0012(ABC)", "G01", "M30"});
  editor_.SetCaret({0, 7});
  editor_.DeleteRow();
  EXPECT_EQ(Text(), "O0012\nG01\nM30");
  editor_.SetCaret({2, 1});
  editor_.DeleteRow();
  EXPECT_EQ(Text(), "O0012\nG01");
  editor_.SetCaret({1, 0});
  editor_.DeleteRow();
  EXPECT_EQ(Text(), "O0012");
  Load({"L0010/ABC"}, 6);
  editor_.DeleteRow();
  EXPECT_EQ(Text(), "L0010/");
}

TEST_F(NcEditorTest, DoubleClickSelectsTheNcWord) {
  Load({"O0001", "G01X12.5Y3"});
  // The widget is sized and shown so that cursorRect returns real coordinates to click at.
  editor_.resize(400, 200);
  editor_.show();
  QTextCursor two(editor_.document()->findBlockByNumber(1));
  // Row 1 is "G01X12.5Y3". Offset 5 is the '2', and the expected selection, columns 3 to 8, is
  // "X12.5".
  two.setPosition(two.position() + 5);  // the 2 of X12.5
  const QRect at = editor_.cursorRect(two);
  // Two pixels right of the caret's left edge puts the click on the character itself.
  test::DoubleClick(editor_.viewport(), QPoint(at.left() + 2, at.center().y()));
  EXPECT_EQ(editor_.Selection(), (TextSelection{{1, 3}, {1, 8}}));
}

TEST_F(NcEditorTest, PortColumnsAreShiftJisBytes) {
  const std::string line = cp932::FromUtf8("G01(ｱｲ漢字)X1.");
  editor_.LoadLines({"O0001", line});
  // 漢 and 字 are two bytes and one character each: byte 8 is widget column 7.
  EXPECT_EQ(WidgetColumn(line, 8), 7);
  EXPECT_EQ(WidgetColumn(line, 7), 6);  // inside 漢: its start
  EXPECT_EQ(ByteColumn(line, 7), 8u);
  EXPECT_EQ(ByteColumn(line, 8), 10u);
  // The selection is given in byte columns: bytes 6 to 10 are the two 2-byte characters.
  // Selection() returns those same byte columns, not widget columns.
  editor_.SetSelection({{1, 6}, {1, 10}});
  EXPECT_EQ(editor_.textCursor().selectedText(), QStringLiteral("漢字"));
  EXPECT_EQ(editor_.Selection(), (TextSelection{{1, 6}, {1, 10}}));
  EXPECT_EQ(editor_.Line(1), line);
}

TEST_F(NcEditorTest, LoadedLinesComeBackByteForByte) {
  // A lone CR, stray high bytes and an empty last row must all come back unchanged.
  const std::vector<std::string> lines = {"O0001", std::string("G01\rX1.") + "\x81 ", "\xFF\xFE", ""};
  editor_.LoadLines(lines);
  ASSERT_EQ(editor_.LineCount(), lines.size());
  for (std::size_t row = 0; row < lines.size(); ++row) EXPECT_EQ(editor_.Line(row), lines[row]);
  // A range read stops at the end of the text.
  EXPECT_EQ(editor_.Lines(1, 10), std::vector<std::string>(lines.begin() + 1, lines.end()));
  // A start equal to the row count yields no rows at all.
  EXPECT_TRUE(editor_.Lines(lines.size(), 10).empty());
  EXPECT_FALSE(editor_.IsModified());
  // InsertLine at index LineCount() appends a row. Inserting sets the modified flag, which loading
  // did not.
  editor_.InsertLine(1, "N10");
  EXPECT_EQ(editor_.Line(1), "N10");
  editor_.InsertLine(editor_.LineCount(), "M30");
  EXPECT_EQ(editor_.Line(editor_.LineCount() - 1), "M30");
  EXPECT_TRUE(editor_.IsModified());
}

TEST_F(NcEditorTest, AnyKeyButAModifierEndsTheExecutingLine) {
  Load({"O0001", "G01"});
  editor_.SetExecutingLineMode(true);
  editor_.SetExecutingLine(1);
  // A lone modifier press leaves the mode on. The Down press that follows is the first key that
  // ends it.
  test::PressKey(&editor_, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(editor_.ExecutingLineMode());
  test::PressKey(&editor_, Qt::Key_Down);
  EXPECT_FALSE(editor_.ExecutingLineMode());
}

}  // namespace
}  // namespace osmet
