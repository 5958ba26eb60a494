// Opening documents, the library, new documents.

#include <gtest/gtest.h>

#include "document_fixture.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

class DocumentOpenTest : public DocumentTest {
 protected:
  // Copies every editor row, including the empty row that follows the last line break.
  Lines EditorLines() const {
    Lines lines;
    for (std::size_t row = 0; row < editor_.LineCount(); ++row) lines.push_back(editor_.Line(row));
    return lines;
  }
};

TEST_F(DocumentOpenTest, PercentLinesGoAndTheFirstProgramIsShown) {
  // Both % lines are dropped from the working file; the caret lands at column 5, just after
  // "O0012" and before "(A)".
  Open("%\r\nO12(A)\r\nG0X0\r\n%\r\n");
  EXPECT_EQ(DisplayEntries(), Lines{"O:0012 (A)"});
  EXPECT_EQ(doc_.Index().At(0).indexEntry, "O0012(A)");
  EXPECT_EQ(Working(), "O0012(A)\r\nG0X0\r\n");
  EXPECT_EQ(EditorLines(), (Lines{"O0012(A)", "G0X0", ""}));
  EXPECT_EQ(editor_.Caret(), (TextPosition{0, 5}));
  EXPECT_FALSE(editor_.IsModified());
  EXPECT_EQ(doc_.CurrentProgram(), 0);
  EXPECT_EQ(doc_.CurrentNumber(), 12);
  EXPECT_EQ(doc_.Name(), DocPath("a.nc"));
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(doc_.DocumentTime(), FileTime{1});
  ASSERT_EQ(history_.Count(), 1u);
  EXPECT_EQ(history_.At(0), DocPath("a.nc"));
  EXPECT_EQ(events_.replaced, 1);
  // Captions are held in CP932 and converted to UTF-8 for the comparison.
  EXPECT_EQ(cp932::ToUtf8(doc_.Caption()), DocPath("a.nc") + " - Osmet for Windows");
  EXPECT_EQ(cp932::ToUtf8(doc_.InactiveCaption()), "a.nc - Osmet");
}

TEST_F(DocumentOpenTest, HeadTextIsKeptUnlessTheProgramsAreReordered) {
  // Text before the first program is kept while the programs are already in order.
  Open("(HEAD)\r\nO0010\r\nA\r\nO0020\r\nB\r\n");
  EXPECT_EQ(Working(), "(HEAD)\r\nO0010\r\nA\r\nO0020\r\nB\r\n");
  EXPECT_EQ(editor_.Line(0), "O0010");

  // Programs out of order are sorted and the head text is dropped; O0020 starts at byte 10 because
  // "O0010\r\nA\r\n" is 10 bytes, and it is 10 bytes long itself.
  Open("(HEAD)\r\nO0020\r\nB\r\nO0010\r\nA\r\n");
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0020\r\nB\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0010", "O:0020"}));
  EXPECT_EQ(doc_.ProgramRange(1), (ByteRange{10, 10}));
}

TEST_F(DocumentOpenTest, TextAfterTheFirstPercentLineGetsProgramOne) {
  // Text between the first % line and the first program number becomes program O0001, ahead of
  // O0002.
  Open("%\r\n(COMMENT)\r\nO0002\r\n%\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:0002"}));
  EXPECT_EQ(EditorLines(), (Lines{"O0001", "(COMMENT)", ""}));
}

TEST_F(DocumentOpenTest, AFileThatCannotBeIndexedGivesTheFormatMessageAndANewDocument) {
  const std::string folder = Folder(dir_.File("docs/folder.nc"));
  // The cases are a missing file, a folder, binary bytes (built with an explicit length of 14 so
  // the NULs stay), text with no program number, program number 0, and a letter after O.
  const std::string cases[] = {
      DocPath("missing.nc"),
      folder,
      WriteDoc("binary.nc", std::string("O0001\r\n\x89PNG\0\0\x1A", 14)),
      WriteDoc("text.nc", "(ONLY TEXT)\r\n"),
      WriteDoc("zero.nc", "O0\r\nG0\r\n"),
      WriteDoc("letter.nc", "OA1\r\n"),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    // Each round first opens a good document and leaves an edit in the editor, so the failure must
    // replace it with a fresh untitled, unmodified document.
    Open("O0005\r\nG0\r\n", "good.nc");
    editor_.Type({"O0005", "G1", ""});
    ui_.shown.clear();

    const OpenOutcome outcome = doc_.OpenOrNew(path);
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::NewDocument);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::DocumentFormatError));
    EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(doc_.IsUntitled());
    EXPECT_FALSE(doc_.Modified());
    EXPECT_EQ(DisplayEntries(), Lines{"O:0001"});
    EXPECT_EQ(Working(), "O0001\r\n");
    EXPECT_EQ(EditorLines(), (Lines{"O0001", ""}));
  }
}

