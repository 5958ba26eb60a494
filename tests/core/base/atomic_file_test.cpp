/*
 * Tests the atomic file writer and ReadWholeFile in a temporary folder. After a successful write
 * the folder holds only the target, with its new bytes. After a failure it holds the target
 * unchanged and no temporary file. New files take their mode from the umask, existing files keep
 * their mode, and symbolic links are written through rather than replaced. Failures surface as an
 * IoError whose text starts with the write-failed or read-failed message and names the path.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  // Sorted, so that comparisons do not depend on the order in which the directory yields names.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static fs::perms Mode(const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; }

  // Runs `write` and expects an IoError that names the file.
  template <typename Write>
  static void ExpectIoError(const std::string& path, Write write) {
    // rfind at position 0 checks that the text begins with the message, and the path is searched
    // for in CP932 form. An exception of any other type escapes and fails the test.
    try {
      write();
    } catch (const IoError& error) {
      const std::string text = error.Text();
      EXPECT_EQ(text.rfind(MessageText(MsgId::FileWriteFailed), 0), 0u) << text;
      EXPECT_NE(text.find(cp932::FromUtf8(path)), std::string::npos) << text;
      return;
    }
    ADD_FAILURE() << "no IoError raised";
  }

  test::TempDir dir_;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  const std::string path = dir_.Write("prog.nc", "old content that is longer");
  WriteFileAtomic(path, "new");
  EXPECT_EQ(dir_.Read("prog.nc"), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.nc"});
}

TEST_F(AtomicFileTest, WritesInPiecesAndCreatesANewFileWithTheUmask) {
  // With umask 027 a new file gets 0666 & ~027 = 0640. The inner block destroys the writer before
  // the umask is restored and the mode is checked.
  const mode_t oldMask = ::umask(027);
  {
    AtomicFileWriter writer(dir_.File("new.nc"));
    writer.Write("O1\r\n");
    writer.Write(std::string(200000, 'G'));
    // The explicit length keeps the leading NUL byte in the written text.
    writer.Write(std::string("\0M30", 4));
    writer.Commit();
  }
  ::umask(oldMask);
  EXPECT_EQ(dir_.Read("new.nc"), "O1\r\n" + std::string(200000, 'G') + std::string("\0M30", 4));
  EXPECT_EQ(Mode(dir_.File("new.nc")), fs::perms(0640));
  EXPECT_EQ(Entries(), std::vector<std::string>{"new.nc"});
}

TEST_F(AtomicFileTest, KeepsThePermissionBitsOfTheOldFile) {
  // Each round rewrites the same file and sets its mode before the atomic write.
  for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    const std::string path = dir_.Write("prog.nc", "old");
    fs::permissions(path, mode);
    WriteFileAtomic(path, "new");
    EXPECT_EQ(Mode(path), mode);
  }
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
  const std::string target = dir_.Write("real.nc", "old");
  // The relative link target resolves against the link's own folder.
  fs::create_symlink("real.nc", dir_.File("link.nc"));
  WriteFileAtomic(dir_.File("link.nc"), "new");
  EXPECT_TRUE(fs::is_symlink(dir_.File("link.nc")));
  EXPECT_EQ(dir_.Read("real.nc"), "new");
}

TEST_F(AtomicFileTest, MissingFolderRaisesIoErrorNamingTheFile) {
  const std::string path = dir_.File("missing/prog.nc");
  ExpectIoError(path, [&] { WriteFileAtomic(path, "x"); });
  EXPECT_TRUE(Entries().empty());
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheTargetAndRemovesTheTemporaryFile) {
  // A folder at the target path makes the final rename fail.
  fs::create_directory(dir_.File("prog.nc"));
  dir_.Write("prog.nc/inside", "kept");
  ExpectIoError(dir_.File("prog.nc"), [&] { WriteFileAtomic(dir_.File("prog.nc"), "x"); });
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.nc"});
  EXPECT_EQ(dir_.Read("prog.nc/inside"), "kept");
}

// A file size limit makes the write stop half-way (a short write, then
// EFBIG), as a full disk would.
TEST_F(AtomicFileTest, FailureHalfWayKeepsTheOldFileIntact) {
  const std::string path = dir_.Write("prog.nc", "old content");
  rlimit oldLimit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = oldLimit;
  // The 10000-byte write exceeds the 4096-byte limit. SIGXFSZ is ignored so that the write returns
  // an error instead of killing the process, and both the limit and the handler are restored
  // before the checks.
  limit.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

  ExpectIoError(path, [&] { WriteFileAtomic(path, std::string(10000, 'x')); });

  ::setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(dir_.Read("prog.nc"), "old content");
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.nc"});
}

TEST_F(AtomicFileTest, UncommittedWriterChangesNothing) {
  const std::string path = dir_.Write("prog.nc", "old");
  {
    AtomicFileWriter writer(path);
    // The writer goes out of scope without Commit.
    writer.Write("new");
  }
  EXPECT_EQ(dir_.Read("prog.nc"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"prog.nc"});
}

TEST_F(AtomicFileTest, CommittingTwiceIsAnError) {
  AtomicFileWriter writer(dir_.File("prog.nc"));
  writer.Write("new");
  writer.Commit();
  // The second Commit throws, and the content from the first Commit stays.
  EXPECT_THROW(writer.Commit(), IoError);
  EXPECT_EQ(dir_.Read("prog.nc"), "new");
}

TEST_F(AtomicFileTest, ReadWholeFileReadsEveryByte) {
  std::string bytes(150000, '\0');
  // i × 7 cut to a byte cycles through every value, including NUL.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  EXPECT_EQ(ReadWholeFile(dir_.Write("data.bin", bytes)), bytes);
  EXPECT_EQ(ReadWholeFile(dir_.Write("empty", "")), "");
}

TEST_F(AtomicFileTest, ReadWholeFileOfAMissingFileOrAFolderRaisesIoError) {
  // The second case is the folder path itself.
  for (const std::string& path : {dir_.File("missing.nc"), dir_.Path()}) {
    try {
      ReadWholeFile(path);
      ADD_FAILURE() << "no IoError raised for " << path;
    } catch (const IoError& error) {
      const std::string text = error.Text();
      EXPECT_EQ(text.rfind(MessageText(MsgId::FileReadFailed), 0), 0u) << text;
      EXPECT_NE(text.find(path), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace osmet
