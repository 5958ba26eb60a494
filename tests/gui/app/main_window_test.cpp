/*
 * Tests OsmetMainWindow end to end in a temporary directory: start-up with and without option
 * files, the function bar's modifier sets, captions and their fit, editor keys, closing, caption
 * and key files, and the command table. MainWindowTest builds the window from a
 * WorkbenchEnvironment naming the directory, the command-line arguments, the settings program and
 * a helper program. A FakeUi records messages and hands out answers, and a FakeLauncher records
 * each program start. Only a Running outcome of StartUp shows the window and runs pending events,
 * so tests of a refused start never show it. The last test checks CommandRegistry on its own.
 */
#include "gui/app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/commands.h"
#include "app/startup.h"
#include "base/atomic_file.h"
#include "base/cp932.h"
#include "base/messages.h"
#include "doc/nc_document.h"
#include "gui/app/command_actions.h"
#include "gui/app/function_bar.h"
#include "gui/app/status_bar_widget.h"
#include "gui/app/tool_bar.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "gui/gui_events.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// The expected captions below are UTF-8 literals.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Records every Start call and reports starts; if the first argument names an existing file, its
// text is read at once.
class FakeLauncher : public ProcessLauncher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments, bool wait) override {
    calls.push_back({program, arguments, wait});
    if (!arguments.empty() && std::filesystem::exists(arguments[0])) argumentFileText = ReadWholeFile(arguments[0]);
    return starts;
  }
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
    bool wait;
  };
  std::vector<Call> calls;
  std::string argumentFileText;
  // What Start returns; false by default, so the launch counts as failed.
  bool starts = false;
};

class MainWindowTest : public ::testing::Test {
 protected:
  // The default option files go in the directory, so start-up finds its parameter file.
  void WriteDefaults() { WriteDefaultOptionFiles(dir_.File("OsmetWin.Prm")); }
  // Three CRLF lines: program number 0012 with a comment, one feed and the end.
  std::string WriteDocument() { return dir_.Write("sample.ncd", "O0012(ABC)\r\nG01X1.\r\nM30\r\n"); }

  OsmetMainWindow::StartOutcome Start(std::vector<std::string> arguments = {}) {
    window_ = std::make_unique<OsmetMainWindow>(
        WorkbenchEnvironment{dir_.Path(), std::move(arguments), dir_.File("osmetset"), "/bin/true"}, ui_, launcher_);
    // Tests that expect Terminate check the outcome and the messages only.
    const OsmetMainWindow::StartOutcome outcome = window_->StartUp();
    if (outcome == OsmetMainWindow::StartOutcome::Running) {
      window_->show();
      QApplication::processEvents();
    }
    return outcome;
  }
  OsmetMainWindow& Window() { return *window_; }
  QWidget* EditorWidget() { return &window_->Editor(); }

  test::TempDir dir_;
  test::FakeUi ui_;
  FakeLauncher launcher_;
  std::unique_ptr<OsmetMainWindow> window_;
};

// One function key's caption in each modifier set.
struct FunctionRow {
  int key;
  const char* plain;  // UTF-8; "" for an empty slot
  const char* shift;
  const char* ctrl;
};

// The default captions of F1 to F12.
const FunctionRow kDefaultBar[] = {
    {1, "停止", "ﾍﾙﾌﾟ", ""},
    {2, "消去", "", ""},
    {3, "拡大枠", "拡大", "移動"},
    {4, "ｶｰｿﾙ位置まで実行", "最初からｶｰｿﾙ位置まで実行", ""},
    {5, "実行", "最初から実行", ""},
    {6, "縮小", "", ""},
    {7, "ﾄﾚｰｽ実行", "追加切り抜き", ""},
    {8, "ｽﾃｯﾌﾟ実行", "追加コピー", ""},
    {9, "頭出し", "再頭出し", ""},
    {10, "ｵﾌｾｯﾄ", "", ""},
    {11, "変数", "", ""},
    {12, "自動枠", "", ""},
};

// For each key, checks the caption in the chosen column, read through a pointer to member, and the
// tag for the set. Keys with a caption are not checked for being enabled, since some of them, such
// as F5, depend on the run state.
void ExpectBar(const FunctionBar& bar, FunctionKeySet set, const char* FunctionRow::*column) {
  for (const FunctionRow& row : kDefaultBar) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(bar.Button(row.key).text(), Utf8(row.*column));
    EXPECT_EQ(bar.Tag(row.key), FunctionButtonTag(set, row.key));
    // An empty caption must be a disabled button.
    if ((row.*column)[0] == '\0') {
      EXPECT_FALSE(bar.Button(row.key).isEnabled());
    }
  }
}

