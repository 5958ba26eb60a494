/*
 * Tests the settings model against real files in a temporary program folder. Each test seeds the
 * folder, opens a SettingsModel through ResolveSettingsPaths, Load and SetMenu, edits values, then
 * either accepts or drops the model and inspects the disk. FakeUi records every message shown, so
 * tests can assert that nothing, one error or one warning appeared. Written values are read back
 * through TOsmetOp and LoadKeys, the same loaders the workbench starts with. Files() snapshots the
 * whole folder so cancel and failure cases can prove that no byte changed.
 */
#include "settings/settings_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/key_file.h"
#include "app/menu_stream.h"
#include "base/cp932.h"
#include "base/messages.h"
#include "options/option_text.h"
#include "options/parameter_file.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

class SettingsModelTest : public ::testing::Test {
 protected:
  // A program folder with a parameter file written by the workbench's side:
  // the settings defaults and a few values of its own.
  void WriteParameterFile(const std::function<void(TOsmetOp&)>& change = {}) {
    // Defaults are applied before the callback, so a test only names the values it alters.
    TOsmetOp op;
    op.SetSettingsDefaults();
    if (change) change(op);
    op.SaveParameterFile(dir_.File("OsmetWin.Prm"));
  }

  SettingsModel& Open() {
    // With no explicit parameter path, the files are taken from the program folder itself.
    // ParameterFileGivenGetsItsCompanionsBesideIt shows the other case.
    model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), std::nullopt), ui_);
    // The result of Load is ignored so that a failed load still yields a model;
    // UnreadableParameterFileLeavesOnlyCancel relies on this.
    model_->Load();
    // A default ShortcutMap makes the key tree available, so Accept also writes the key file.
    // Without a menu that file is left alone.
    model_->SetMenu(ShortcutMap());
    return *model_;
  }

  // Keys are the on-disk filenames, so a change in spelling case shows up as a different entry.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      files[entry.path().filename().string()] = dir_.Read(entry.path().filename().string());
    }
    return files;
  }

  test::TempDir dir_;
  test::FakeUi ui_;
  // The fixture owns the model, so reset() stands for closing the window, and a second Open()
  // replaces the first model.
  std::unique_ptr<SettingsModel> model_;
};

TEST_F(SettingsModelTest, OkWritesWhatTheWorkbenchReadsBack) {
  WriteParameterFile();
  SettingsModel& model = Open();
  ASSERT_TRUE(model.Edit("NoMouse", "true"));
  ASSERT_TRUE(model.Edit("NormalCursor", "7"));
  ASSERT_TRUE(model.Edit("OpenExt2", "*.TXT"));
  ASSERT_TRUE(model.Edit("G0_F", "12000"));
  ASSERT_TRUE(model.Edit("Margin.Left", "4"));
  ASSERT_TRUE(model.EditSpecialCode(1, 2, "100"));
  ASSERT_TRUE(model.EditBar(3, "text", "X0Y0"));
  ASSERT_TRUE(model.EditGroupName(0, "Tools"));
  ASSERT_TRUE(model.EditElementColour(EditorElement::CaretRow, ColourSide::Background, colours::kSilver));
  ASSERT_TRUE(model.EditMemo(Memo::Atc, "T$T\nM6"));
  ASSERT_TRUE(model.AssignShortcut(model.Keys().RowNamed("ProgramList")->path, *ParseShortcut("Ctrl+F5")));
  // No message is expected, because no edit here changes the program letter.
  ASSERT_TRUE(model.Accept());
  EXPECT_TRUE(ui_.shown.empty());

  // What the workbench does at its start.
  TOsmetOp op;
  EditorAppearance editor;
  TKStrings scripts, atc, ctl;
  op.LoadOptions(dir_.File("OsmetWin.Prm"), editor, scripts, atc, ctl);
  EXPECT_TRUE(op.Options().NoMouse());
  EXPECT_EQ(op.Options().NormalCursor(), 7);
  EXPECT_EQ(op.Options().OpenExt2(), "*.TXT");
  EXPECT_EQ(op.Options().G0_F(), 12000);
  EXPECT_EQ(op.Options().MacroCallNo(1, 2), 100);
  EXPECT_EQ(op.StatusBars()[3].BarText(), "X0Y0");
  EXPECT_EQ(editor.Margin.Left, 4);
  EXPECT_EQ(editor.CursorBkColor, colours::kSilver);
  EXPECT_EQ(scripts.Get(0), "Tools");
  // The memo is stored with CRLF after every line, including the last one, which had no line end
  // when edited.
  EXPECT_EQ(atc.Text(), "T$T\r\nM6\r\n");
  ShortcutMap shortcuts;
  LoadKeys(shortcuts, dir_.File("OsmetWin.key"), ui_);
  EXPECT_EQ(shortcuts.Of("ProgramList"), *ParseShortcut("Ctrl+F5"));
  // An unedited row still reads back as its default.
  EXPECT_EQ(shortcuts.Of("FileSave"), *ParseShortcut("Ctrl+S"));
}

