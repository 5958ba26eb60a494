// The format check in the window and the dump of the nesting counters by the
// alphanumeric key.

#include "gui/app/command_actions.h"
#include "gui/app/editor_gate.h"
#include "gui/run_window_fixture.h"

namespace osmet {
namespace {

using test::RunWindowTest;

// Copies every editor line by index, so that a whole program can be compared.
std::vector<std::string> EditorLines(const NcEditor& editor) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < editor.LineCount(); ++row) lines.push_back(editor.Line(row));
  return lines;
}

TEST_F(RunWindowTest, FormatCheckOfAllLinesRewritesTheProgramAsOneUndoStep) {
  Start({"O0001(SQUARE)", "G90G54G00X0Y0", "G01X100.F1000", "#1=#2+1", "M30"});
  const std::vector<std::string> before = EditorLines(Editor());

  // Checking all lines puts spaces between words and after the program number; a macro line such
  // as #1=#2+1 stays as written.
  ASSERT_TRUE(Window().Invoke("FCheckAll"));
  // The program ends with a line break: its last line is empty.
  const std::vector<std::string> expected = {
      "O0001 (SQUARE)", "G90 G54 G00 X0 Y0", "G01 X100. F1000", "#1=#2+1", "M30", ""};
  EXPECT_EQ(EditorLines(Editor()), expected);
  EXPECT_TRUE(Editor().isEnabled());
  EXPECT_TRUE(ui_.shown.empty());

  // A single undo brings back every line, so the rewrite is one undo step.
  ASSERT_TRUE(Window().Invoke("EditUndo"));
  EXPECT_EQ(EditorLines(Editor()), before);
}

TEST_F(RunWindowTest, FormatCheckWaitsWhileARunHoldsTheEditor) {
  Start({"O0002", "#1=0", "WHILE[#1LT100000000]DO1", "#1=#1+1", "END1", "M30"});
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  RunEventsFor(100);
  // While the run holds the editor, the check is disabled, checking all lines is refused and the
  // text stays as it was.
  ASSERT_TRUE(Window().EditorInput().Blocked());
  EXPECT_FALSE(Window().Commands().IsEnabled("FCheck"));
  EXPECT_FALSE(Window().Invoke("FCheckAll"));
  EXPECT_EQ(Editor().Line(2), "WHILE[#1LT100000000]DO1");
  Press(Qt::Key_Escape);
  // Esc stops the run and RunToRest waits for it to come to rest.
  ASSERT_TRUE(RunToRest());
}

TEST_F(RunWindowTest, TheAlphanumericKeyRewritesAnExistingDumpFile) {
  Start({"O0003", "G90G00X0", "M30"});
  // An empty OsmetWin.chk is written first; the key then rewrites it.
  const std::string dump = dir_.Write("OsmetWin.chk", "");
  const std::string text = Editor().toPlainText().toStdString();
  Press(Qt::Key_Eisu_toggle);
  // One name=value pair per CRLF line, one for each nesting counter.
  EXPECT_EQ(dir_.Read("OsmetWin.chk"),
            "GCodeMacro=-1\r\nBakGCodeMacro=-1\r\nSublevel=0\r\nMacrolevel=0\r\nG66Level=0\r\n");
  // The dump leaves the editor's text alone and shows no message.
  EXPECT_EQ(Editor().toPlainText().toStdString(), text);
  EXPECT_TRUE(ui_.shown.empty());
}

}  // namespace
}  // namespace osmet
