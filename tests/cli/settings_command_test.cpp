// osmet settings: the settings window's model from the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "options/option_text.h"
#include "options/osmet_op.h"
#include "scoped_home.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;

// Each test gets a fresh folder, and OSMET_HOME points at it for the test's lifetime. dir_ is
// declared before home_, so it is built first and its path exists when home_ reads it. It is
// destroyed last, after home_ has put the old OSMET_HOME back.
class SettingsCommand : public ::testing::Test {
 protected:
  SettingsCommand() : home_(dir_.Path()) {}

  // Prepends the "settings" subcommand so that tests pass only its options.
  CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), "settings");
    return test::RunCli(std::move(args));
  }

  // Reads one option back from OsmetWin.Prm in the home folder. If loading fails, the expectation
  // records it, but the text of the unloaded op is still returned.
  std::string Option(const std::string& name) {
    TOsmetOp op;
    EXPECT_TRUE(op.LoadParameterFile(dir_.File("OsmetWin.Prm")));
    return OptionValueText(op, name);
  }

  // Snapshots every file in the home folder with its contents. A map keyed by name makes two
  // snapshots compare equal whatever order the folder is listed in.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      files[entry.path().filename().string()] = dir_.Read(entry.path().filename().string());
    }
    return files;
  }

  test::TempDir dir_;
  test::ScopedHome home_;
};

