/*
 * Checks the fixed-size byte image that holds tool offsets, work offset systems and the common
 * variables #100..#199 and #500..#999, both through its typed accessors and through Load and Save.
 * The expected offsets trace the layout. Tool records start at 0 and are 40 bytes, four 10-byte
 * reals each. Work systems start at 40040 and are 60 bytes each. A zero region follows, then each
 * common block's values, one vacant flag byte per variable, and 4 padding bytes. Load moves each
 * piece of an old-size file to its new place and copies a file of any other size byte for byte
 * from the start.
 */
#include "interp/persistent_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "base/errors.h"
#include "base/real.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

using test::TempDir;

// Deterministic filler: the same seed gives the same bytes, each the low 8 bits of one mt19937
// draw, so a failing case can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Views the image as a string so whole images compare with EXPECT_EQ against file contents read
// back as strings.
std::string ImageText(const PersistentStore& store) {
  return {reinterpret_cast<const char*>(store.Bytes().data()), store.Bytes().size()};
}

// Writes a value in the 80-bit extended encoding over ext80::kSize bytes at offset, as a raw file
// would hold it.
void PutReal(std::string& bytes, std::size_t offset, Real value) {
  std::uint8_t encoded[ext80::kSize];
  ext80::Encode(value, encoded);
  bytes.replace(offset, ext80::kSize, reinterpret_cast<const char*>(encoded), ext80::kSize);
}

// Decodes the real at a raw image offset, bypassing the store's accessors so the tests check where
// each accessor writes.
Real RealAt(const PersistentStore& store, std::size_t offset) { return ext80::Decode(store.Bytes().data() + offset); }

// A fresh store's image: offsets 0, both vacant-flag regions 1, the rest 0.
bool ByteIsInitial(std::size_t offset, std::uint8_t byte) {
  // The first flag region holds one byte for each of #100..#199 and the second one byte for each
  // of #500..#999.
  const bool inVacantFlags = (offset >= 47704 && offset < 47804) || (offset >= 52808 && offset < 53308);
  return byte == (inVacantFlags ? 1 : 0);
}

// Numbers up to 1099 are tried and those IsCommonVariable rejects are skipped, so both common
// blocks are covered without restating their ranges.
TEST(PersistentStoreTest, NewStoreHasZeroOffsetsAndEveryCommonVariableVacant) {
  const PersistentStore store;
  for (std::int32_t number = 0; number < 1100; ++number) {
    if (!PersistentStore::IsCommonVariable(number)) continue;
    const CommonValue common = store.CommonVariable(number);
    EXPECT_TRUE(common.vacant) << "#" << number;
    EXPECT_EQ(common.value, 0);
  }
  // ASSERT stops at the first wrong byte, so a broken image gives one failure instead of
  // thousands.
  for (std::size_t offset = 0; offset < PersistentStore::kImageSize; ++offset) {
    ASSERT_TRUE(ByteIsInitial(offset, store.Bytes()[offset])) << offset;
  }
}

// Each expected offset follows from the layout: tool 1000 value 3 is 1000*40 + 3*10 = 40030; work
// system 9 value 5 is 40040 + 9*60 + 5*10; #199 is 46704 + 99*10 with its flag at 47704 + 99 =
// 47803; #999 is 47808 + 499*10 with its flag at 52808 + 499 = 53307.
TEST(PersistentStoreTest, AccessorsWriteAtTheirPlaceInTheFile) {
  PersistentStore store;
  store.SetToolOffset(0, 0, 1.5L);
  store.SetToolOffset(1000, 3, -2.25L);
  store.SetWorkOffsetValue(9, 5, 0.1L);
  store.SetWorkOffsetValue(1, 0, 100);
  store.SetCommonVariable(100, 7, false);
  store.SetCommonVariable(199, 8, false);
  store.SetCommonVariable(500, 9, false);
  store.SetCommonVariable(999, 10, true);

  EXPECT_EQ(RealAt(store, 0), 1.5L);
  EXPECT_EQ(RealAt(store, 40030), -2.25L);
  EXPECT_EQ(RealAt(store, 40040 + 590), 0.1L);
  EXPECT_EQ(RealAt(store, 40100), 100);
  EXPECT_EQ(RealAt(store, 46704), 7);
  EXPECT_EQ(store.Bytes()[47704], 0);
  EXPECT_EQ(RealAt(store, 46704 + 990), 8);
  EXPECT_EQ(store.Bytes()[47803], 0);
  EXPECT_EQ(RealAt(store, 47808), 9);
  EXPECT_EQ(store.Bytes()[52808], 0);
  EXPECT_EQ(RealAt(store, 47808 + 4990), 10);
  // #999 was set with vacant true, so its flag stays 1 although its value is still written.
  EXPECT_EQ(store.Bytes()[53307], 1);

  // Reading back through the accessors gives the same values the raw offsets showed.
  EXPECT_EQ(store.ToolOffset(1000, 3), -2.25L);
  EXPECT_EQ(store.WorkOffsetValue(9, 5), 0.1L);
  EXPECT_EQ(store.CommonVariable(199).value, 8);
  EXPECT_FALSE(store.CommonVariable(199).vacant);
  EXPECT_TRUE(store.CommonVariable(999).vacant);
}