TEST_F(MainWindowTest, DefaultFunctionBarFollowsTheModifierHeld) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const FunctionBar& bar = Window().FunctionKeys();
  ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);
  EXPECT_FALSE(bar.Button(5).isEnabled());  // F5 waits for a Rewind

  // Pressing Shift alone switches the bar to the Shift set; its release, carrying ShiftModifier,
  // switches it back.
  test::SendKey(EditorWidget(), QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  ExpectBar(bar, FunctionKeySet::Shift, &FunctionRow::shift);
  test::SendKey(EditorWidget(), QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
  ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);

  // Ctrl works the same way with its own set.
  test::SendKey(EditorWidget(), QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  ExpectBar(bar, FunctionKeySet::Ctrl, &FunctionRow::ctrl);
  test::SendKey(EditorWidget(), QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);

  // Ctrl pressed while Shift is held: the plain set.
  test::SendKey(EditorWidget(), QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier);
  // Holding both modifiers gives no set of its own, so the bar shows the plain one.
  ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);
}

// Ctrl+N asks a question in a box; Ctrl let go while the box has the focus
// brings back the plain set all the same.
TEST_F(MainWindowTest, ModifierLetGoInADialogBringsBackThePlainSet) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const FunctionBar& bar = Window().FunctionKeys();
  for (const auto& [key, modifier] :
       {std::pair{Qt::Key_Control, Qt::ControlModifier}, std::pair{Qt::Key_Shift, Qt::ShiftModifier}}) {
    // The press goes to the editor, as in normal typing.
    test::SendKey(EditorWidget(), QEvent::KeyPress, key, Qt::NoModifier);
    // F5's tag differs from the plain one, so the modifier's set is showing.
    ASSERT_NE(bar.Tag(5), FunctionButtonTag(FunctionKeySet::Plain, 5)) << key;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Osmet"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No,
                    &Window());
    box.show();
    QApplication::processEvents();
    // The release goes to the box's default button if it has one, else to the box, so it arrives
    // outside the main window's own widgets.
    test::SendKey(box.defaultButton() != nullptr ? static_cast<QWidget*>(box.defaultButton()) : &box,
                  QEvent::KeyRelease, key, modifier);
    ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);
  }
  // A modal box takes the keys from the window: the release may never
  // reach any widget of the application.
  test::SendKey(EditorWidget(), QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  ASSERT_NE(bar.Tag(5), FunctionButtonTag(FunctionKeySet::Plain, 5));
  QMessageBox modal(QMessageBox::Question, QStringLiteral("Osmet"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No, &Window());
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  QApplication::processEvents();
  // With a modal box shown and no release sent, the bar still goes back to the plain set.
  ExpectBar(bar, FunctionKeySet::Plain, &FunctionRow::plain);
}

// At the size the window starts with, every caption of the function bar (in
// each of its sets) and of the tool bar shows whole.
TEST_F(MainWindowTest, NoCaptionIsCutAtTheDefaultWindowSize) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  QApplication::processEvents();
  const FunctionBar& bar = Window().FunctionKeys();
  // The three sets in turn: no modifier, Shift held, Ctrl held.
  for (const auto& [key, modifier] : {std::pair{0, Qt::NoModifier}, std::pair{int{Qt::Key_Shift}, Qt::ShiftModifier},
                                      std::pair{int{Qt::Key_Control}, Qt::ControlModifier}}) {
    if (key != 0) test::SendKey(EditorWidget(), QEvent::KeyPress, key, Qt::NoModifier);
    for (int n = 1; n <= 12; ++n) {
      const QPushButton& button = bar.Button(n);
      QStyleOptionButton option;
      option.initFrom(&button);
      option.text = button.text();
      // The style's content rectangle leaves out frame and padding, so the text width is compared
      // with the room really left for it.
      const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
      EXPECT_LE(button.fontMetrics().horizontalAdvance(button.text()), contents.width())
          << button.text().toStdString() << " in a button of " << button.width();
    }
    // Each set's modifier is let go before the next one is tried.
    if (key != 0) test::SendKey(EditorWidget(), QEvent::KeyRelease, key, modifier);
  }
  for (const char* name : {"FileOpenBtn", "FileSaveBtn", "NCReportBtn", "PrintBtn", "UndoBtn", "RedoBtn", "CutBtn",
                           "CopyBtn", "PasteBtn", "BackSearchBtn", "ForeSearchBtn", "ProgramListBtn", "ByougaCangeBtn",
                           "XYBtn", "YZBtn", "XZBtn", "XYZBtn"}) {
    // A button pushed into the tool bar's overflow is not visible.
    EXPECT_TRUE(Window().Tools().Button(name)->isVisible()) << name << " is in the tool bar's overflow";
  }
}

