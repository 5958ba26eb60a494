// The document view of `osmet run`: programs read line by line from the
// indexed copy, through windows of the file and sparse line marks.

#include "cli/run_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "doc/index_file.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

struct IndexedDocument {
  test::TempDir dir;
  std::string copy;
  IndexResult index;

  explicit IndexedDocument(const std::string& text) {
    const std::string source = dir.Write("a.nc", text);
    copy = dir.File("copy.nc");
    index = IndexFile(source, copy, ProgramDialect{}, false);
  }
};

std::vector<std::string> AllLines(const DocumentView& view) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < view.LineCount(); ++row) lines.push_back(view.Line(row));
  return lines;
}

TEST(RunDocumentView, ShowsEachProgramAsTheEditorWould) {
  // LF and CR LF line ends, "%" lines dropped, a lone CR kept in its line,
  // programs listed in ascending order, a rewritten program number.
  IndexedDocument document("%\nO20(B)\nG0X1.\r\nM99\n%\nO0010\nA\rB\nM30");
  ASSERT_TRUE(document.index.Ok());
  DocumentView view(document.copy, document.index.programs, ProgramDialect{});

  ASSERT_EQ(view.ProgramCount(), 2U);
  ASSERT_EQ(view.FindProgram(20), std::optional<std::size_t>(1));
  EXPECT_EQ(view.FindProgram(30), std::nullopt);
  EXPECT_EQ(view.ProgramNumber(0), 10);

  ASSERT_TRUE(view.ShowProgram(1));
  EXPECT_EQ(view.ShownProgram(), 1U);
  EXPECT_EQ(AllLines(view), (std::vector<std::string>{"O0020(B)", "G0X1.", "M99", ""}));
  ASSERT_TRUE(view.ShowProgram(0));
  EXPECT_EQ(AllLines(view), (std::vector<std::string>{"O0010", "A\rB", "M30", ""}));
  EXPECT_FALSE(view.ShowProgram(2));
  EXPECT_THROW(view.Line(4), IndexError);
}

TEST(RunDocumentView, ReadsLongProgramsInAnyOrder) {
  // Lines across window boundaries, one line longer than a window, and more
  // lines than one mark interval, read forwards, backwards and by jumps.
  std::string text = "O0001\r\n";
  std::vector<std::string> expected = {"O0001"};
  for (int i = 0; i < 3000; ++i) {
    std::string line = "G1X" + std::to_string(i) + ".";
    if (i == 1000) line += std::string(40000, 'Y');
    text += line + (i % 2 ? "\r\n" : "\n");
    expected.push_back(line);
  }
  text += "O0002\r\nM99\r\n";
  expected.push_back("");  // the copy ends every line with CR LF
  IndexedDocument document(text);
  ASSERT_TRUE(document.index.Ok());
  DocumentView view(document.copy, document.index.programs, ProgramDialect{});
  ASSERT_TRUE(view.ShowProgram(0));
  ASSERT_EQ(view.LineCount(), expected.size());

  for (std::size_t row = 0; row < expected.size(); ++row) ASSERT_EQ(view.Line(row), expected[row]) << row;
  for (std::size_t row = expected.size(); row-- > 0;) ASSERT_EQ(view.Line(row), expected[row]) << row;
  for (const std::size_t row : {2999U, 3U, 1001U, 256U, 255U, 257U, 0U, 1000U, 1002U}) {
    ASSERT_EQ(view.Line(row), expected[row]) << row;
  }
  // A call and a return: the other program, then on where the caller was.
  ASSERT_TRUE(view.ShowProgram(1));
  EXPECT_EQ(AllLines(view), (std::vector<std::string>{"O0002", "M99", ""}));
  ASSERT_TRUE(view.ShowProgram(0));
  EXPECT_EQ(view.Line(1003), expected[1003]);
}

TEST(RunDocumentView, KeepsTheEditorStatesAsPlainFields) {
  IndexedDocument document("O0001\nG0\nM30\n");
  DocumentView view(document.copy, document.index.programs, ProgramDialect{});
  ASSERT_TRUE(view.ShowProgram(0));
  view.SetCaret({2, 1});
  view.SetTopRow(1);
  EXPECT_EQ(view.Caret(), (TextPosition{2, 1}));
  EXPECT_TRUE(view.Selection().Empty());
  ASSERT_TRUE(view.ShowProgram(0));
  EXPECT_EQ(view.Caret(), (TextPosition{0, 0}));
  EXPECT_EQ(view.TopRow(), 0U);
  EXPECT_FALSE(view.IsModified());
  EXPECT_TRUE(view.CommitShownProgram());
  EXPECT_FALSE(view.LibraryLoaded());
  EXPECT_EQ(view.DrawingProgram(), -1);
  view.SetDrawingProgram(0);
  EXPECT_EQ(view.DrawingProgram(), 0);
}

}  // namespace
}  // namespace osmet::cli