// Valid ranges are tool 0..1000 with values 0..3, work system 0..9 with values 0..5, and common
// #100..#199 and #500..#999; each listed number lies just outside one of them or far off.
TEST(PersistentStoreTest, IndexesOutsideTheTablesAreRefused) {
  PersistentStore store;
  EXPECT_THROW(store.ToolOffset(1001, 0), IndexError);
  EXPECT_THROW(store.ToolOffset(0, 4), IndexError);
  EXPECT_THROW(store.SetToolOffset(1001, 0, 1), IndexError);
  EXPECT_THROW(store.WorkOffsetValue(10, 0), IndexError);
  EXPECT_THROW(store.WorkOffsetValue(0, 6), IndexError);
  EXPECT_THROW(store.SetWorkOffsetValue(0, 6, 1), IndexError);
  for (std::int32_t number : {0, 1, 33, 99, 200, 499, 1000, -100}) {
    EXPECT_FALSE(PersistentStore::IsCommonVariable(number)) << number;
    EXPECT_THROW(store.CommonVariable(number), IndexError) << number;
    EXPECT_THROW(store.SetCommonVariable(number, 1, false), IndexError) << number;
  }
  // None of the refused setters may have written anything: the image still equals a fresh store's.
  EXPECT_EQ(ImageText(store), ImageText(PersistentStore{}));
}

// A file of exactly kImageSize bytes is taken as the current layout and copied unchanged; random
// bytes make any misplaced or dropped byte show.
TEST(PersistentStoreTest, SaveAndLoadKeepEveryByte) {
  const TempDir dir;
  const std::string image = RandomBytes(PersistentStore::kImageSize, 7);
  PersistentStore store;
  store.Load(dir.Write("in.Dat", image));
  EXPECT_EQ(ImageText(store), image);

  store.Save(dir.File("OsmetWin.Dat"));
  EXPECT_EQ(dir.Read("OsmetWin.Dat"), image);

  PersistentStore reloaded;
  reloaded.Load(dir.File("OsmetWin.Dat"));
  // Image compares as a whole, so the round trip through a saved file must keep every byte.
  EXPECT_EQ(reloaded.Bytes(), store.Bytes());
}

