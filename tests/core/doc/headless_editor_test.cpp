// The editor of a document without a window: a loaded file is read from a
// private copy until the first edit, the view follows the caret.

#include "doc/headless_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "doc/editor_text.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

std::vector<std::string> AllLines(const EditorPort& editor) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < editor.LineCount(); ++row) lines.push_back(editor.Line(row));
  return lines;
}

TEST(HeadlessEditor, ShowsALoadedFileEvenWhenTheFileIsRewritten) {
  test::TempDir dir;
  const std::string file = dir.Write("program.nc", "O0001\r\nG0X1.\nM30\r\n");
  {
    HeadlessEditor editor(dir.File("copy.$$$"));
    editor.SetCaret({2, 1});
    editor.LoadFile(file);
    EXPECT_EQ(AllLines(editor), (std::vector<std::string>{"O0001", "G0X1.", "M30", ""}));
    EXPECT_EQ(editor.Caret(), (TextPosition{0, 0}));
    EXPECT_FALSE(editor.IsModified());

    // The document writes the editor back into the file it loaded: the
    // editor still reads what it showed.
    SaveEditorToFile(editor, file);
    EXPECT_EQ(dir.Read("program.nc"), "O0001\r\nG0X1.\r\nM30\r\n");
    EXPECT_EQ(AllLines(editor), (std::vector<std::string>{"O0001", "G0X1.", "M30", ""}));
    EXPECT_THROW(editor.LoadFile(dir.File("none.nc")), IoError);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("copy.$$$")));
}

TEST(HeadlessEditor, TakesTheLinesIntoMemoryAtTheFirstEdit) {
  test::TempDir dir;
  HeadlessEditor editor(dir.File("copy.$$$"));
  editor.LoadFile(dir.Write("p.nc", "O0001\nA\nB"));
  editor.ReplaceLines(1, 2, {"X", "Y", "Z"});
  editor.InsertLine(4, "W");
  EXPECT_TRUE(editor.IsModified());
  EXPECT_EQ(AllLines(editor), (std::vector<std::string>{"O0001", "X", "Y", "Z", "W"}));
  editor.ReplaceLines(0, 5, {});
  EXPECT_EQ(AllLines(editor), (std::vector<std::string>{""}));
  EXPECT_THROW(editor.ReplaceLines(0, 2, {}), std::out_of_range);
  editor.LoadLines({});
  EXPECT_EQ(editor.LineCount(), 1U);
}

TEST(HeadlessEditor, ScrollsTheViewToTheCaret) {
  test::TempDir dir;
  HeadlessEditor editor(dir.File("copy.$$$"));
  editor.LoadLines(std::vector<std::string>(100, "G0"));
  const std::size_t rows = HeadlessEditor::kVisibleRows;
  editor.SetCaret({rows + 5, 0});
  EXPECT_EQ(editor.TopRow(), 6U);
  editor.SetTopRow(50);
  editor.SetCaret({10, 0});
  EXPECT_EQ(editor.TopRow(), 10U);
  editor.SetCaret({15, 0});
  EXPECT_EQ(editor.TopRow(), 10U);
}

}  // namespace
}  // namespace osmet
