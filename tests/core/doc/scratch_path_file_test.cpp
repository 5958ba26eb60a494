// The path store's scratch file, made next to the instance's own.

#include <gtest/gtest.h>

#include <filesystem>

#include "doc/scratch_files.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

TEST(CreateScratchFile, TakesTheNextFreeTmpNameAndIsALeftoverLikeTheOthers) {
  test::TempDir dir;
  const ScratchFiles files(dir.Path());
  const std::string path = CreateScratchFile(dir.Path());
  EXPECT_EQ(path, dir.File("Tmp0008.$$$"));
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(CreateScratchFile(dir.Path()), dir.File("Tmp0009.$$$"));
  RemoveScratchLeftovers(dir.Path());
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace osmet