TEST_F(SettingsModelTest, DisplayRulesAreWrittenBackByOk) {
  // Values out of their allowed range, as the workbench might have saved them.
  WriteParameterFile([](TOsmetOp& op) {
    op.Options().SetNCDecimal(0);
    op.Options().SetG0_F(0);
    op.Options().SetZoomScale(-2);
    op.Options().SetATAN_Op(9);
    op.Options().SetMolvenType(3);
  });
  SettingsModel& model = Open();
  // The window already shows the corrected value before anything is edited.
  EXPECT_EQ(model.ControlText("NCDecimal"), "3");
  ASSERT_TRUE(model.Accept());
  TOsmetOp op;
  ASSERT_TRUE(op.LoadParameterFile(dir_.File("OsmetWin.Prm")));
  EXPECT_EQ(op.Options().NCDecimal(), 3);
  // Accept writes the corrected values even with no edit: G0_F 0 becomes 5000, ZoomScale -2
  // becomes 1.5, and the two selectors fall back to 0.
  EXPECT_EQ(op.Options().G0_F(), 5000);
  EXPECT_EQ(op.Options().ZoomScale(), 1.5L);
  EXPECT_EQ(op.Options().ATAN_Op(), 0);
  EXPECT_EQ(op.Options().MolvenType(), 0);
}

TEST_F(SettingsModelTest, CancelLeavesEveryFileWithItsBytes) {
  WriteParameterFile();
  // No final line end, so any rewrite of this file would change its bytes.
  dir_.Write("OsmetWin.CTL", "A\nB");
  dir_.Write("OsmetWin.key", "FileSave\r\nCtrl+Q\r\n");
  dir_.Write("OsmetWin.Hst", "x.ncd\r\n");
  const auto before = Files();
  SettingsModel& model = Open();
  ASSERT_TRUE(model.Edit("LstLoad", "true"));
  ASSERT_TRUE(model.EditMemo(Memo::Ctl, "changed"));
  // Edits held only in memory, including the memo edit, must not reach the disk.
  model_.reset();  // the window closes without OK
  EXPECT_EQ(Files(), before);
}

TEST_F(SettingsModelTest, BytesNoControlShowsPassThroughAndMemosStayByteForByte) {
  WriteParameterFile([](TOsmetOp& op) {
    op.Options().SetMACRO_Single(true);
    op.Options().SetLib_Protect(true);
    op.Options().SetStpNo(true);
    op.Options().SetStpComment(true);
    op.Options().SetWinTop(33);
    op.Options().SetEditorWidth(444);
    op.Options().SetColor_ToolImage(0x00123456);
    op.Options().SetPrnFooter("ﾍﾟｰｼﾞ");
    // Writes a byte that no option owns, so only a byte-exact save keeps it.
    op.Options().MutableBytes()[1047 - 1044] = 0x5A;  // a pad byte
    op.StatusBars()[4].MutableBytes()[2] = 0x77;
  });
  const std::string prmBefore = dir_.Read("OsmetWin.Prm");
  // The explicit length keeps the embedded NUL and the "nul" after it inside the string.
  const std::string atc("no line end at the end\nlone LF\r\n\0nul", 36);
  dir_.Write("OsmetWin.ATC", atc);
  dir_.Write("OsmetWin.CTL", "CTL\r\n\r\n");
  SettingsModel& model = Open();
  // Accept with no edits must reproduce every unedited file byte for byte, including the lone LF,
  // the NUL and the missing final line end.
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(dir_.Read("OsmetWin.Prm"), prmBefore);
  EXPECT_EQ(dir_.Read("OsmetWin.ATC"), atc);
  EXPECT_EQ(dir_.Read("OsmetWin.CTL"), "CTL\r\n\r\n");
}

