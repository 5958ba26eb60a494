// The caret and top row a run sets reach the widget once per catch-up, in
// the order the run set them, and never stale after a program is loaded.

#include "gui/run/deferred_caret_editor.h"

#include <gtest/gtest.h>

#include "support/fake_editor.h"

namespace osmet {
namespace {

class CountingEditor : public test::FakeEditor {
 public:
  void SetCaret(TextPosition position) override {
    ++caretMoves;
    FakeEditor::SetCaret(position);
  }
  void SetExecutingLineMode(bool on) override {
    ++modeChanges;
    FakeEditor::SetExecutingLineMode(on);
  }
  int caretMoves = 0;
  int modeChanges = 0;
};

class DeferredCaretEditorTest : public ::testing::Test {
 protected:
  DeferredCaretEditorTest() {
    widget_.LoadLines(std::vector<std::string>(200, "G1X1."));
    widget_.visibleRows = 20;
  }
  CountingEditor widget_;
  DeferredCaretEditor editor_{widget_};
};

TEST_F(DeferredCaretEditorTest, TheRunReadsItsOwnCaretAndTheWidgetGetsOnlyTheLastOne) {
  for (std::size_t row = 1; row <= 100; ++row) {
    editor_.SetExecutingLineMode(true);
    editor_.SetCaret({row, 0});
    editor_.SetTopRow(row - 1);
    EXPECT_EQ(editor_.Caret().row, row);
    EXPECT_EQ(editor_.Selection(), (TextSelection{{row, 0}, {row, 0}}));
  }
  EXPECT_EQ(widget_.caretMoves, 0);
  EXPECT_EQ(widget_.modeChanges, 1);
  editor_.Flush();
  EXPECT_EQ(widget_.caretMoves, 1);
  EXPECT_EQ(widget_.Caret().row, 100u);
  EXPECT_EQ(widget_.TopRow(), 99u);
  // The next slice gives the mode to the widget again (the user may have
  // changed it in between).
  editor_.SetExecutingLineMode(true);
  EXPECT_EQ(widget_.modeChanges, 2);
}

TEST_F(DeferredCaretEditorTest, ACaretSetOutsideTheKeptTopRowsScrollsAgain) {
  editor_.SetTopRow(10);
  editor_.SetCaret({15, 0});  // inside rows 10..29: the top row holds
  EXPECT_EQ(editor_.TopRow(), 10u);
  editor_.SetCaret({150, 0});  // outside: the widget scrolls to the caret
  editor_.Flush();
  EXPECT_EQ(widget_.Caret().row, 150u);
  EXPECT_EQ(widget_.TopRow(), 0u);  // the fake does not scroll; nothing kept was applied
}

TEST_F(DeferredCaretEditorTest, LoadingAProgramForgetsTheKeptCaretAndEditsApplyItFirst) {
  editor_.SetCaret({50, 0});
  editor_.LoadLines({"O0002", "G0X0"});
  editor_.Flush();
  EXPECT_EQ(widget_.caretMoves, 0);
  EXPECT_EQ(editor_.Caret().row, widget_.Caret().row);

  editor_.SetCaret({1, 0});
  editor_.InsertLine(0, "%");
  EXPECT_EQ(widget_.caretMoves, 1);
  EXPECT_EQ(editor_.LineCount(), 3u);
}

}  // namespace
}  // namespace osmet
