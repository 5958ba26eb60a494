/*
 * Tests the program's folder lookups against real files in temporary folders. ProgramFolder is
 * checked with OSMET_HOME set and with it unset. JoinPath is checked against a table of folder and
 * name pairs. FindFixedFile is checked for exact and case-folded file names, and FileExists for
 * links, folders and missing paths. ScopedEnv changes an environment variable for one test and
 * restores it in its destructor, so no setting carries over into the next test.
 */
#include "base/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv runs, since the pointer getenv returns may
  // not survive a later change to the environment; a null value means the variable is removed for
  // the test.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was unset before the test is unset again rather than set to an empty string.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Copying is forbidden so that only one object restores the variable; two copies would each
  // restore it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name passed in must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ProgramFolderTest, OsmetHomeOverridesAndIsCreated) {
  test::TempDir dir;
  const std::string home = dir.File("home/osmet");
  // The value ends in two extra slashes, and the result must come back without them; the folder
  // must also exist once ProgramFolder returns.
  ScopedEnv env("OSMET_HOME", (home + "//").c_str());
  EXPECT_EQ(ProgramFolder(), home);
  EXPECT_TRUE(fs::is_directory(home));
}

TEST(ProgramFolderTest, WithoutOsmetHomeUsesTheWritableExecutableFolderOrTheUserDataFolder) {
  test::TempDir dir;
  ScopedEnv home("OSMET_HOME", nullptr);
  ScopedEnv xdg("XDG_DATA_HOME", dir.Path().c_str());
  // /proc/self/exe links to the running test binary, and the expected answer is chosen from
  // whether its folder is writable, so the test holds on either kind of machine.
  const std::string executableFolder = fs::read_symlink("/proc/self/exe").parent_path().string();
  const bool writable = ::access(executableFolder.c_str(), W_OK) == 0;
  EXPECT_EQ(ProgramFolder(), writable ? executableFolder : dir.File("osmet"));
}

TEST(JoinPathTest, PutsExactlyOneSeparatorBetween) {
  const struct {
    std::string folder;
    std::string name;
    std::string path;
  } cases[] = {
      {"a", "b", "a/b"},
      {"a/", "b", "a/b"},
      {"a", "/b", "a/b"},
      {"a//", "//b", "a/b"},
      {"", "b", "b"},
      {"/", "b", "/b"},
      {"/usr/x/", "f.Prm", "/usr/x/f.Prm"},
      {"dir", "sub/f", "dir/sub/f"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.path) << c.folder << " + " << c.name;
}

// Each test gets its own fresh temporary folder.
class FindFixedFileTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
};

TEST_F(FindFixedFileTest, PrefersTheExactSpelling) {
  dir_.Write("OsmetWin.Prm", "");
  dir_.Write("OSMETWIN.PRM", "");
  EXPECT_EQ(FindFixedFile(dir_.Path(), "OsmetWin.Prm"), dir_.File("OsmetWin.Prm"));
}

TEST_F(FindFixedFileTest, FindsANameThatDiffersOnlyInLetterCase) {
  dir_.Write("osmetwin.prm", "");
  EXPECT_EQ(FindFixedFile(dir_.Path(), "OsmetWin.Prm"), dir_.File("osmetwin.prm"));
}

// Byte order puts "OSMETWIN.prm" first because 'S' (0x53) sorts before 's' (0x73), and
// "osmetwin.prm" last because 'o' (0x6F) sorts after 'O' (0x4F).
TEST_F(FindFixedFileTest, AmongSeveralCaseVariantsTakesTheFirstInByteOrder) {
  dir_.Write("osmetwin.prm", "");
  dir_.Write("OSMETWIN.prm", "");
  dir_.Write("OsmetWIN.PRM", "");
  EXPECT_EQ(FindFixedFile(dir_.Path(), "OsmetWin.Prm"), dir_.File("OSMETWIN.prm"));
}

TEST_F(FindFixedFileTest, GivesTheExactSpellingWhenNothingMatches) {
  // A folder with the folded name and a file with a longer name are both skipped, so the exact
  // spelling is returned.
  fs::create_directory(dir_.File("osmetwin.prm"));  // a folder is not the file
  dir_.Write("OsmetWin.Prm.bak", "");
  EXPECT_EQ(FindFixedFile(dir_.Path(), "OsmetWin.Prm"), dir_.File("OsmetWin.Prm"));
  // A folder that does not exist still gives the folder joined with the exact spelling.
  EXPECT_EQ(FindFixedFile(dir_.File("missing"), "OsmetWin.Prm"), dir_.File("missing/OsmetWin.Prm"));
}

TEST(FileExistsTest, OnlyRegularFilesExist) {
  test::TempDir dir;
  const std::string file = dir.Write("f", "x");
  // A link to a regular file counts as existing, but the folder itself does not.
  fs::create_symlink(file, dir.File("link"));
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(dir.File("link")));
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_FALSE(FileExists(dir.File("missing")));
}

}  // namespace
}  // namespace osmet