// "--special " keeps its trailing blank so that a match on "--special-on" or "--special-table"
// cannot stand in for it. Files().empty() shows that --help writes nothing.
TEST_F(SettingsCommand, HelpDescribesEveryEdit) {
  const CliResult run = Run({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--prm", "--menu-stream", "--set", "--key", "--special ", "--special-on", "--group",
                             "--script-title", "--script-file", "--bar", "--editor-colour", "--load-keys",
                             "--clear-history", "--cancel", "--tree", "--special-table"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(Files().empty());
}

// All edits in one run are written together, and the run prints the restart warning. Ono_Adress=l
// is stored upper-cased as "L". BarHeight reads 24 though no edit names it.
TEST_F(SettingsCommand, EditsAreWrittenByOk) {
  const CliResult run =
      Run({"--set", "NoMouse=true", "--set", "NormalCursor=12", "--set", "Ono_Adress=l", "--special", "1:3=250",
           "--special-on", "1:3=true", "--group", "1=穴あけ", "--script-title", "2=ドリル", "--script-file",
           "2=drill.pas", "--bar", "1:visible=true", "--bar", "1:font=IPAGothic,12,0", "--editor-colour",
           "text:bg=navy", "--key", "ProgramList=Ctrl+F5"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "warning: Osmetを再起動してください！\n");
  EXPECT_EQ(Option("NoMouse"), "true");
  EXPECT_EQ(Option("NormalCursor"), "12");
  EXPECT_EQ(Option("Ono_Adress"), "L");
  EXPECT_EQ(Option("StatusBar1.BarVisible"), "true");
  EXPECT_EQ(Option("StatusBar1.BarHeight"), "24");
  const std::string macroCalls = Option("MacroCallNo");
  // The value list before ",250" has the length of 13 comma-joined zeros. So special 1:3 lands as
  // the fourteenth entry of MacroCallNo, after the entries of the earlier row and of 1:0 to 1:2.
  // Only the length is checked, not the earlier values.
  EXPECT_EQ(macroCalls.substr(0, macroCalls.find(",250")).size(), std::string("0,0,0,0,0,0,0,0,0,0,0,0,0").size());
  // The key file holds each item name and its shortcut on separate CR LF lines.
  EXPECT_NE(dir_.Read("OsmetWin.key").find("ProgramList\r\nCtrl+F5\r\n"), std::string::npos);
  EXPECT_EQ(dir_.Read("OsmetWin.SCL").substr(0, 18), "\x8C\x8A\x82\xA0\x82\xAF\r\n\r\n\x83h\x83\x8A\x83\x8B\r\n");
  EXPECT_NE(dir_.Read("OsmetWin.edi").find("Color=0x00800000"), std::string::npos);
}

// Status 0 means the run succeeded. A plain run writes OsmetWin.Prm, --cancel writes nothing.
// Status 1 means a check refused an edit, nothing is written, and standard output starts with
// "error: ". Status 2 covers unknown options, names, values or files. The last case shows that a
// key edit refused in one run can pass once a menu stream is loaded.
TEST_F(SettingsCommand, ExitStatusTellsWhatHappened) {
  struct Case {
    std::vector<std::string> args;
    int status;
    bool written;
  };
  const std::string menu = dir_.Write("menu.stream", "OsmetMenuStream 1\r\n1\tFileSave\tSave\tCtrl+S\r\n");
  const Case cases[] = {
      {{}, 0, true},
      {{"--cancel", "--set", "LstLoad=true"}, 0, false},
      {{"--set", "NormalCursor=5"}, 1, false},  // disabled without NoMouse
      {{"--set", "NoMouse=true", "--set", "NormalCursor=100"}, 1, false},
      {{"--set", "OpenExt1=" + std::string(81, 'x')}, 1, false},
      {{"--key", "FileNew=Ctrl+S"}, 1, false},
      {{"--key", "FileNew=Shift+A"}, 1, false},
      {{"--special", "0:0=1"}, 1, false},
      {{"--script-title", "3=untitled group"}, 1, false},
      {{"--editor-colour", "return:bg=red"}, 1, false},
      {{"--set", "MACRO_Single=true"}, 2, false},
      {{"--set", "NoSuchOption=1"}, 2, false},
      {{"--key", "NoSuchItem=Ctrl+Q"}, 2, false},
      {{"--key", "FileNew=Ctrl+Nonsense"}, 2, false},
      {{"--bar", "9:visible=true"}, 2, false},
      {{"--bar", "1:colour=red"}, 2, false},
      {{"--editor-colour", "text:fg=pink"}, 2, false},
      {{"--special-table", "4"}, 2, false},
      {{"--menu-stream", dir_.File("absent")}, 2, false},
      {{"--load-keys", dir_.File("absent.key")}, 2, false},
      {{"--prm"}, 2, false},
      {{"--frobnicate"}, 2, false},
      {{"--menu-stream", menu, "--key", "FileSave=Ctrl+Q"}, 0, true},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& arg : c.args) joined += arg + " ";
    SCOPED_TRACE(joined);
    // The Prm file is removed before each case, so written reflects only this run. Other files
    // left by earlier cases stay.
    std::filesystem::remove(dir_.File("OsmetWin.Prm"));
    const CliResult run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_EQ(std::filesystem::exists(dir_.File("OsmetWin.Prm")), c.written);
    if (c.status == 1) {
      EXPECT_TRUE(run.out.starts_with("error: ")) << run.out;
    }
  }
}

// Run({}) first writes the files, so the snapshot has something to compare. The accepted LstLoad
// edit is not written either: a single refused edit in the run stops every write, and the error
// names the control and its range.
TEST_F(SettingsCommand, RefusedEditNamesTheControlAndWritesNothing) {
  ASSERT_EQ(Run({}).status, 0);
  const auto before = Files();
  const CliResult run = Run({"--set", "LstLoad=true", "--set", "MolvenMode=8"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "error: 起動ﾓｰﾄﾞ: 8 は 0～7 の範囲で指定して下さい！\n");
  EXPECT_EQ(Files(), before);
}

// --tree prints the menus as they stand after the edits, even under --cancel. FileNew's cleared
// shortcut prints nothing after the caption. Ctrl+Shift+F prints in the order Shift+Ctrl+F. Items
// are indented two blanks per level.
TEST_F(SettingsCommand, TreePrintsCaptionsAndShortcutsAfterTheEdits) {
  const CliResult run = Run({"--key", "FileNew=", "--key", "Find=Ctrl+Shift+F", "--tree", "--cancel"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(run.out.starts_with("ﾌｧｲﾙ(&F)\n  新規作成(&N)\n  開く(&O)...\tCtrl+O\n")) << run.out;
  EXPECT_NE(run.out.find("\n  検索(&F)...\tShift+Ctrl+F\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n    すべて(&A)\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n  -----ｽｸﾘﾌﾟﾄ未登録-----\n"), std::string::npos);
}

// --special-table N prints one "Oxxxx = value on/off" line per pair of row N. Row 1 has 10 lines
// from O9010, and row 0 has 9 lines from O9001. The edits in the same run show up under --cancel
// too.
TEST_F(SettingsCommand, SpecialTablePrintsTheShownPairs) {
  const CliResult run = Run({"--special", "1:1=123", "--special-on", "1:1=true", "--special-table", "1", "--cancel"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(run.out.starts_with("O9010 = 0 off\nO9011 = 123 on\nO9012 = 0 off\n")) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 10);
  const CliResult row0 = Run({"--special-table", "0", "--cancel"});
  EXPECT_TRUE(row0.out.starts_with("O9001 = 0 off\n"));
  EXPECT_EQ(std::count(row0.out.begin(), row0.out.end(), '\n'), 9);
}

// With --prm, the named file is created or edited, and companion files such as OsmetWin.edi go
// into the same folder. The home folder gets no OsmetWin.Prm.
TEST_F(SettingsCommand, ParameterFileGivenIsEditedWithItsCompanions) {
  std::filesystem::create_directory(dir_.File("job"));
  const std::string prm = dir_.File("job/job.prm");
  ASSERT_EQ(Run({"--prm", prm, "--set", "RpmMax=12000"}).status, 0);
  TOsmetOp op;
  ASSERT_TRUE(op.LoadParameterFile(prm));
  EXPECT_EQ(OptionValueText(op, "RpmMax"), "12000");
  EXPECT_TRUE(std::filesystem::exists(dir_.File("job/OsmetWin.edi")));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));
}

// --clear-history deletes OsmetWin.Hst at once; --cancel does not stop it.
TEST_F(SettingsCommand, HistoryDeletionActsEvenWhenCancelled) {
  dir_.Write("OsmetWin.Hst", "a.ncd\r\n");
  ASSERT_EQ(Run({"--clear-history", "--cancel"}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Hst")));
}

}  // namespace
}  // namespace osmet::cli