// The old layout has the same record sizes but only tool records 0..200, ending at 8040. Work
// systems start at 8040, #100 values at 8640 with flags at 9640, and #500 values at 9744 with
// flags at 14744. Each common block is followed by 4 padding bytes.
TEST(PersistentStoreTest, OldLayoutIsConvertedPieceByPiece) {
  std::string old(PersistentStore::kOldImageSize, '\0');
  PutReal(old, 0, 1);              // record 0, H geometry
  PutReal(old, 200 * 40 + 30, 2);  // record 200, D wear
  PutReal(old, 8040 + 60 + 0, 3);  // work system 1 X
  PutReal(old, 8040 + 590, 4);     // work system 9, value 6
  PutReal(old, 8640, 5);           // #100
  PutReal(old, 8640 + 990, 6);     // #199
  old[9640] = 0;                   // #100 given
  old[9640 + 99] = 1;              // #199 vacant
  old.replace(9740, 4, "PADA");
  PutReal(old, 9744, 7);         // #500
  PutReal(old, 9744 + 4990, 8);  // #999
  old[14744] = 0;                // #500 given
  old[14744 + 499] = 0;          // #999 given
  old.replace(15244, 4, "PADB");

  const TempDir dir;
  PersistentStore store;
  // Load restarts from a fresh image, so record 500, which the old layout has no room for, must
  // read zero afterwards.
  store.SetToolOffset(500, 1, 99);  // replaced by the initial contents
  store.Load(dir.Write("OsmetWin.Dat", old));

  EXPECT_EQ(store.ToolOffset(0, 0), 1);
  EXPECT_EQ(store.ToolOffset(200, 3), 2);
  EXPECT_EQ(store.WorkOffsetValue(1, 0), 3);
  EXPECT_EQ(store.WorkOffsetValue(9, 5), 4);
  EXPECT_EQ(store.CommonVariable(100).value, 5);
  EXPECT_FALSE(store.CommonVariable(100).vacant);
  EXPECT_EQ(store.CommonVariable(199).value, 6);
  EXPECT_TRUE(store.CommonVariable(199).vacant);
  EXPECT_EQ(store.CommonVariable(500).value, 7);
  EXPECT_FALSE(store.CommonVariable(500).vacant);
  EXPECT_EQ(store.CommonVariable(999).value, 8);
  EXPECT_FALSE(store.CommonVariable(999).vacant);
  // The old file's zero flag for #101 must arrive as given rather than stay at the fresh store's
  // vacant 1, so flags are copied byte by byte.
  EXPECT_TRUE(store.CommonVariable(101).vacant == (old[9641] != 0));

  // Tool records 201..1000, the retained region and the padding keep the
  // contents of a new store.
  for (std::size_t offset = 201 * 40; offset < 40040; ++offset) ASSERT_EQ(store.Bytes()[offset], 0) << offset;
  // 40640 up to 46704 is the region between the last work system and the #100 values.
  for (std::size_t offset = 40640; offset < 46704; ++offset) ASSERT_EQ(store.Bytes()[offset], 0) << offset;
  // The old padding held PADA and PADB, yet the new padding bytes stay zero: padding is not
  // carried over.
  for (std::size_t offset : {47804u, 47807u, 53308u, 53311u}) EXPECT_EQ(store.Bytes()[offset], 0) << offset;
}

// Any size other than the old or current one is copied from offset 0 up to the smaller of its size
// and kImageSize. For example, 40040 bytes fill exactly the tool records and leave the rest as a
// fresh store, and kImageSize + 100 loses its last 100 bytes. Size 0 leaves a fresh image.
TEST(PersistentStoreTest, OtherSizesFillTheImageFromItsStart) {
  const TempDir dir;
  struct Case {
    std::size_t size;
  };
  for (const Case c : {Case{0}, Case{40040}, Case{47000}, Case{PersistentStore::kOldImageSize - 1},
                       Case{PersistentStore::kOldImageSize + 1}, Case{PersistentStore::kImageSize + 100}}) {
    const std::string file = RandomBytes(c.size, static_cast<unsigned>(c.size));
    PersistentStore store;
    store.Load(dir.Write("OsmetWin.Dat", file));
    const std::size_t taken = std::min(c.size, PersistentStore::kImageSize);
    EXPECT_EQ(ImageText(store).substr(0, taken), file.substr(0, taken)) << c.size;
    for (std::size_t offset = taken; offset < PersistentStore::kImageSize; ++offset) {
      ASSERT_TRUE(ByteIsInitial(offset, store.Bytes()[offset])) << c.size << " at " << offset;
    }
  }
}

// A failed Load must keep the earlier contents, here #150's value, and Save into a folder that
// does not exist also raises IoError.
TEST(PersistentStoreTest, FailuresRaiseIoErrorAndLeaveTheStore) {
  const TempDir dir;
  PersistentStore store;
  store.SetCommonVariable(150, 3, false);
  const PersistentStore::Image before = store.Bytes();
  EXPECT_THROW(store.Load(dir.File("missing.Dat")), IoError);
  EXPECT_EQ(store.Bytes(), before);
  EXPECT_THROW(store.Save(dir.File("no-such-folder/OsmetWin.Dat")), IoError);
}

}  // namespace
}  // namespace osmet
