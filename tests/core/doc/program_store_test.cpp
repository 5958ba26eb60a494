// The working file and its index changed together.

#include "doc/program_store.h"

#include <gtest/gtest.h>

#include <string>

#include "doc/index_file.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

constexpr ProgramDialect kO{'O'};

class ProgramStoreTest : public ::testing::Test {
 protected:
  // Indexes `text` into the working file.
  void Load(const std::string& text) {
    const std::string source = dir_.Write("source.nc", text);
    // IndexFile writes the source into the store's working file and returns the program ranges;
    // Reset then hands those ranges to the store, so the two calls must run in this order.
    const IndexResult result = IndexFile(source, store_.WorkingFile(), kO, false);
    ASSERT_TRUE(result.Ok());
    store_.Reset(kO, result.programs);
  }

  std::string Program(std::size_t index) {
    store_.CopyProgram(index, dir_.File("program"));
    return dir_.Read("program");
  }

  std::string Working() { return dir_.Read("working"); }

  test::TempDir dir_;
  // Declared after dir_, so dir_ is built first and its path is ready when the store is
  // constructed.
  ProgramStore store_{dir_.File("working")};
};

TEST_F(ProgramStoreTest, EqualFirstLinesGetTheirOwnRanges) {
  // Both programs start with "O0001", yet each copies out its own text, so equal first lines do
  // not merge their ranges.
  Load("O0001\r\nA\r\nO0001\r\nBB\r\nO0002\r\n");
  ASSERT_EQ(store_.Index().Count(), 3u);
  EXPECT_EQ(Program(0), "O0001\r\nA\r\n");
  EXPECT_EQ(Program(1), "O0001\r\nBB\r\n");
  EXPECT_EQ(Program(2), "O0002\r\n");
}

TEST_F(ProgramStoreTest, ReplaceInsertAndRemoveKeepEveryRangeRight) {
  Load("(HEAD)\r\nO0010\r\nA\r\nO0020\r\nB\r\n");
  const std::string replacement = dir_.Write("r", "O0010(NEW)\r\nLONGER TEXT\r\n");
  EXPECT_EQ(store_.ReplaceProgram(0, replacement, "O0010(NEW)"), 0u);
  EXPECT_EQ(store_.Index().At(0).displayEntry, "O:0010 (NEW)");
  EXPECT_EQ(Program(1), "O0020\r\nB\r\n");

  const std::string inserted = dir_.Write("i", "O0015\r\nC\r\n");
  // Inserts land in number order: O0015 goes to 1, O0030 to 3 after O0020, and O0001 to 0, still
  // below the "(HEAD)" text that precedes the first program.
  EXPECT_EQ(store_.InsertProgram(inserted, "O0015"), 1u);
  EXPECT_EQ(store_.InsertNewProgram("O0030"), 3u);
  EXPECT_EQ(store_.InsertNewProgram("O0001"), 0u);
  EXPECT_EQ(Working(), "(HEAD)\r\nO0001\r\nO0010(NEW)\r\nLONGER TEXT\r\nO0015\r\nC\r\nO0020\r\nB\r\nO0030\r\n");

  // Index 2 is O0015 here because O0001 was inserted ahead of it; O0020 and O0030 then move down
  // to 2 and 3.
  store_.RemoveProgram(2);
  EXPECT_EQ(Working(), "(HEAD)\r\nO0001\r\nO0010(NEW)\r\nLONGER TEXT\r\nO0020\r\nB\r\nO0030\r\n");
  EXPECT_EQ(Program(2), "O0020\r\nB\r\n");
  EXPECT_EQ(Program(3), "O0030\r\n");
  EXPECT_EQ(store_.ProgramHead(1), "O0010(NEW)\r\nLONGER TEXT\r\n");
}

TEST_F(ProgramStoreTest, TheLibraryIsAppendedFromItsFirstProgramOn) {
  Load("O0001\r\nA\r\nO0100\r\nB\r\n");
  const std::string library = dir_.Write("lib", "(LIBRARY HEAD)\r\nO9001\r\nM99\r\nO0050\r\nM99\r\n");
  const IndexResult result = IndexFile(library, dir_.File("libcopy"), kO, false);
  ASSERT_TRUE(result.Ok());
  store_.AppendLibrary(dir_.File("libcopy"), result.programs);
  // The "(LIBRARY HEAD)" text is not appended, and the library programs follow the existing ones
  // in the file, while the index orders them by number, so O0050 sits at 1 between O0001 and
  // O0100.
  EXPECT_EQ(Working(), "O0001\r\nA\r\nO0100\r\nB\r\nO9001\r\nM99\r\nO0050\r\nM99\r\n");
  ASSERT_EQ(store_.Index().Count(), 4u);
  EXPECT_EQ(store_.Index().At(1).indexEntry, "O0050");
  EXPECT_TRUE(store_.Index().At(1).fromLibrary);
  EXPECT_EQ(Program(1), "O0050\r\nM99\r\n");
  EXPECT_EQ(Program(2), "O0100\r\nB\r\n");
  EXPECT_EQ(Program(3), "O9001\r\nM99\r\n");
}

}  // namespace
}  // namespace osmet
