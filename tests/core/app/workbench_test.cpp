// The workbench without a window: the document with its macro library, run
// control reading the committed programs, and the editor told where the run
// is only when asked.

#include "app/headless_workbench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/cp932.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

TOsmetOp DefaultOptions() {
  TOsmetOp op;
  op.SetSettingsDefaults();
  return op;
}

class WorkbenchTest : public ::testing::Test {
 protected:
  // Opens `document`; the program folder holds `library` as "Macro.sys"
  // unless it is empty.
  void Open(const std::string& document, const std::string& library = {}) {
    std::filesystem::create_directories(dir_.File("home"));
    if (!library.empty()) dir_.Write("home/Macro.sys", library);
    bench_ = std::make_unique<HeadlessWorkbench>(dir_.File("home"), DefaultOptions(), ui_, scratch_.Path());
    ASSERT_TRUE(bench_->Document().OpenDocument(dir_.Write("a.nc", document)));
  }

  RunEnd RunShown() {
    RunController& run = bench_->Run();
    if (!run.Rewind(RewindKind::ShownProgram)) return RunEnd::None;
    run.Run();
    run.RunHeadless(100000);
    return run.LastEnd();
  }

  test::TempDir dir_;
  test::TempDir scratch_;
  test::FakeUi ui_;
  std::unique_ptr<HeadlessWorkbench> bench_;
};

TEST_F(WorkbenchTest, RunsLibraryProgramsAsTheDocumentsOwn) {
  Open("O0001\nG91G1X1.F100\nM98P9003\nM30\n", "O9003\nG91G1X2.F100\nM99\n");
  EXPECT_TRUE(bench_->Document().LibraryLoaded());
  EXPECT_EQ(RunShown(), RunEnd::EndOfProgram);
  EXPECT_EQ(bench_->Run().State().EndPosMachine.x, 3);
  // Nothing of the run reached the editor: it still shows the program as
  // the document showed it.
  EXPECT_EQ(bench_->Editor().Line(0), "O0001");
}

TEST_F(WorkbenchTest, TakesTheEditorsChangesAndCaretAtEachCommand) {
  Open("O0001\nG90G1X1.F100\nG1X2.\nM30\n");
  EditorPort& editor = bench_->Editor();
  editor.ReplaceLines(1, 1, {"G90G1X5.F100"});
  ASSERT_EQ(RunShown(), RunEnd::EndOfProgram);
  EXPECT_EQ(bench_->Run().State().EndPosMachine.x, 2);
  EXPECT_FALSE(editor.IsModified());  // committed into the document
  EXPECT_TRUE(bench_->Document().Modified());

  // Run to the caret: the run goes on from where the editor's caret is.
  ASSERT_TRUE(bench_->Run().Rewind(RewindKind::ShownProgram));
  editor.SetCaret({2, 0});
  ASSERT_TRUE(bench_->Bench().RunSource().TakeFromEditor());
  bench_->Run().RunToCursor();
  bench_->Run().RunHeadless(100);
  EXPECT_EQ(bench_->Run().LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(bench_->Run().State().EndPosMachine.x, 5);
}

TEST_F(WorkbenchTest, ShowsTheCalledProgramInTheEditorWhenAsked) {
  Open("O0001\nM98P2\nM30\nO0002\nG91G1X1.F100\nM00\nM99\n");
  RunController& run = bench_->Run();
  ASSERT_TRUE(run.Rewind(RewindKind::ShownProgram));
  run.Run();
  run.RunHeadless(100);
  ASSERT_EQ(run.LastEnd(), RunEnd::ProgramStop);
  EXPECT_EQ(bench_->Editor().Line(0), "O0001");

  bench_->Bench().RunSource().ShowInEditor();
  EXPECT_EQ(bench_->Editor().Line(0), "O0002");
  EXPECT_EQ(bench_->Editor().Caret().row, 3U);  // the block after M00
  EXPECT_EQ(bench_->Document().CurrentProgram(), 1);

  // Going on from there returns into the caller.
  ASSERT_TRUE(bench_->Bench().RunSource().TakeFromEditor());
  run.Run();
  run.RunHeadless(100);
  EXPECT_EQ(run.LastEnd(), RunEnd::EndOfProgram);
}

TEST_F(WorkbenchTest, RefusesACommandWhoseEditsTheDocumentRefuses) {
  Open("O0001\nG0X1.\nM30\n");
  bench_->Editor().ReplaceLines(1, 1, {"O0002"});
  EXPECT_FALSE(bench_->Bench().RunSource().TakeFromEditor());
  EXPECT_FALSE(bench_->Run().Rewind(RewindKind::ShownProgram));
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown.back().kind, MessageKind::Error);
}

}  // namespace
}  // namespace osmet
