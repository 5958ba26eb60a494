// The time-stamp check when the application becomes active.

#include <gtest/gtest.h>

#include "document_fixture.h"

namespace osmet::test {
namespace {

class TimeStampTest : public DocumentTest {};

TEST_F(TimeStampTest, AChangedFileIsReloadedAfterTheQuestion) {
  Open("O0001\r\nA\r\n");
  doc_.Activated();
  EXPECT_TRUE(ui_.shown.empty());

  WriteDoc("a.nc", "O0001\r\nB\r\nO0002\r\n");
  // The fake times map gives the file time 2 against the document's time 1, which brings up the
  // question.
  times_.times[DocPath("a.nc")] = 2;
  ui_.answers = {MessageAnswer::Cancel};
  doc_.Activated();
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::TimeStampChanged));
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].buttons, MessageButtons::OkCancel);
  // Cancel leaves the single loaded program in place.
  EXPECT_EQ(doc_.Index().Count(), 1u);
  EXPECT_EQ(doc_.DocumentTime(), FileTime{1});

  // Cancel keeps the old time: the question comes back.
  ui_.answers = {MessageAnswer::Ok};
  doc_.Activated();
  EXPECT_EQ(ui_.shown.size(), 2u);
  // After Ok the changed file is read: two programs, time 2, and the editor shows the new text.
  EXPECT_EQ(doc_.Index().Count(), 2u);
  EXPECT_EQ(doc_.DocumentTime(), FileTime{2});
  EXPECT_EQ(editor_.Line(1), "B");
}

TEST_F(TimeStampTest, ANeverSavedDocumentIsNotChecked) {
  doc_.NewDocument();
  // Even a file of that very name is not the document's.
  dir_.Write("Untitled", "O0005\r\n");
  const std::filesystem::path previous = std::filesystem::current_path();
  // The current folder is switched to the one holding "Untitled" and restored before the checks,
  // so a lookup by that bare name would find the file.
  std::filesystem::current_path(dir_.Path());
  doc_.Activated();
  std::filesystem::current_path(previous);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_TRUE(doc_.IsUntitled());
  EXPECT_EQ(Working(), "O0001\r\n");
}

TEST_F(TimeStampTest, ADocumentNotReadYetIsLoaded) {
  Open("O0001\r\n");
  WriteDoc("a.nc", "O0007\r\n");
  // With no time recorded the document counts as not read yet, so Activated loads it without
  // asking.
  doc_.SetDocumentTime(std::nullopt);
  doc_.Activated();
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(editor_.Line(0), "O0007");
}

TEST_F(TimeStampTest, AVanishedFileIsLeftAlone) {
  Open("O0001\r\n");
  std::filesystem::remove(DocPath("a.nc"));
  doc_.Activated();
  // A removed file brings no message and leaves the document's name unchanged.
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(doc_.Name(), DocPath("a.nc"));
}

}  // namespace
}  // namespace osmet::test
