/*
 * Tests startup. ReadStartupArguments picks a parameter file and a document from the command line,
 * and ParameterFilePath falls back to the program folder. When the parameter file is missing,
 * HandleMissingParameterFile shows a message and runs the settings program through a
 * ProcessLauncher. If the program cannot be started, it writes default settings and the missing
 * companion files instead.
 */
#include "app/startup.h"
#include "sim/dxf_sample_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "options/osmet_op.h"
#include "options/parameter_file.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Documents come back as absolute, normalized paths, so the expected paths are made the same way.
std::string Full(const std::string& path) { return std::filesystem::absolute(path).lexically_normal().string(); }

struct ArgumentsCase {
  std::vector<std::string> arguments;
  std::optional<std::string> parameterFile;
  std::optional<std::string> document;  // relative; compared as a full path
};

TEST(StartupTest, CommandLineNamesParameterFileAndDocument) {
  // The first argument ending in ".prm" in any case is the parameter file, kept as given. The
  // first other non-empty argument is the document, and later ones are ignored. "prm" and
  // "notes.prm.nc" do not count.
  const ArgumentsCase cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"a.prm", "b.nc"}, "a.prm", "b.nc"},
      {{"b.nc", "dir/A.PRM"}, "dir/A.PRM", "b.nc"},
      {{"a.prm"}, "a.prm", std::nullopt},
      {{"x.Prm", "y.prm", "c.ncd", "d.ncd"}, "x.Prm", "c.ncd"},
      {{"prm", "notes.prm.nc"}, std::nullopt, "prm"},
      {{"", "/abs/p.ncd"}, std::nullopt, "/abs/p.ncd"},
  };
  for (const ArgumentsCase& c : cases) {
    const StartupArguments read = ReadStartupArguments(c.arguments);
    EXPECT_EQ(read.parameterFile, c.parameterFile);
    EXPECT_EQ(read.document, c.document ? std::optional(Full(*c.document)) : std::nullopt);
  }
}

TEST(StartupTest, ParameterFileFromArgumentElseProgramFolder) {
  test::TempDir dir;
  EXPECT_EQ(ParameterFilePath(ReadStartupArguments(std::vector<std::string>{"o.prm"}), dir.Path()), "o.prm");
  // With no argument, the default name in the program folder is used; an existing file with other
  // letter case is used instead.
  EXPECT_EQ(ParameterFilePath({}, dir.Path()), dir.File("OsmetWin.Prm"));
  dir.Write("osmetwin.prm", "");
  EXPECT_EQ(ParameterFilePath({}, dir.Path()), dir.File("osmetwin.prm"));
}

// Records every call and answers with a fixed result, so a test can simulate a settings program
// that starts or one that fails.
class RecordingLauncher : public ProcessLauncher {
 public:
  explicit RecordingLauncher(bool starts) : starts_(starts) {}
  bool Start(const std::string& program, const std::vector<std::string>& arguments, bool wait) override {
    calls.push_back({program, arguments, wait});
    return starts_;
  }
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
    bool wait;
  };
  std::vector<Call> calls;

 private:
  bool starts_;
};

class FirstStartTest : public ::testing::Test {
 protected:
  FirstStartFiles Files() const {
    // The parameter file to make, the settings program, and the temporary file that takes the menu
    // stream.
    return {dir_.File("OsmetWin.Prm"), "/opt/osmet/bin/osmetset", dir_.File("Tmp0007.$$$")};
  }
  test::TempDir dir_;
  test::FakeUi ui_;
};

TEST_F(FirstStartTest, SettingsProgramRunsOnTheParameterFileToMake) {
  RecordingLauncher launcher(true);
  // The parameter file itself is left to the settings program, but DXF.HED is written at once.
  EXPECT_EQ(HandleMissingParameterFile(Files(), ui_, launcher), FirstStartOutcome::SettingsProgramRan);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, cp932::FromUtf8("パラメータファイルを新規に作成します。"));
  // The caption holds a full-width space.
  EXPECT_EQ(ui_.shown[0].caption, "Osmet\x81\x40" + cp932::FromUtf8("のパラメータファイルの作成"));
  EXPECT_EQ(ui_.shown[0].buttons, MessageButtons::Ok);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].program, "/opt/osmet/bin/osmetset");
  // The menu stream, then the parameter file the settings are to land in.
  EXPECT_EQ(launcher.calls[0].arguments,
            (std::vector<std::string>{dir_.File("Tmp0007.$$$"), Files().parameterFile}));
  EXPECT_TRUE(launcher.calls[0].wait);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("OsmetWin.Prm")));
  // The sample DXF header is there for the next start, so the DXF export
  // works at once.
  EXPECT_EQ(dir_.Read("DXF.HED"), std::string(SampleDxfHeader()));
}

TEST_F(FirstStartTest, MissingSettingsProgramGivesTheDefaultsAndKeepsCompanions) {
  // The settings program cannot start, so the defaults are written instead.
  RecordingLauncher launcher(false);
  dir_.Write("OsmetWin.edi", "mine");
  EXPECT_EQ(HandleMissingParameterFile(Files(), ui_, launcher), FirstStartOutcome::DefaultsWritten);
  EXPECT_EQ(ui_.shown.size(), 1u);
  // The file has the full parameter size, and its options bytes equal those from
  // SetSettingsDefaults.
  EXPECT_EQ(std::filesystem::file_size(dir_.File("OsmetWin.Prm")), kParameterFileSize);
  TOsmetOp op;
  ASSERT_TRUE(op.LoadParameterFile(dir_.File("OsmetWin.Prm")));
  TOsmetOp defaults;
  defaults.SetSettingsDefaults();
  EXPECT_TRUE(std::ranges::equal(op.Options().Bytes(), defaults.Options().Bytes()));
  // The companions that were missing are written as `osmet options defaults`
  // writes them; one of the user's own stays as it was.
  EXPECT_EQ(dir_.Read("OsmetWin.edi"), "mine");
  // Each companion missing before now exists, while the existing OsmetWin.edi is kept.
  for (const char* companion : {"OsmetWin.CTL", "OsmetWin.ATC", "OsmetWin.SCL", "DXF.HED"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_.File(companion))) << companion;
  }
}

}  // namespace
}  // namespace osmet
