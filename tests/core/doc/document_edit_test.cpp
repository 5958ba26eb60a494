// Showing programs, writing the editor back, going to a number, previous and
// next, and inserting a file's text.

#include <gtest/gtest.h>

#include "document_fixture.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

class DocumentEditTest : public DocumentTest {
 protected:
  // Each test starts from three programs, O0010, O0020 and O0030, each with one body line and CRLF
  // line ends.
  void SetUp() override { Open("O0010\r\nA\r\nO0020\r\nB\r\nO0030\r\nC\r\n"); }
};

TEST_F(DocumentEditTest, CommitWritesTheProgramBackAndLeavesTheOthersAlone) {
  ASSERT_TRUE(doc_.ShowProgram(1));
  editor_.Type({"O0020(NEW)", "B1", "B2", ""});
  ASSERT_TRUE(doc_.CommitProgram());
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0020(NEW)\r\nB1\r\nB2\r\nO0030\r\nC\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0010", "O:0020 (NEW)", "O:0030"}));
  EXPECT_FALSE(editor_.IsModified());
  EXPECT_TRUE(doc_.Modified());
  // ProgramRange(2) is {30, 10}: "O0010\r\nA\r\n" is 10 bytes and "O0020(NEW)\r\nB1\r\nB2\r\n" is
  // 20, so O0030 starts at byte 30, and "O0030\r\nC\r\n" is 10 bytes long.
  EXPECT_EQ(doc_.ProgramRange(2), (ByteRange{30, 10}));
}

TEST_F(DocumentEditTest, CommitEndsTheProgramWithALineBreak) {
  editor_.Type({"O0010", "A", "LAST"});
  ASSERT_TRUE(doc_.CommitProgram());
  // The typed text has no final line break, and committing adds one, so the editor gains an empty
  // last row and LAST ends in CRLF.
  EXPECT_EQ(editor_.Line(editor_.LineCount() - 1), "");
  EXPECT_EQ(Working(), "O0010\r\nA\r\nLAST\r\nO0020\r\nB\r\nO0030\r\nC\r\n");
}

TEST_F(DocumentEditTest, CommitRefusesASecondProgramNumberLineWithTheCaretOnIt) {
  // The first two cases put a second program number line on row 3, one in lower case; the last two
  // start with a first line that is no valid program number, so the caret goes to row 0.
  const Lines refused[] = {
      {"O0010", "A", "B", "o0011", ""},
      {"O0010", "A", "B", "O12(X)", ""},
      {"X0010", "A", "B", "C", ""},
      {"O0000", "A", "B", "C", ""},
  };
  const TextPosition carets[] = {{3, 0}, {3, 0}, {0, 0}, {0, 0}};
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(i);
    ui_.shown.clear();
    editor_.Type(refused[i]);
    EXPECT_FALSE(doc_.CommitProgram());
    EXPECT_EQ(editor_.Caret(), carets[i]);
    // The editor scrolls so that the caret row is the second row shown; at row 0 the top row stays
    // 0.
    EXPECT_EQ(editor_.TopRow(), carets[i].row > 0 ? carets[i].row - 1 : 0);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::ProgramNumberInEditor));
    EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(editor_.IsModified());
    EXPECT_EQ(Working(), "O0010\r\nA\r\nO0020\r\nB\r\nO0030\r\nC\r\n");
    // The calling operation stops: the editor keeps its text.
    EXPECT_FALSE(doc_.ShowNextProgram());
    EXPECT_EQ(doc_.CurrentProgram(), 0);
  }
}

TEST_F(DocumentEditTest, ShowingAnotherProgramWritesTheEditorBackFirst) {
  editor_.Type({"O0010", "CHANGED", ""});
  ASSERT_TRUE(doc_.ShowProgram(2));
  EXPECT_EQ(editor_.Line(0), "O0030");
  EXPECT_EQ(doc_.CurrentNumber(), 30);
  EXPECT_EQ(Working(), "O0010\r\nCHANGED\r\nO0020\r\nB\r\nO0030\r\nC\r\n");
}

TEST_F(DocumentEditTest, ShowingFollowsAProgramThatMovesWhenTheEditorIsWrittenBack) {
  Open("O0010(A)\r\nA\r\nO0010(B)\r\nB\r\nO0020\r\n");
  editor_.Type({"O0010(C)", "A", ""});
  // Writing back renames program 0 to O0010(C), which then sorts after O0010(B), so the program
  // asked for as index 1 ends up at index 0 and is still the one shown.
  ASSERT_TRUE(doc_.ShowProgram(1));  // O0010(B), which moves to the front
  EXPECT_EQ(editor_.Line(0), "O0010(B)");
  EXPECT_EQ(doc_.CurrentProgram(), 0);
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0010 (B)", "O:0010 (C)", "O:0020"}));
}

