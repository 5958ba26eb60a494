/*
 * Checks the path store. Appended records collect in a memory buffer, and each time 8191 are
 * buffered they are written to a scratch file of 88-byte records. A reader walks the file and then
 * the buffer as one sequence. The tests also cover flush, clear, removal of the file with the
 * store, failure to create the file, and the rule that leaves out the early moves of a milling
 * cycle list.
 */
#include "sim/path_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "sim/path_store_append.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

std::int64_t FileSize(const std::string& path) {
  struct stat status {};
  // A missing file gives -1, which lets the tests tell a removed file from an empty one.
  if (::stat(path.c_str(), &status) != 0) return -1;
  return status.st_size;
}

// Record number n carries n in X and kind n % 4.
PathRecord Numbered(std::uint64_t n) {
  PathRecord record;
  record.Kind = static_cast<std::int32_t>(n % 4);
  record.Plane = 17;
  record.X = static_cast<Real>(n);
  record.Colour = static_cast<Colour>(n & 0xFFFFFF);
  return record;
}

// Reads the whole store and checks it holds records 0 .. count-1 in order.
void ExpectNumbered(const PathStore& store, std::uint64_t first, std::uint64_t count) {
  PathStoreReader reader(store);
  PathRecord record;
  for (std::uint64_t n = first; n < first + count; ++n) {
    ASSERT_TRUE(reader.Next(record)) << "record " << n;
    ASSERT_EQ(record, Numbered(n)) << "record " << n;
  }
  // After the last expected record the reader must report the end, so any extra record fails the
  // check.
  EXPECT_FALSE(reader.Next(record));
}

class PathStoreTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  std::string path_ = dir_.File("Tmp0001.$$$");
};

TEST_F(PathStoreTest, StartsEmptyWithAnEmptyFile) {
  PathStore store(path_);
  EXPECT_EQ(FileSize(path_), 0);
  EXPECT_EQ(store.Count(), 0u);
  ExpectNumbered(store, 0, 0);
}

TEST_F(PathStoreTest, TwentyThousandAppendsFillTheFileInBuffersOf8191) {
  PathStore store(path_);
  for (std::uint64_t n = 0; n < 20000; ++n) store.Append(Numbered(n));
  // 20000 appends fill two buffers, putting 2 x 8191 = 16382 records on file and leaving 20000 -
  // 16382 = 3618 in the buffer.
  EXPECT_EQ(store.FileRecordCount(), 16382u);
  EXPECT_EQ(store.BufferedCount(), 3618u);
  EXPECT_EQ(FileSize(path_), 16382 * 88);
  ExpectNumbered(store, 0, 20000);  // the file, then the buffer

  store.Flush();
  EXPECT_EQ(FileSize(path_), 20000 * 88);
  EXPECT_EQ(store.BufferedCount(), 0u);
  ExpectNumbered(store, 0, 20000);
}

TEST_F(PathStoreTest, FileSizeFollowsEachFullBuffer) {
  struct Case {
    std::uint64_t appends;
    std::int64_t fileRecords;
  };
  // The file grows only when a buffer fills: 8190 appends leave it empty, 8191 write one buffer,
  // 16381 still leave one buffer on file, and 24573 is exactly three buffers.
  const Case cases[] = {{8190, 0}, {8191, 8191}, {8192, 8191}, {16381, 8191}, {16382, 16382}, {24573, 24573}};
  for (const Case& c : cases) {
    // Each case opens a new store on the same path, which starts again from an empty file.
    PathStore store(path_);
    for (std::uint64_t n = 0; n < c.appends; ++n) store.Append(Numbered(n));
    EXPECT_EQ(FileSize(path_), c.fileRecords * 88) << c.appends;
    EXPECT_EQ(store.Count(), c.appends);
    ExpectNumbered(store, 0, c.appends);
  }
}

TEST_F(PathStoreTest, ClearTruncatesTheFileAndEmptiesTheBuffer) {
  PathStore store(path_);
  for (std::uint64_t n = 0; n < 9000; ++n) store.Append(Numbered(n));
  store.Clear();
  EXPECT_EQ(FileSize(path_), 0);
  EXPECT_EQ(store.Count(), 0u);
  // Appends after Clear start a fresh sequence that reads back without any of the 9000 earlier
  // records.
  for (std::uint64_t n = 100; n < 110; ++n) store.Append(Numbered(n));
  ExpectNumbered(store, 100, 10);
}

TEST_F(PathStoreTest, TheScratchFileGoesWithTheStore) {
  { PathStore store(path_); }
  // stat fails once the store is gone, so the size helper returns -1.
  EXPECT_EQ(FileSize(path_), -1);
}

TEST_F(PathStoreTest, AnUnwritableFolderRaisesIoError) {
  // The folder does not exist, so the scratch file cannot be created and the constructor throws.
  EXPECT_THROW(PathStore(dir_.File("missing/Tmp0001.$$$")), IoError);
}

TEST(AppendRecordRule, KeepsOnlyTheLastFiveEntriesOfAMillingCycleList) {
  struct Case {
    bool running;
    bool milling;
    std::size_t entriesLeft;
    bool kept;
  };
  const Case cases[] = {
      {false, true, 0, true},                         // no cycle list running
      {true, true, 9, false},                         // an early entry of the list
      {true, true, 6, false}, {true, true, 5, true},  // the last five entries
      {true, true, 1, true},  {true, true, 0, true},  // the repeat block after the list
      {true, false, 9, true},                         // lathe: every record
  };
  for (const Case& c : cases) {
    // In these cases a milling record inside a running list is kept with five or fewer entries
    // left and dropped with six or more. The lathe case and the case with no list running are
    // kept.
    EXPECT_EQ(KeepsRecord(c.milling, {c.running, c.entriesLeft}), c.kept)
        << c.running << c.milling << " left " << c.entriesLeft;
  }
}

TEST_F(PathStoreTest, AppendRecordLeavesOutEarlyCycleMoves) {
  PathStore store(path_);
  // AppendRecord reports whether the record went in. With 8 entries left it is dropped, and with 3
  // left it is stored, so the store holds record 1 alone.
  EXPECT_FALSE(AppendRecord(store, Numbered(0), true, {true, 8}));
  EXPECT_TRUE(AppendRecord(store, Numbered(1), true, {true, 3}));
  ExpectNumbered(store, 1, 1);
}

}  // namespace
}  // namespace osmet
