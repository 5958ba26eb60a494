// Reading the programs of another file into the document, and dropped files.

#include <gtest/gtest.h>

#include "doc/message_text.h"
#include "document_fixture.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

class ReadProgramsTest : public DocumentTest {
 protected:
  // Every test starts from programs 10 and 30, so new numbers can fall before, between and after
  // them.
  void SetUp() override { Open("O0010\r\nA\r\nO0030\r\nC\r\n"); }
};

TEST_F(ReadProgramsTest, NewProgramsGoInNumberOrder) {
  // The "%" lines are not read as programs, and "O20" comes out as "O0020" in the working file,
  // placed by number between 10 and 30.
  const std::string source = WriteDoc("in.nc", "%\r\nO0040\r\nD\r\nO20\r\nB\r\nO0005\r\nE\r\n%\r\n");
  EXPECT_EQ(doc_.ReadPrograms(source), ReadOutcome::Finished);
  EXPECT_EQ(Working(), "O0005\r\nE\r\nO0010\r\nA\r\nO0020\r\nB\r\nO0030\r\nC\r\nO0040\r\nD\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0005", "O:0010", "O:0020", "O:0030", "O:0040"}));
  EXPECT_TRUE(doc_.Modified());
  // The last program read is shown.
  EXPECT_EQ(doc_.CurrentProgram(), 4);
  EXPECT_EQ(editor_.Line(0), "O0040");
  EXPECT_TRUE(ui_.reChecks.empty());
  // A single progress display covers the whole read.
  EXPECT_EQ(ui_.progressShown, 1);
  EXPECT_EQ(ui_.progressEnded, 1);
}

TEST_F(ReadProgramsTest, AnExistingNumberIsOfferedForOverwriting) {
  const std::string source = WriteDoc("in.nc", "O0010\r\nNEW A\r\nO0030\r\nNEW C\r\n");
  // Each case lists the answers given to the overwrite questions in turn; "All" covers the rest,
  // so only one question is asked, and "Abort" stops with both old programs kept and the editor
  // still on O0010.
  const struct {
    const char* name;
    std::vector<ReCheckAnswer> answers;
    ReadOutcome outcome;
    std::string working;
    std::string shown;
    std::size_t questions;
  } cases[] = {
      {"yes, no",
       {ReCheckAnswer::Yes, ReCheckAnswer::No},
       ReadOutcome::Finished,
       "O0010\r\nNEW A\r\nO0030\r\nC\r\n",
       "O0030",
       2},
      {"no, yes",
       {ReCheckAnswer::No, ReCheckAnswer::Yes},
       ReadOutcome::Finished,
       "O0010\r\nA\r\nO0030\r\nNEW C\r\n",
       "O0030",
       2},
      {"all the rest", {ReCheckAnswer::All}, ReadOutcome::Finished, "O0010\r\nNEW A\r\nO0030\r\nNEW C\r\n", "O0030", 1},
      {"abort", {ReCheckAnswer::Abort}, ReadOutcome::Stopped, "O0010\r\nA\r\nO0030\r\nC\r\n", "O0010", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is reopened and the recorded questions cleared for each case, so counts and
    // text do not carry over.
    Open("O0010\r\nA\r\nO0030\r\nC\r\n");
    ui_.reChecks.clear();
    ui_.reCheckAnswers = {c.answers.begin(), c.answers.end()};
    EXPECT_EQ(doc_.ReadPrograms(source), c.outcome);
    EXPECT_EQ(Working(), c.working);
    EXPECT_EQ(editor_.Line(0), c.shown);
    ASSERT_EQ(ui_.reChecks.size(), c.questions);
    EXPECT_EQ(ui_.reChecks[0].question, MessageWith(MsgId::ProgramExistsOverwrite, "O:0010"));
    EXPECT_EQ(cp932::ToUtf8(ui_.reChecks[0].question), "O:0010 は既に存在します！ 上書きしますか？");
    EXPECT_TRUE(ui_.reChecks[0].offerOtherNumber);
  }
}

TEST_F(ReadProgramsTest, OtherNumberReadsTheProgramUnderTheNumberGiven) {
  const std::string source = WriteDoc("in.nc", "O0010(X)\r\nNEW\r\n");
  ui_.reCheckAnswers = {ReCheckAnswer::OtherNumber, ReCheckAnswer::OtherNumber, ReCheckAnswer::OtherNumber};
  // Cancel asks again; 30 exists too and is asked about; 20 is free.
  ui_.numberAnswers = {{NumberPromptAnswer::Cancel, 0}, {NumberPromptAnswer::Ok, 30}, {NumberPromptAnswer::Ok, 20}};
  EXPECT_EQ(doc_.ReadPrograms(source), ReadOutcome::Finished);
  // The program is read under 20 and keeps its "(X)" comment, both in the text and in the display
  // entry.
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0020(X)\r\nNEW\r\nO0030\r\nC\r\n");
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0010", "O:0020 (X)", "O:0030"}));
  ASSERT_EQ(ui_.numberPrompts.size(), 3u);
  EXPECT_EQ(ui_.numberPrompts[0].source, 10);
  EXPECT_EQ(ui_.numberPrompts[2].source, 30);
  // The number prompt is shown without an abort choice.
  EXPECT_FALSE(ui_.numberPrompts[0].offerAbort);
  EXPECT_EQ(ui_.reChecks.size(), 3u);
}

TEST_F(ReadProgramsTest, StoppingEndsAfterTheCurrentProgram) {
  const std::string source = WriteDoc("in.nc", "O0001\r\nO0002\r\nO0003\r\n");
  // The stop request arrives on the second progress call; O0002 is still read and O0003 is not.
  ui_.stopAtProgressCall = 2;
  EXPECT_EQ(doc_.ReadPrograms(source), ReadOutcome::Stopped);
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:0002", "O:0010", "O:0030"}));
}

TEST_F(ReadProgramsTest, ASourceWithoutProgramNumbersReadsNothing) {
  const std::string source = WriteDoc("in.nc", "(TEXT)\r\n");
  ui_.openChoices = {source};
  // ReadProgramsCommand takes its file from openChoices; a file with no program number gives a
  // format error, then a read error, and leaves the document unmodified.
  EXPECT_FALSE(doc_.ReadProgramsCommand());
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::DocumentFormatError));
  EXPECT_EQ(ui_.shown[1].text, MessageText(MsgId::ReadErrorOccurred));
  EXPECT_EQ(Working(), "O0010\r\nA\r\nO0030\r\nC\r\n");
  EXPECT_FALSE(doc_.Modified());
}