TEST_F(DocumentEditTest, PreviousAndNextWrapAround) {
  const struct {
    bool next;
    long expected;
  } steps[] = {{false, 2}, {false, 1}, {false, 0}, {true, 1}, {true, 2}, {true, 0}};
  for (const auto& step : steps) {
    ASSERT_TRUE(step.next ? doc_.ShowNextProgram() : doc_.ShowPreviousProgram());
    EXPECT_EQ(doc_.CurrentProgram(), step.expected);
    EXPECT_EQ(editor_.Line(0), doc_.Index().At(static_cast<std::size_t>(step.expected)).indexEntry);
  }
}

TEST_F(DocumentEditTest, GoToProgramShowsInsertsOrAppends) {
  EXPECT_EQ(doc_.GoToProgram(20), GoToOutcome::Shown);
  EXPECT_EQ(editor_.Line(0), "O0020");
  EXPECT_FALSE(doc_.Modified());

  // O0015 does not exist, so it is inserted between O0010 and O0020 as an empty program at index
  // 1, and only now is the document modified.
  EXPECT_EQ(doc_.GoToProgram(15), GoToOutcome::Created);
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0015\r\nO0020\r\nB\r\nO0030\r\nC\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0010", "O:0015", "O:0020", "O:0030"}));
  EXPECT_EQ(doc_.CurrentProgram(), 1);
  EXPECT_EQ(editor_.Line(0), "O0015");
  EXPECT_TRUE(doc_.Modified());

  // A number above every existing one is appended at the end of the working file.
  EXPECT_EQ(doc_.GoToProgram(9999), GoToOutcome::Created);
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0015\r\nO0020\r\nB\r\nO0030\r\nC\r\nO9999\r\n");
  EXPECT_EQ(doc_.CurrentProgram(), 4);
  EXPECT_EQ(events_.listSearchCleared, 3);

  // 0 and 10000 lie outside the four-digit range and are refused without changing anything.
  EXPECT_EQ(doc_.GoToProgram(0), GoToOutcome::Refused);
  EXPECT_EQ(doc_.GoToProgram(10000), GoToOutcome::Refused);
}

TEST_F(DocumentEditTest, GoToProgramMovesTheDrawingProgramWithItsProgram) {
  doc_.SetDrawingProgram(1);
  ASSERT_EQ(doc_.GoToProgram(5), GoToOutcome::Created);
  // Inserting O0005 at the front shifts O0020 from index 1 to 2, and the drawing program moves
  // with it.
  EXPECT_EQ(doc_.Index().DrawingProgram(), 2);
  EXPECT_EQ(doc_.Index().At(2).indexEntry, "O0020");
}

TEST_F(DocumentEditTest, EqualFirstLinesAreEditedOneByOne) {
  Open("O0001\r\nFIRST\r\nO0001\r\nSECOND\r\nO0002\r\n");
  // Two programs have the same first line O0001, so they must be told apart by position and not by
  // text.
  ASSERT_TRUE(doc_.ShowProgram(1));
  EXPECT_EQ(editor_.Line(1), "SECOND");
  editor_.Type({"O0001", "SECOND CHANGED", ""});
  ASSERT_TRUE(doc_.ShowProgram(0));
  EXPECT_EQ(editor_.Line(1), "FIRST");
  EXPECT_EQ(Working(), "O0001\r\nFIRST\r\nO0001\r\nSECOND CHANGED\r\nO0002\r\n");
}

TEST_F(DocumentEditTest, InsertTextKeepsTheProgramNumberWhole) {
  const std::string piece = WriteDoc("piece.txt", "X1\r\nY2");
  ui_.openChoices = {piece};
  // The selection starts inside "O0010", so the replaced range starts at column 5 instead: "\nA"
  // is replaced by the file's text and the number stays whole.
  editor_.SetSelection({{0, 2}, {1, 1}});
  ASSERT_TRUE(doc_.InsertText());
  EXPECT_EQ(editor_.Joined(), "O0010X1\nY2\n");
  EXPECT_TRUE(editor_.IsModified());
  // The caret stays at the start of the inserted text.
  EXPECT_EQ(editor_.Caret(), (TextPosition{0, 5}));
  ASSERT_EQ(ui_.openRequests.size(), 1u);
  EXPECT_EQ(ui_.openRequests[0].titleSjis, MessageText(MsgId::InsertTextTitle));
  // The open dialog starts in the folder of the open document.
  EXPECT_EQ(ui_.openRequests[0].folder, docs_);

  ui_.openChoices = {piece};
  editor_.SetCaret({1, 0});
  // With no selection, the text goes in at the caret, so "X1" fills row 1 and "Y2" joins the "Y2"
  // already there.
  ASSERT_TRUE(doc_.InsertText());
  EXPECT_EQ(editor_.Joined(), "O0010X1\nX1\nY2Y2\n");
  EXPECT_EQ(editor_.Caret(), (TextPosition{1, 0}));

  ASSERT_TRUE(doc_.CommitProgram());
  // The editor's rows are written back with CRLF line ends.
  EXPECT_EQ(Working(), "O0010X1\r\nX1\r\nY2Y2\r\nO0020\r\nB\r\nO0030\r\nC\r\n");
  EXPECT_FALSE(doc_.InsertText());  // no file chosen
}

}  // namespace
}  // namespace osmet::test