TEST_F(MainWindowTest, KeyFileMovesProgramListOntoCtrlF5) {
  WriteDefaults();
  // A command name line followed by the key it should have.
  dir_.Write("OsmetWin.key", "ProgramList\r\nCtrl+F5\r\n");
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const FunctionBar& bar = Window().FunctionKeys();
  test::SendKey(EditorWidget(), QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  // With Ctrl held, F5 shows the program list's caption; plain F5 keeps its own.
  EXPECT_EQ(bar.Button(5).text(), Utf8("ﾌﾟﾛｸﾞﾗﾑ一覧"));
  test::SendKey(EditorWidget(), QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(bar.Button(5).text(), Utf8("実行"));
  // The menu text carries the new shortcut after a tab, and Ctrl+M does not appear in it.
  EXPECT_TRUE(Window().Commands().Action("ProgramList")->text().endsWith(QStringLiteral("\tCtrl+F5")));
  EXPECT_FALSE(Window().Commands().Action("ProgramList")->text().contains(QStringLiteral("Ctrl+M")));
}

TEST_F(MainWindowTest, CtrlAInTheEditorSelectsBehindTheNumberToTheEnd) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  NcEditor& editor = Window().Editor();
  ASSERT_EQ(editor.Line(0), "O0012(ABC)");
  // Row 1, column 2, away from where the selection will start.
  editor.SetCaret({1, 2});
  // Qt's shortcut handling asks the focused widget first; the window keeps
  // the key, so that it arrives as a key press below.
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
  override.ignore();
  QApplication::sendEvent(EditorWidget(), &override);
  EXPECT_TRUE(override.isAccepted());
  EXPECT_EQ(editor.Caret(), (TextPosition{1, 2}));
  test::PressKey(EditorWidget(), Qt::Key_A, Qt::ControlModifier);
  const std::size_t last = editor.LineCount() - 1;
  // The selection runs from row 0 column 5, just after O0012, to the end of the last line.
  EXPECT_EQ(editor.Selection(), (TextSelection{{0, 5}, {last, editor.Line(last).size()}}));
}

TEST_F(MainWindowTest, KeysOfDisabledItemsReachTheEditor) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  NcEditor& editor = Window().Editor();
  // Ctrl+End is the shortcut of a disabled item.
  ASSERT_FALSE(Window().Commands().IsEnabled("BottomSearch"));  // Ctrl+End
  editor.SetCaret({0, 6});
  test::PressKey(EditorWidget(), Qt::Key_End, Qt::ControlModifier);
  // The key reaches the editor and moves the caret to the last row.
  EXPECT_EQ(editor.Caret().row, editor.LineCount() - 1);
}

TEST_F(MainWindowTest, CtrlYOnTheFirstRowKeepsTheNumber) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  NcEditor& editor = Window().Editor();
  // Column 7 lies inside the comment on the first row.
  editor.SetCaret({0, 7});
  test::PressKey(EditorWidget(), Qt::Key_Y, Qt::ControlModifier);
  // Only the program number stays on the first row, and the second row is untouched.
  EXPECT_EQ(editor.Line(0), "O0012");
  EXPECT_EQ(editor.Line(1), "G01X1.");
}

TEST_F(MainWindowTest, AltXClosesThroughTheCloseQuery) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  NcEditor& editor = Window().Editor();
  editor.SetCaret({1, 0});
  // Typing changes the document, so closing asks about it.
  test::TypeText(EditorWidget(), QStringLiteral("N"));
  ASSERT_EQ(editor.Line(1), "NG01X1.");

  ui_.answers = {MessageAnswer::Cancel};
  test::PressKey(EditorWidget(), Qt::Key_X, Qt::AltModifier);
  ASSERT_EQ(ui_.shown.size(), 1u);
  // The close asks once, with Yes, No and Cancel.
  EXPECT_EQ(ui_.shown[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_TRUE(Window().isVisible());
  // Cancel keeps the window open and writes no OsmetWin.Dat.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Dat")));

  ui_.answers = {MessageAnswer::No};
  test::PressKey(EditorWidget(), Qt::Key_X, Qt::AltModifier);
  EXPECT_FALSE(Window().isVisible());
  // No closes without saving the document; the store is still written at its full image size.
  EXPECT_EQ(std::filesystem::file_size(dir_.File("OsmetWin.Dat")), PersistentStore::kImageSize);
  TOsmetOp saved;
  ASSERT_TRUE(saved.LoadParameterFile(dir_.File("OsmetWin.Prm")));
  EXPECT_EQ(saved.Options().WinWidth(), Window().width());
  // The parameter file records the window and editor panel widths at the close.
  EXPECT_EQ(saved.Options().EditorWidth(), Window().EditorPanel().width());
}

TEST_F(MainWindowTest, EditorWidthZeroGivesAThirdOfTheWindow) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  // Starting from the default option files, the editor width option is a third of the window
  // width, and the panel matches it.
  EXPECT_EQ(Window().Options().Options().EditorWidth(), Window().width() / 3);
  EXPECT_EQ(Window().EditorPanel().width(), Window().width() / 3);
  EXPECT_TRUE(Window().DrawingShown());
}