TEST_F(ReadProgramsTest, TheCommandTellsWhenReadingFinished) {
  ui_.openChoices = {WriteDoc("in.nc", "O0002\r\n")};
  EXPECT_TRUE(doc_.ReadProgramsCommand());
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::ReadFinished));
}

TEST_F(ReadProgramsTest, TheEditorsChangesAreWrittenBackFirst) {
  // The editor holds program 10 with a changed line, and the read writes that text back to the
  // working file before adding O0020.
  editor_.Type({"O0010", "EDITED", ""});
  EXPECT_EQ(doc_.ReadPrograms(WriteDoc("in.nc", "O0020\r\n")), ReadOutcome::Finished);
  EXPECT_EQ(Working(), "O0010\r\nEDITED\r\nO0020\r\nO0030\r\nC\r\n");
}

TEST_F(ReadProgramsTest, DroppedFilesWithShiftAreDeletedOnlyAfterACleanRead) {
  const std::string clean = WriteDoc("clean.nc", "O0002\r\n");
  const std::string aborted = WriteDoc("aborted.nc", "O0010\r\nX\r\n");
  const std::string after = WriteDoc("after.nc", "O0003\r\n");
  ui_.reCheckAnswers = {ReCheckAnswer::Abort};
  // With shift, the files are read in order: the clean one is deleted after its read, while the
  // abort on the second keeps that file and ends the drop, so the third stays in place and no
  // finished message appears.
  EXPECT_FALSE(doc_.DropFiles({clean, aborted, after}, true));
  EXPECT_FALSE(std::filesystem::exists(clean));
  EXPECT_TRUE(std::filesystem::exists(aborted));
  EXPECT_TRUE(std::filesystem::exists(after));
  EXPECT_FALSE(Shown(MsgId::ReadFinished));

  const std::string bad = WriteDoc("bad.nc", "(TEXT)\r\n");
  // A file that fails to read is kept, even with shift.
  EXPECT_FALSE(doc_.DropFiles({bad}, true));
  EXPECT_TRUE(std::filesystem::exists(bad));

  // Without shift, a cleanly read file stays on disk.
  EXPECT_TRUE(doc_.DropFiles({after}, false));
  EXPECT_TRUE(std::filesystem::exists(after));
  EXPECT_TRUE(Shown(MsgId::ReadFinished));
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0002", "O:0003", "O:0010", "O:0030"}));
}

}  // namespace
}  // namespace osmet::test
