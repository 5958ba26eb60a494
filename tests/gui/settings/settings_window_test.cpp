// The settings window offscreen, its message boxes and choosers answered by
// fakes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "base/cp932.h"
#include "gui/gui_events.h"
#include "base/messages.h"
#include "options/osmet_op.h"
#include "settings/colour_grid.h"
#include "settings/editor_page.h"
#include "settings/hot_key_edit.h"
#include "settings/key_page.h"
#include "settings/settings_choosers.h"
#include "settings/settings_window.h"
#include "settings/special_code_box.h"
#include "settings/status_bar_box.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Sends only a press, with no release, at a widget-local point; the colour grid acts on the press.
void Press(QWidget* target, Qt::MouseButton button, const QPoint& at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// Each chooser returns whatever the test put in its field, with nullopt standing for a cancel.
// ChooseFont also records whether only fixed-pitch fonts were asked for.
class FakeChoosers : public SettingsChoosers {
 public:
  std::optional<QString> ChooseFolder(QWidget*, const QString&) override { return folder; }
  std::optional<QFont> ChooseFont(QWidget*, const QFont&, bool fixedPitchOnly) override {
    fixedPitchAsked.push_back(fixedPitchOnly);
    return font;
  }
  std::optional<QColor> ChooseColour(QWidget*, const QColor&) override { return colour; }

  std::optional<QString> folder;
  std::optional<QFont> font;
  std::optional<QColor> colour;
  std::vector<bool> fixedPitchAsked;
};

class SettingsWindowTest : public ::testing::Test {
 protected:
  // The old window is destroyed before the model it was built over is replaced. The new model
  // loads from the test folder and gets the shortcut map before the window is made.
  SettingsWindow& Open() {
    window_.reset();
    model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), std::nullopt), ui_);
    model_->Load();
    model_->SetMenu(ShortcutMap());
    window_ = std::make_unique<SettingsWindow>(*model_, ui_, choosers_);
    return *window_;
  }

  // qobject_cast gives nullptr when the option has no control or its control is of another widget
  // type.
  template <class W>
  W* Control(const char* option) {
    return qobject_cast<W*>(window_->ControlWidget(option));
  }

  // Reads back the parameter file that OK wrote; the EXPECT fails if it is missing or unreadable.
  TOsmetOp Written() {
    TOsmetOp op;
    EXPECT_TRUE(op.LoadParameterFile(dir_.File("OsmetWin.Prm")));
    return op;
  }

  test::TempDir dir_;
  test::FakeUi ui_;
  FakeChoosers choosers_;
  std::unique_ptr<SettingsModel> model_;
  std::unique_ptr<SettingsWindow> window_;
};