TEST_F(MainWindowTest, ScreenSwitchShowsTheEditorAlone) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const int width = Window().EditorPanel().width();
  ASSERT_TRUE(Window().Invoke("ByougaShow"));
  QApplication::processEvents();
  EXPECT_FALSE(Window().DrawingShown());
  // ByougaShow hides the drawing and the editor takes its room; a second ByougaShow brings both
  // back to their earlier widths.
  EXPECT_GT(Window().EditorPanel().width(), width);
  ASSERT_TRUE(Window().Invoke("ByougaShow"));
  QApplication::processEvents();
  EXPECT_TRUE(Window().DrawingShown());
  EXPECT_EQ(Window().EditorPanel().width(), width);
}

TEST_F(MainWindowTest, LatheViewHidesThePlaneViewButtons) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const char* const buttons[] = {"XYBtn", "YZBtn", "XZBtn", "XYZBtn"};
  const auto shown = [&](const char* name) { return Window().Tools().Button(name)->isVisible(); };
  for (const char* name : buttons) EXPECT_TRUE(shown(name)) << name;
  ASSERT_TRUE(Window().Invoke("ViewLN"));
  QApplication::processEvents();
  // In the lathe view the four plane view buttons are hidden.
  for (const char* name : buttons) EXPECT_FALSE(shown(name)) << name;
  ASSERT_TRUE(Window().Invoke("ViewXZ"));
  QApplication::processEvents();
  for (const char* name : buttons) {
    EXPECT_TRUE(shown(name)) << name;
    // Back in a plane view all four show again, with only the chosen view's button down.
    EXPECT_EQ(Window().Tools().Button(name)->isChecked(), std::string_view(name) == "XZBtn") << name;
  }
}

TEST_F(MainWindowTest, CaptionFileRenamesMenuItemsAndButtons) {
  WriteDefaults();
  dir_.Write("OsmetWin.mes", cp932::FromUtf8("# captions\r\n"
                                             "100101 新しい文書\r\n"
                                             "[100102 x]\r\n"
                                             "100103\r\n"
                                             "100011 x\r\n"
                                             "- y\r\n"
                                             "100501 走らせる(&R)\r\n"
                                             "100001 版\r\n"));
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const CommandActions& commands = Window().Commands();
  EXPECT_EQ(commands.Caption("FileNew"), Utf8("新しい文書"));
  // FileOpen and FileCloseOpen keep their built-in captions.
  EXPECT_EQ(commands.Caption("FileOpen"), Utf8("開く(&O)..."));
  EXPECT_EQ(commands.Caption("FileCloseOpen"), Utf8("閉じて開く(&L)..."));
  // The button drops the (&R) accelerator that the caption file gives the item.
  EXPECT_EQ(Window().FunctionKeys().Button(5).text(), Utf8("走らせる"));
  // Dialog captions come back in CP932.
  EXPECT_EQ(Window().DialogCaption("TAboutBox"), cp932::FromUtf8("版"));
  // None of the odd lines in the caption file raises a message.
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(MainWindowTest, UnreadableCaptionFileEndsTheStartAfterSayingSo) {
  WriteDefaults();
  // A directory where the caption file should be cannot be read as one: start-up shows one Error
  // message and ends.
  std::filesystem::create_directory(dir_.File("OsmetWin.mes"));
  EXPECT_EQ(Start(), OsmetMainWindow::StartOutcome::Terminate);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsProgramWritesTheDefaultsAndGoesOn) {
  launcher_.starts = false;
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  ASSERT_EQ(ui_.shown.size(), 1u);
  // With no option files and a settings program that does not start, the window says it made a new
  // parameter file and goes on.
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::NewParameterFile));
  ASSERT_EQ(launcher_.calls.size(), 1u);
  // The settings program was tried once, by the path given in the environment.
  EXPECT_EQ(launcher_.calls[0].program, dir_.File("osmetset"));
  // The same files as `osmet options defaults` writes, so the DXF export
  // works at once.
  for (const char* file : {"OsmetWin.Prm", "OsmetWin.edi", "OsmetWin.SCL", "DXF.HED"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_.File(file))) << file;
  }
  // The defaults show the first status bar.
  EXPECT_TRUE(Window().StatusBar(0).isVisible());  // the defaults' status bar
}

