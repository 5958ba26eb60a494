// The program index: order, lookup, ranges, and the current and drawing
// positions following their programs.

#include "doc/program_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace osmet {
namespace {

// Builds an entry from its text and file offset, leaving the second field empty.
ProgramEntry Entry(std::string text, std::int64_t offset) { return {text, "", offset}; }

std::vector<std::string> Texts(const ProgramIndex& index) {
  std::vector<std::string> texts;
  for (const ProgramEntry& entry : index.Entries()) texts.push_back(entry.indexEntry);
  return texts;
}

// The sorted order is O0005, O0010, O0020. 7 is not found and gives position 1 (O0010), the first
// larger number. 21 has no larger number and gives kNoProgram.
TEST(ProgramIndex, FindNumberGivesThePositionOrTheFirstLargerNumber) {
  ProgramIndex index;
  index.Assign({Entry("O0020", 20), Entry("O0005", 0), Entry("O0010", 10)});
  struct Case {
    std::int32_t number;
    NumberLookup lookup;
  };
  const Case cases[] = {{5, {true, 0}},  {10, {true, 1}}, {20, {true, 2}},
                        {1, {false, 0}}, {7, {false, 1}}, {21, {false, kNoProgram}}};
  for (const Case& c : cases) EXPECT_EQ(index.FindNumber(c.number), c.lookup) << c.number;
}

// Entries equal after case folding keep offset order 0, 15, 30. Ranges(40) then runs each to the
// next offset and the last to 40: {30, 10}.
TEST(ProgramIndex, EqualEntriesStandInFileOrder) {
  ProgramIndex index;
  index.Assign({Entry("O0001", 30), Entry("o0001", 0), Entry("O0001", 15)});
  ASSERT_EQ(index.Count(), 3u);
  EXPECT_EQ(index.At(0).offset, 0);
  EXPECT_EQ(index.At(1).offset, 15);
  EXPECT_EQ(index.At(2).offset, 30);
  const std::vector<ByteRange> ranges = index.Ranges(40);
  EXPECT_EQ(ranges, (std::vector<ByteRange>{{0, 15}, {15, 15}, {30, 10}}));
}

// The library is appended at the end of the working file whatever its
// numbers: a range ends where the next program of the file starts, not where
// the next entry of the index does.
TEST(ProgramIndex, RangesFollowTheFileNotTheIndex) {
  // The merged library sits at offsets 40 and 60, after the file's programs. O0100 at 20 therefore
  // ends at 40, where the library starts, and not at 60. HeadSize 5 is the bytes before the first
  // program.
  ProgramIndex index;
  index.Assign({Entry("O0001", 5), Entry("O0100", 20)});
  index.Merge({Entry("O0050", 40), Entry("O9001", 60)});
  EXPECT_EQ(Texts(index), (std::vector<std::string>{"O0001", "O0050", "O0100", "O9001"}));
  EXPECT_EQ(index.Range(0, 80), (ByteRange{5, 15}));
  EXPECT_EQ(index.Range(1, 80), (ByteRange{40, 20}));
  EXPECT_EQ(index.Range(2, 80), (ByteRange{20, 20}));
  EXPECT_EQ(index.Range(3, 80), (ByteRange{60, 20}));
  EXPECT_EQ(index.HeadSize(80), 5);
  for (std::size_t i = 0; i < index.Count(); ++i) EXPECT_EQ(index.Ranges(80)[i], index.Range(i, 80));
}

// Inserting O0005 at position 0 moves current from 1 to 2 and drawing from 2 to 3. Removing the
// drawing program clears it. Removing an earlier program moves current down by one. Removing
// current itself clears it, and its id is no longer found.
TEST(ProgramIndex, CurrentAndDrawingFollowInsertionsAndRemovals) {
  ProgramIndex index;
  index.Assign({Entry("O0010", 0), Entry("O0020", 10), Entry("O0030", 20)});
  index.SetCurrent(1);
  index.SetDrawingProgram(2);
  const std::uint64_t currentId = index.At(1).id;

  EXPECT_EQ(index.Insert(Entry("O0005", 0)), 0u);
  EXPECT_EQ(index.Current(), 2);
  EXPECT_EQ(index.DrawingProgram(), 3);
  EXPECT_EQ(index.PositionOf(currentId), 2);

  index.Remove(3);
  EXPECT_EQ(index.DrawingProgram(), kNoProgram);
  EXPECT_EQ(index.Current(), 2);
  index.Remove(0);
  EXPECT_EQ(index.Current(), 1);
  index.Remove(1);
  EXPECT_EQ(index.Current(), kNoProgram);
  EXPECT_EQ(index.PositionOf(currentId), kNoProgram);
}

// O0010(C) sorts after O0010(B), so the renamed program moves from 0 to 1, and current and drawing
// follow their programs.
TEST(ProgramIndex, RenameMovesTheProgramAndItsMarks) {
  ProgramIndex index;
  index.Assign({Entry("O0010(A)", 0), Entry("O0010(B)", 10), Entry("O0020", 20)});
  index.SetCurrent(0);
  index.SetDrawingProgram(1);
  const std::uint64_t id = index.At(0).id;
  EXPECT_EQ(index.Rename(0, "O0010(C)", "O:0010 (C)"), 1u);
  EXPECT_EQ(Texts(index), (std::vector<std::string>{"O0010(B)", "O0010(C)", "O0020"}));
  EXPECT_EQ(index.Current(), 1);
  EXPECT_EQ(index.DrawingProgram(), 0);
  EXPECT_EQ(index.At(1).id, id);
  EXPECT_EQ(index.At(1).displayEntry, "O:0010 (C)");
  // A change that keeps the order keeps the place.
  EXPECT_EQ(index.Rename(1, "o0010(c)", "O:0010 (c)"), 1u);
}

// Offsets at 10 or later grow by 5; the program at 0 stays.
TEST(ProgramIndex, ShiftFromMovesOnlyLaterPrograms) {
  ProgramIndex index;
  index.Assign({Entry("O0001", 0), Entry("O0002", 10), Entry("O0003", 20)});
  index.ShiftFrom(10, 5);
  EXPECT_EQ(index.At(0).offset, 0);
  EXPECT_EQ(index.At(1).offset, 15);
  EXPECT_EQ(index.At(2).offset, 25);
}

}  // namespace
}  // namespace osmet