// Checks the caption, 14 tabs with their captions in order, the texts of the two buttons, an
// enabled OK, and a widget for every option control of form Field.
TEST_F(SettingsWindowTest, FourteenTabsAndTheTwoButtons) {
  SettingsWindow& window = Open();
  // The window title is UTF-8 and is converted to cp932 to compare it with the message text.
  EXPECT_EQ(cp932::FromUtf8(window.windowTitle().toStdString()), MessageText(MsgId::SettingsCaption));
  ASSERT_EQ(window.Tabs()->count(), 14);
  const char* captions[] = {"設定", "ﾌｧｲﾙ", "ﾌｫﾙﾀﾞ", "工具", "NCﾏｸﾛ", "ｴﾃﾞｨﾀ", "NCｺｰﾄﾞ",
                            "ｽﾄﾚｰﾄﾊﾟｽ", "ﾓﾙﾍﾞﾝ", "ｷｰｶｽﾀﾏｲｽﾞ", "ｽﾃｰﾀｽﾊﾞｰ", "描画", "色設定", "ｽｸﾘﾌﾟﾄ登録"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(window.Tabs()->tabText(i).toStdString(), captions[i]);
  EXPECT_EQ(window.OkButton()->text().toStdString(), "OK");
  EXPECT_EQ(window.CancelButton()->text().toStdString(), "ｷｬﾝｾﾙ");
  EXPECT_TRUE(window.OkButton()->isEnabled());
  for (const OptionControl& control : OptionControls()) {
    if (control.form == ControlForm::Field) EXPECT_NE(window.ControlWidget(control.option), nullptr) << control.option;
  }
}

// NormalCursor and ShiftCursor are enabled only while NoMouse is checked.
TEST_F(SettingsWindowTest, NoMouseEnablesItsDependants) {
  Open();
  QWidget* normal = window_->ControlWidget("NormalCursor");
  QWidget* shift = window_->ControlWidget("ShiftCursor");
  EXPECT_FALSE(normal->isEnabled());
  EXPECT_FALSE(shift->isEnabled());
  Control<QCheckBox>("NoMouse")->setChecked(true);
  EXPECT_TRUE(normal->isEnabled());
  EXPECT_TRUE(shift->isEnabled());
  Control<QCheckBox>("NoMouse")->setChecked(false);
  EXPECT_FALSE(normal->isEnabled());
}

// Two windows with the same edits: after reject no parameter file exists; after OK the file holds
// the edits and the CTL memo is written to OsmetWin.CTL with a closing CR LF.
TEST_F(SettingsWindowTest, OkWritesTheControlsAndCancelWritesNothing) {
  Open();
  Control<QCheckBox>("LstLoad")->setChecked(true);
  auto* rpm = Control<QLineEdit>("RpmMax");
  rpm->setText("12000");  // still being typed when OK is pressed
  Control<QComboBox>("G10Type")->setCurrentIndex(0);
  // activated is emitted by hand because setCurrentIndex alone does not emit it.
  Q_EMIT Control<QComboBox>("G10Type")->activated(0);
  window_->Memo(Memo::Ctl)->setPlainText("CTL LINE");
  window_->reject();
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));

  Open();
  Control<QCheckBox>("LstLoad")->setChecked(true);
  Control<QLineEdit>("RpmMax")->setText("12000");
  Q_EMIT Control<QComboBox>("G10Type")->activated(0);
  window_->Memo(Memo::Ctl)->setPlainText("CTL LINE");
  window_->OkButton()->click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  const TOsmetOp op = Written();
  EXPECT_TRUE(op.Options().LstLoad());
  EXPECT_EQ(op.Options().RpmMax(), 12000);
  EXPECT_EQ(op.Options().G10Type(), 0);
  EXPECT_EQ(dir_.Read("OsmetWin.CTL"), "CTL LINE\r\n");
}

// 81 characters in OpenExt1 are refused: one error message, no accept, and nothing written.
TEST_F(SettingsWindowTest, RefusedFieldKeepsTheWindowOpen) {
  Open();
  Control<QLineEdit>("OpenExt1")->setText(QString(81, 'x'));
  window_->OkButton()->click();
  EXPECT_NE(window_->result(), QDialog::Accepted);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));
}

// A five-byte parameter file cannot be loaded: only Cancel stays enabled, and the file is left as
// it was.
TEST_F(SettingsWindowTest, UnreadableParameterFileLeavesOnlyCancel) {
  dir_.Write("OsmetWin.Prm", "short");
  Open();
  EXPECT_FALSE(window_->OkButton()->isEnabled());
  EXPECT_TRUE(window_->CancelButton()->isEnabled());
  EXPECT_EQ(dir_.Read("OsmetWin.Prm"), "short");
}

// Selecting an element marks its current foreground and background cells. A right click sets the
// background; the return mark has no background mark.
TEST_F(SettingsWindowTest, ColourGridMarksAndSetsTheChosenElement) {
  Open();
  EditorPage* page = window_->Editor();
  page->Elements()->setCurrentRow(static_cast<int>(EditorElement::CaretRow));
  EXPECT_EQ(page->Grid()->ForegroundMark(), GridIndexOf(colours::kMaroon));
  EXPECT_EQ(page->Grid()->BackgroundMark(), GridIndexOf(colours::kWhite));
  const std::size_t navy = *GridIndexOf(colours::kNavy);
  // The right button sets the background colour of the caret row, and the background mark moves to
  // that cell.
  Press(page->Grid(), Qt::RightButton, page->Grid()->CellBox(navy).center());
  EXPECT_EQ(model_->Editor().CursorBkColor, colours::kNavy);
  EXPECT_EQ(page->Grid()->BackgroundMark(), navy);

  page->Elements()->setCurrentRow(static_cast<int>(EditorElement::ReturnMark));
  EXPECT_EQ(page->Grid()->BackgroundMark(), std::nullopt);
  // The left button sets the foreground; cell 0 holds black.
  Press(page->Grid(), Qt::LeftButton, page->Grid()->CellBox(0).center());
  EXPECT_EQ(model_->Editor().Marks.RetMark.Color, colours::kBlack);
}

