// The file history "OsmetWin.Hst".

#include "doc/document_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace osmet {
namespace {

// Copies the entries in index order, newest first, so whole lists can be compared.
std::vector<std::string> Paths(const DocumentHistory& history) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < history.Count(); ++i) paths.push_back(history.At(i));
  return paths;
}

TEST(DocumentHistory, NewestFirstWithoutDuplicatesAndAtMostNine) {
  test::TempDir dir;
  DocumentHistory history(dir.File("OsmetWin.Hst"));
  // Ten adds into a list of at most nine drop the oldest, 1.nc, leaving 10.nc down to 2.nc.
  for (int i = 1; i <= 10; ++i) history.Add("/nc/" + std::to_string(i) + ".nc");
  EXPECT_EQ(history.Count(), 9u);
  EXPECT_EQ(history.At(0), "/nc/10.nc");
  EXPECT_EQ(history.At(8), "/nc/2.nc");

  // Adding a path already listed moves it to the front instead of adding a copy, so the count
  // stays 9.
  history.Add("/nc/5.nc");
  EXPECT_EQ(history.Count(), 9u);
  EXPECT_EQ(history.At(0), "/nc/5.nc");
  EXPECT_EQ(history.At(1), "/nc/10.nc");
  const std::vector<std::string> paths = Paths(history);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/nc/5.nc"), 1);

  DocumentHistory reloaded(dir.File("OsmetWin.Hst"));
  reloaded.Load();
  EXPECT_EQ(Paths(reloaded), Paths(history));
  // The file stores one path per CRLF line, newest first; "/nc/5.nc\r\n" is its first 10 bytes.
  EXPECT_EQ(dir.Read("OsmetWin.Hst").substr(0, 10), "/nc/5.nc\r\n");
}

TEST(DocumentHistory, MenuCaptionsDoubleAmpersandsAndHideEmptyEntries) {
  test::TempDir dir;
  dir.Write("OsmetWin.Hst", "/nc/R&D.nc\r\n\r\n/nc/b.nc\r\n");
  DocumentHistory history(dir.File("OsmetWin.Hst"));
  history.Load();
  // Captions are numbered by position from 1, so the empty second line keeps slot 2 blank and b.nc
  // becomes "&3"; a single '&' is doubled.
  EXPECT_EQ(history.MenuCaptions(), (std::vector<std::string>{"&1 /nc/R&&D.nc", "", "&3 /nc/b.nc"}));
}

TEST(DocumentHistory, AMissingFileIsAnEmptyHistory) {
  test::TempDir dir;
  DocumentHistory history(dir.File("OsmetWin.Hst"));
  history.Load();
  EXPECT_EQ(history.Count(), 0u);
}

}  // namespace
}  // namespace osmet