TEST_F(DocumentOpenTest, TheLibraryJoinsDocumentsBelowProgram8000) {
  // The library file in the home folder adds its programs after the document's and marks them
  // fromLibrary.
  dir_.Write("home/MACRO.SYS", "(LIBRARY)\r\nO9001\r\nM99\r\n");
  Open("O0001\r\nM98P9001\r\nM30\r\n");
  EXPECT_TRUE(doc_.LibraryLoaded());
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:9001"}));
  EXPECT_EQ(Working(), "O0001\r\nM98P9001\r\nM30\r\nO9001\r\nM99\r\n");
  EXPECT_TRUE(doc_.Index().At(1).fromLibrary);

  // A document that has program 8000 does not get the library.
  Open("O0001\r\nO8000\r\n");
  EXPECT_FALSE(doc_.LibraryLoaded());
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:8000"}));
}

TEST_F(DocumentOpenTest, TheSecondDialect) {
  // With 'L' as the address letter, the program comment follows '/' instead of parentheses; "L10"
  // is padded to "L0010" and the caret goes after the '/', at column 6.
  op_.Options().SetOno_Adress('L');
  doc_.ApplyOptions();
  Open("L10/ABC\r\nL5\r\nX1\r\nL0020/\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"L:0010 (ABC)", "L:0020"}));
  EXPECT_EQ(EditorLines(), (Lines{"L0010/ABC", "L5", "X1", ""}));
  EXPECT_EQ(editor_.Caret(), (TextPosition{0, 6}));

  doc_.NewDocument();
  EXPECT_EQ(Working(), "L0001/\r\n");
}

TEST_F(DocumentOpenTest, UnixOptionConvertsLoneCarriageReturns) {
  op_.Options().SetUnixOption(true);
  // Lone carriage returns become CRLF in the working file and still separate the programs.
  Open("O0001\rG0\rO0002\rG1\r");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:0002"}));
  EXPECT_EQ(Working(), "O0001\r\nG0\r\nO0002\r\nG1\r\n");
}

TEST_F(DocumentOpenTest, NewDocumentIsOneProgramCalledUntitled) {
  Open("O0005\r\n");
  // A new document clears the drawing program set just before.
  doc_.SetDrawingProgram(0);
  doc_.NewDocument();
  EXPECT_TRUE(doc_.IsUntitled());
  EXPECT_EQ(doc_.Name(), "Untitled");
  EXPECT_EQ(Working(), "O0001\r\n");
  EXPECT_EQ(doc_.Index().DrawingProgram(), kNoProgram);
  EXPECT_EQ(doc_.CurrentProgram(), 0);
  EXPECT_EQ(editor_.Line(0), "O0001");
}

TEST_F(DocumentOpenTest, OpeningResetsTheDrawingProgram) {
  Open("O0001\r\nO0002\r\n");
  doc_.SetDrawingProgram(1);
  Open("O0001\r\nO0002\r\n");
  EXPECT_EQ(doc_.Index().DrawingProgram(), kNoProgram);
}

TEST_F(DocumentOpenTest, TheToolListBesideTheDocument) {
  const std::string toolList = WriteDoc("a.LST", "T1\r\n");
  // With loading switched on, the tool list named like the document, a.LST, is loaded without
  // asking.
  op_.Options().SetLstLoad(true);
  Open("O0001\r\n");
  EXPECT_EQ(events_.toolLists, Lines{toolList});

  op_.Options().SetLstLoad(false);
  // With loading switched off, the user is asked first; answering Cancel loads nothing, so only
  // one tool list is recorded.
  ui_.answers = {MessageAnswer::Cancel};
  Open("O0001\r\n");
  EXPECT_EQ(events_.toolLists.size(), 1u);
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(cp932::ToUtf8(ui_.shown.back().text), toolList + "が存在します。\r\n\r\n読込みますか？");

  const std::string named = WriteDoc("named.lst", "T2\r\n");
  // A tool list named in the options is loaded for b.nc even though b.nc has no file with its own
  // name beside it.
  op_.Options().SetLstName(cp932::FromUtf8(named));
  Open("O0001\r\n", "b.nc");
  EXPECT_EQ(events_.toolLists.back(), named);
}

TEST_F(DocumentOpenTest, PathOutputsGoBesideTheDocumentWithoutSTPDir) {
  Open("O0001\r\n");
  // The document's own folder is reported; once STPDir is set, opening reports no new folder.
  EXPECT_EQ(events_.outputFolders, Lines{docs_});
  op_.Options().SetSTPDir(cp932::FromUtf8(home_));
  Open("O0001\r\n");
  EXPECT_EQ(events_.outputFolders.size(), 1u);
}

}  // namespace
}  // namespace osmet::test