// The font button asks once, and only for fixed-pitch fonts; the chosen size reaches the model.
TEST_F(SettingsWindowTest, EditorFontIsChosenAmongFixedPitchFonts) {
  Open();
  choosers_.font = QFont("IPAGothic", 12);
  window_->Editor()->findChild<QPushButton*>("FontButton")->click();
  ASSERT_EQ(choosers_.fixedPitchAsked, std::vector<bool>{true});
  EXPECT_EQ(model_->Editor().Font.Size, 12);
}

// Assign stays disabled until an item is selected. A shortcut already taken by another command
// brings up the error and restores the remembered Ctrl+N. Shift+A is not taken as a hot key, while
// Shift+F7 is.
TEST_F(SettingsWindowTest, KeyAssignmentAsTheUserDoesIt) {
  Open();
  KeyPage* keys = window_->Keys();
  EXPECT_FALSE(keys->AssignButton()->isEnabled());
  keys->Tree()->setCurrentItem(keys->ItemNamed("FileNew"));
  EXPECT_TRUE(keys->AssignButton()->isEnabled());
  EXPECT_EQ(keys->HotKey()->text().toStdString(), "Ctrl+N");
  keys->HotKey()->setFocus();
  test::PressKey(keys->HotKey(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(keys->HotKey()->text().toStdString(), "Ctrl+S");
  keys->AssignButton()->click();
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(cp932::ToUtf8(ui_.shown[0].text), "このｼｮｰﾄｶｯﾄは既に　上書き保存(&S)　に割り当て済みです！");
  EXPECT_EQ(keys->HotKey()->text().toStdString(), "Ctrl+N");  // back to the remembered value

  test::PressKey(keys->HotKey(), Qt::Key_A, Qt::ShiftModifier);  // not taken
  EXPECT_EQ(keys->HotKey()->text().toStdString(), "Ctrl+N");
  test::PressKey(keys->HotKey(), Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(keys->HotKey()->text().toStdString(), "Shift+F7");
}

// Pattern 0 hides check 0 and labels check 1 O9001. Pattern 1 shows O9010 to O9019 on checks 0 to
// 9, and checking box 2 turns on MacroCallOn(1, 2).
TEST_F(SettingsWindowTest, SpecialCodePatternShowsItsPairs) {
  Open();
  SpecialCodeBox* box = window_->SpecialCodes();
  EXPECT_TRUE(box->Check(0)->isHidden());
  EXPECT_EQ(box->Check(1)->text().toStdString(), "O9001 =");
  box->Pattern()->setCurrentIndex(1);
  Q_EMIT box->Pattern()->activated(1);
  EXPECT_FALSE(box->Check(0)->isHidden());
  EXPECT_EQ(box->Check(0)->text().toStdString(), "O9010 =");
  EXPECT_EQ(box->Check(9)->text().toStdString(), "O9019 =");
  box->Check(2)->setChecked(true);
  EXPECT_TRUE(model_->Options().MacroCallOn(1, 2));
}

// Bar 0's preview has 11 texts. A 12-point font sets the height to 24 in both the field and the
// model. After the text "O0X0" is updated, the preview has three texts, the first of them
// "O:1000".
TEST_F(SettingsWindowTest, StatusBarFontSetsTheHeightAndThePreviewFollows) {
  Open();
  StatusBarBox* bars = window_->StatusBars();
  bars->Bars()->setCurrentRow(0);
  EXPECT_EQ(bars->PreviewTexts().size(), 11);  // ten items and the closing panel
  choosers_.font = QFont("IPAGothic", 12);
  bars->findChild<QPushButton*>("BarFontButton")->click();
  EXPECT_EQ(bars->Height()->text().toStdString(), "24");
  EXPECT_EQ(model_->BarView(0).height, 24);
  bars->Text()->setText("O0X0");
  bars->findChild<QPushButton*>("BarUpdate")->click();
  EXPECT_EQ(bars->PreviewTexts().size(), 3);
  EXPECT_EQ(bars->PreviewTexts()[0].toStdString(), "O:1000");
}

}  // namespace
}  // namespace osmet