TEST_F(SettingsModelTest, NewFileGetsTheSettingsDefaults) {
  SettingsModel& model = Open();
  EXPECT_TRUE(model.CanAccept());
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(std::filesystem::file_size(dir_.File("OsmetWin.Prm")), kParameterFileSize);
  std::string emptyRegistry;
  // 63 empty CRLF lines make up the registry written for a new folder.
  for (int i = 0; i < 63; ++i) emptyRegistry += "\r\n";
  EXPECT_EQ(dir_.Read("OsmetWin.SCL"), emptyRegistry);
  TOsmetOp op;
  op.LoadParameterFile(dir_.File("OsmetWin.Prm"));
  EXPECT_EQ(OptionValueText(op, "OpenExt1"), "*.NCD;*.NC;*.DNC");
  EXPECT_EQ(op.StatusBars()[0].BarText(), "O0O1X0Y0Z0T0S0F0M0$0");
}

TEST_F(SettingsModelTest, UnreadableParameterFileLeavesOnlyCancel) {
  dir_.Write("OsmetWin.Prm", "too short");
  const auto before = Files();
  SettingsModel& model = Open();
  // A failed load leaves the model refusing Accept, and it has already reported one error.
  EXPECT_FALSE(model.CanAccept());
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_FALSE(model.Accept());
  // The refused Accept writes nothing.
  EXPECT_EQ(Files(), before);
}

TEST_F(SettingsModelTest, ExistingSpellingsAreKept) {
  WriteParameterFile();
  // Existing files whose names differ in case are rewritten under their own spelling; no
  // canonically spelled copy appears.
  std::filesystem::rename(dir_.File("OsmetWin.Prm"), dir_.File("osmetwin.prm"));
  dir_.Write("OSMETWIN.KEY", "");
  dir_.Write("osmetwin.atc", "A\r\n");
  SettingsModel& model = Open();
  ASSERT_TRUE(model.Edit("LstLoad", "true"));
  ASSERT_TRUE(model.Accept());
  const auto files = Files();
  EXPECT_EQ(files.count("OsmetWin.Prm"), 0u);
  EXPECT_EQ(files.count("OsmetWin.key"), 0u);
  EXPECT_EQ(files.count("OsmetWin.ATC"), 0u);
  EXPECT_EQ(files.at("osmetwin.atc"), "A\r\n");
  EXPECT_NE(files.at("OSMETWIN.KEY").find("FileSave"), std::string::npos);
  EXPECT_EQ(files.at("osmetwin.prm").size(), kParameterFileSize);
}

TEST_F(SettingsModelTest, RestartWarningOnlyAfterOkWithANewProgramLetter) {
  WriteParameterFile();
  SettingsModel& model = Open();
  ASSERT_TRUE(model.Edit("Ono_Adress", "L"));
  // Editing the program letter alone shows nothing; the warning waits for Accept.
  EXPECT_TRUE(ui_.shown.empty());
  ASSERT_TRUE(model.Accept());
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::RestartOsmet));

  ui_.shown.clear();
  // This reopens the file just saved, where "L" is already stored, so the same edit is no change
  // and gives no warning.
  SettingsModel& same = Open();
  ASSERT_TRUE(same.Edit("Ono_Adress", "L"));
  ASSERT_TRUE(same.Accept());
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(SettingsModelTest, DisabledControlsRefuseEdits) {
  WriteParameterFile();
  SettingsModel& model = Open();
  EXPECT_FALSE(model.ControlEnabled(*FindOptionControl("NormalCursor")));
  // A refused edit returns false and reports one message.
  EXPECT_FALSE(model.Edit("NormalCursor", "5"));
  ASSERT_EQ(ui_.shown.size(), 1u);
  ASSERT_TRUE(model.Edit("NoMouse", "true"));
  // NormalCursor becomes editable only once NoMouse is on.
  EXPECT_TRUE(model.ControlEnabled(*FindOptionControl("NormalCursor")));
  EXPECT_TRUE(model.Edit("NormalCursor", "5"));
}