TEST_F(MainWindowTest, FirstStartWithSettingsProgramEndsWithoutWritingAnything) {
  launcher_.starts = true;
  EXPECT_EQ(Start(), OsmetMainWindow::StartOutcome::Terminate);
  ASSERT_EQ(launcher_.calls.size(), 1u);
  // A settings program that starts is waited for, and the window then ends.
  EXPECT_TRUE(launcher_.calls[0].wait);
  // rfind at position 0 is a starts-with check on the file handed to the program.
  EXPECT_EQ(launcher_.argumentFileText.rfind("OsmetMenuStream 1\r\n1\tFileMenu\t", 0), 0u);
  // The window is destroyed before the checks, so anything written during its destruction would
  // already be on disk.
  window_.reset();
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Dat")));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Hst")));
}

TEST_F(MainWindowTest, StatusBarShowsTheProgramOfTheDocument) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  const StatusBarWidget& bar = Window().StatusBar(0);
  EXPECT_TRUE(bar.isVisible());
  // Panel 0 shows the program number and panel 1 its comment, padded to 20 characters.
  ASSERT_EQ(bar.PanelCount(), 11);  // ten items and the empty panel
  EXPECT_EQ(bar.PanelText(0), QStringLiteral("O:0012"));
  EXPECT_EQ(bar.PanelText(1), QStringLiteral("(ABC)").leftJustified(20));
  // The second status bar stays hidden.
  EXPECT_FALSE(Window().StatusBar(1).isVisible());
}

TEST_F(MainWindowTest, ItemsWithoutAnActionYetArePresentAndDisabled) {
  WriteDefaults();
  ASSERT_EQ(Start(), OsmetMainWindow::StartOutcome::Running);
  const CommandActions& commands = Window().Commands();
  // Items that are present but not yet usable.
  for (const char* name : {"FileNCReport", "DrawStart", "DrawStep", "Find", "ProgramList", "OptionRead", "OptionSet",
                           "Script", "DrawBreakPoint", "PopListSearch"}) {
    ASSERT_NE(commands.Action(name), nullptr) << name;
    EXPECT_FALSE(commands.IsEnabled(name)) << name;
  }
  // Items that are usable straight after start-up.
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "EditSelectAll", "EditDeleteRow", "ViewXZ", "Op_Stop",
                           "ByougaShow", "NextPro", "FileExit", "Version", "DrawRewind", "ByougaZoomBox"}) {
    EXPECT_TRUE(commands.IsEnabled(name)) << name;
  }
}

TEST_F(MainWindowTest, EveryEnabledItemHasTheHandlerItsFeatureRegistered) {
  WriteDefaults();
  ASSERT_EQ(Start({WriteDocument()}), OsmetMainWindow::StartOutcome::Running);
  const CommandActions& commands = Window().Commands();
  const CommandRegistry& handlers = Window().Handlers();
  // More than 80 handlers are registered.
  EXPECT_GT(handlers.Count(), 80u);
  for (const Command& command : AllCommands()) {
    // Unnamed entries, separators and items with children have no handler of their own.
    if (command.name.empty() || command.Has(kSeparator) || !ChildrenOf(command).empty()) continue;
    if (!commands.IsEnabled(command.name)) continue;
    // An item runs the handler named in runs, or its own name when runs is empty.
    const std::string_view runs = command.runs.empty() ? command.name : command.runs;
    EXPECT_TRUE(handlers.Has(runs)) << command.name;
  }
}

TEST(CommandRegistryTest, TakesOnlyNamesOfTheCommandTableAndEachOnce) {
  CommandRegistry registry;
  int runs = 0;
  registry.Register("FileNew", [&runs] { ++runs; });
  // A second registration under the same name and a name outside the command table both throw
  // std::logic_error.
  EXPECT_THROW(registry.Register("FileNew", [] {}), std::logic_error);
  EXPECT_THROW(registry.Register("NoSuchItem", [] {}), std::logic_error);
  ASSERT_NE(registry.Find("FileNew"), nullptr);
  (*registry.Find("FileNew"))();
  // Find gives the stored function, and running it counted once.
  EXPECT_EQ(runs, 1);
  // A name from the table that has not been registered gives nullptr.
  EXPECT_EQ(registry.Find("FileOpen"), nullptr);
}

}  // namespace
}  // namespace osmet
