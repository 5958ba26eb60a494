// Scratch files of running instances and the leftovers of earlier runs.

#include "doc/scratch_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/cp932.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".")) names.insert(name);
  }
  return names;
}

TEST(ScratchFiles, EightTmpFilesAndASendFileCreatedEmpty) {
  test::TempDir dir;
  {
    const ScratchFiles files(dir.Path());
    EXPECT_EQ(files.Path(ScratchRole::Working), dir.File("Tmp0000.$$$"));
    EXPECT_EQ(files.Path(ScratchRole::MenuStream), dir.File("Tmp0007.$$$"));
    EXPECT_EQ(files.Send(), dir.File("Send0001.NCD"));
    EXPECT_EQ(FileNames(dir.Path()).size(), 9u);
    EXPECT_EQ(fs::file_size(files.Path(ScratchRole::Program)), 0u);
  }
  EXPECT_TRUE(FileNames(dir.Path()).empty());
}

TEST(ScratchFiles, NumbersInUseAreSkipped) {
  test::TempDir dir;
  dir.Write("Tmp0001.$$$", "");
  dir.Write("Send0001.NCD", "");
  const ScratchFiles first(dir.Path());
  const ScratchFiles second(dir.Path());
  EXPECT_EQ(first.Path(ScratchRole::Working), dir.File("Tmp0000.$$$"));
  EXPECT_EQ(first.Path(ScratchRole::Program), dir.File("Tmp0002.$$$"));
  EXPECT_EQ(first.Send(), dir.File("Send0002.NCD"));
  EXPECT_EQ(second.Path(ScratchRole::Working), dir.File("Tmp0009.$$$"));
  EXPECT_EQ(second.Send(), dir.File("Send0003.NCD"));
}

TEST(InstanceScratch, LeftoversGoOnlyWhenNoOtherInstanceRuns) {
  test::TempDir dir;
  dir.Write("Tmp0042.$$$", "left over");
  dir.Write("Send0007.NCD", "left over");
  dir.Write("Tmp_notes.$$$", "not ours");
  dir.Write("Send_parts.NCD", "a document");
  dir.Write("tmp0001.$$$", "other case");

  const InstanceScratch first(dir.Path());
  EXPECT_TRUE(first.Alone());
  EXPECT_FALSE(fs::exists(dir.File("Tmp0042.$$$")));
  EXPECT_FALSE(fs::exists(dir.File("Send0007.NCD")));
  EXPECT_TRUE(fs::exists(dir.File("Tmp_notes.$$$")));
  EXPECT_TRUE(fs::exists(dir.File("Send_parts.NCD")));
  EXPECT_TRUE(fs::exists(dir.File("tmp0001.$$$")));

  dir.Write("Tmp0042.$$$", "a file of the running instance's age");
  {
    const InstanceScratch second(dir.Path());
    EXPECT_FALSE(second.Alone());
    EXPECT_TRUE(fs::exists(dir.File("Tmp0042.$$$")));
    EXPECT_TRUE(fs::exists(first.Files().Path(ScratchRole::Working)));
    EXPECT_NE(second.Files().Path(ScratchRole::Working), first.Files().Path(ScratchRole::Working));
  }
  EXPECT_TRUE(fs::exists(first.Files().Path(ScratchRole::Working)));
}

TEST(InstanceScratch, AloneAgainOnceTheOtherInstanceEnded) {
  test::TempDir dir;
  { const InstanceScratch earlier(dir.Path()); }
  const InstanceScratch later(dir.Path());
  EXPECT_TRUE(later.Alone());
}

TEST(ScratchFolder, TmpDirWhenItIsAFolderElseTheProgramFolder) {
  test::TempDir dir;
  TOsmetOp op;
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), "/program");
  op.Options().SetTmpDir(cp932::FromUtf8(dir.Path()));
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), dir.Path());
  op.Options().SetTmpDir(cp932::FromUtf8(dir.File("missing")));
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), "/program");
}

}  // namespace
}  // namespace osmet
