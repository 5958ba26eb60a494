// Scratch files of running instances and the leftovers of earlier runs.

#include "doc/scratch_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>

#include "base/cp932.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

// Names starting with "." are skipped, so the lock files, which AllNames does count, stay out of
// the count of scratch files.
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
    // Constructing creates Tmp0000 to Tmp0007 and Send0001.NCD, nine empty files; leaving the
    // scope removes all of them.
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
  // Numbers already taken are skipped: first gets Tmp0000, then Tmp0002 onward up to Tmp0008, so
  // second starts at Tmp0009; Send0001 exists, so they get Send0002 and Send0003.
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

  // When alone, the instance removes the numbered Tmp and Send leftovers, while "Tmp_notes",
  // "Send_parts" and the lower-case "tmp0001" stay.
  const InstanceScratch first(dir.Path());
  EXPECT_TRUE(first.Alone());
  EXPECT_FALSE(fs::exists(dir.File("Tmp0042.$$$")));
  EXPECT_FALSE(fs::exists(dir.File("Send0007.NCD")));
  EXPECT_TRUE(fs::exists(dir.File("Tmp_notes.$$$")));
  EXPECT_TRUE(fs::exists(dir.File("Send_parts.NCD")));
  EXPECT_TRUE(fs::exists(dir.File("tmp0001.$$$")));

  dir.Write("Tmp0042.$$$", "a file of the running instance's age");
  {
    // With the first instance still running, the second is not alone, removes nothing, not even a
    // file that looks like a leftover, and takes other numbers.
    const InstanceScratch second(dir.Path());
    EXPECT_FALSE(second.Alone());
    EXPECT_TRUE(fs::exists(dir.File("Tmp0042.$$$")));
    EXPECT_TRUE(fs::exists(first.Files().Path(ScratchRole::Working)));
    EXPECT_NE(second.Files().Path(ScratchRole::Working), first.Files().Path(ScratchRole::Working));
  }
  // Ending the second instance leaves the first one's files in place.
  EXPECT_TRUE(fs::exists(first.Files().Path(ScratchRole::Working)));
}

TEST(InstanceScratch, AloneAgainOnceTheOtherInstanceEnded) {
  test::TempDir dir;
  { const InstanceScratch earlier(dir.Path()); }
  const InstanceScratch later(dir.Path());
  EXPECT_TRUE(later.Alone());
}

std::set<std::string> AllNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(InstanceLock, TheLastInstanceToEndRemovesBothLockFiles) {
  test::TempDir dir;
  const std::set<std::string> lockFiles{std::string(kInstanceLockFile), std::string(kStartLockFile)};
  {
    const InstanceScratch first(dir.Path());
    {
      const InstanceScratch second(dir.Path());
      EXPECT_FALSE(second.Alone());
    }
    EXPECT_EQ(AllNames(dir.Path()).count(std::string(kInstanceLockFile)), 1u) << "the first still runs";
    // A third instance started after the second ended still sees the first one running.
    const InstanceScratch third(dir.Path());
    EXPECT_FALSE(third.Alone());
  }
  // Only after both first and third have ended is the folder empty, lock files included.
  EXPECT_TRUE(AllNames(dir.Path()).empty());
  const InstanceScratch later(dir.Path());
  EXPECT_TRUE(later.Alone());
  // A new instance recreates the nine scratch files and both lock files.
  EXPECT_EQ(FileNames(dir.Path()).size(), 9u);
  for (const std::string& name : lockFiles) EXPECT_TRUE(AllNames(dir.Path()).contains(name)) << name;
}

// An instance that waited on the start-up lock file while the last one
// removed it must not start on the removed file: a third instance would
// take the new file and start at the same time.
TEST(InstanceLock, AWaiterTakesTheLockFileNowAtThePath) {
  test::TempDir dir;
  const std::string startPath = dir.File(std::string(kStartLockFile));
  // The test holds an exclusive flock on the start-up lock file itself, so the waiter's
  // InstanceLock blocks until that file is unlinked and closed.
  const int held = ::open(startPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::promise<void> started;
  std::promise<void> checked;
  std::thread waiter([&] {
    const InstanceLock lock(dir.Path());
    started.set_value();
    checked.get_future().wait();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the waiter blocks in its lock
  ::unlink(startPath.c_str());
  ::close(held);
  // started is set only once the waiter holds its lock, which is after the unlink and close.
  started.get_future().wait();
  // Another instance starting now finds the start-up lock taken.
  const int other = ::open(startPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(other, 0);
  // The non-blocking flock must fail because the waiter has locked the new file now at the path,
  // not the unlinked one.
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
  // The waiter keeps its lock until this point, so the check above runs while the lock is held.
  checked.set_value();
  waiter.join();
}

TEST(ScratchFolder, TmpDirWhenItIsAFolderElseTheProgramFolder) {
  test::TempDir dir;
  TOsmetOp op;
  // With the default options the program folder is used; a TmpDir naming an existing folder wins,
  // and one naming a missing path falls back to the program folder.
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), "/program");
  // TmpDir is kept as cp932, so the UTF-8 path is converted first.
  op.Options().SetTmpDir(cp932::FromUtf8(dir.Path()));
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), dir.Path());
  op.Options().SetTmpDir(cp932::FromUtf8(dir.File("missing")));
  EXPECT_EQ(ScratchFolder(op.Options(), "/program"), "/program");
}

}  // namespace
}  // namespace osmet