TEST_F(SettingsModelTest, FailedSaveKeepsTheWindowOpenAndReportsIt) {
  model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), dir_.File("missing/OsmetWin.Prm")), ui_);
  // The folder of the parameter path does not exist. Load still succeeds, but Accept cannot write
  // and must report an error instead of closing.
  ASSERT_TRUE(model_->Load());
  EXPECT_FALSE(model_->Accept());
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
}

TEST_F(SettingsModelTest, WithoutAMenuTheKeyFileStaysAsItIs) {
  WriteParameterFile();
  dir_.Write("OsmetWin.key", "FileSave\r\nCtrl+Q\r\n");
  model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), std::nullopt), ui_);
  ASSERT_TRUE(model_->Load());
  model_->SetMenu(ReadMenuStreamFile(dir_.File("no-such-stream")));
  // An unreadable menu stream leaves no key tree, so Accept must not touch the key file.
  EXPECT_FALSE(model_->Keys().Available());
  ASSERT_TRUE(model_->Accept());
  EXPECT_EQ(dir_.Read("OsmetWin.key"), "FileSave\r\nCtrl+Q\r\n");
}

TEST_F(SettingsModelTest, MenuStreamGivesTheTreeWithTheKeyFileApplied) {
  WriteParameterFile();
  dir_.Write("OsmetWin.key", "FileSave\r\nCtrl+Q\r\n");
  // The stream's captions come from the lambda, so each shown caption can be checked against its
  // command name.
  const std::string stream = dir_.Write(
      "menu", MenuStreamText(ShortcutMap(), [](std::string_view name) { return "<" + std::string(name) + ">"; }));
  model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), std::nullopt), ui_);
  ASSERT_TRUE(model_->Load());
  model_->SetMenu(ReadMenuStreamFile(stream));
  const auto row = model_->Keys().RowNamed("FileSave");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->shownCaptionSjis, "<FileSave>");
  // The key file's Ctrl+Q overrides the default shortcut of FileSave in the tree built from the
  // stream.
  EXPECT_EQ(row->shortcut, *ParseShortcut("Ctrl+Q"));
}

TEST_F(SettingsModelTest, HistoryIsDeletedAtOnce) {
  WriteParameterFile();
  dir_.Write("OsmetWin.Hst", "a.ncd\r\n");
  SettingsModel& model = Open();
  // History is deleted at once, not on Accept.
  ASSERT_TRUE(model.ClearHistory());
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Hst")));
  EXPECT_TRUE(model.ClearHistory());  // nothing left to delete
}

TEST_F(SettingsModelTest, ParameterFileGivenGetsItsCompanionsBesideIt) {
  std::filesystem::create_directory(dir_.File("other"));
  model_ = std::make_unique<SettingsModel>(ResolveSettingsPaths(dir_.Path(), dir_.File("other/mine.prm")), ui_);
  ASSERT_TRUE(model_->Load());
  model_->SetMenu(ShortcutMap());
  ASSERT_TRUE(model_->Accept());
  EXPECT_TRUE(std::filesystem::exists(dir_.File("other/mine.prm")));
  // The scale registry goes beside the given parameter file, while the key file stays in the
  // program folder.
  EXPECT_TRUE(std::filesystem::exists(dir_.File("other/OsmetWin.SCL")));
  EXPECT_TRUE(std::filesystem::exists(dir_.File("OsmetWin.key")));  // the workbench's, in its program folder
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));
}

}  // namespace
}  // namespace osmet
