/*
 * Tests the nesting dump. NestingDumpPath swaps the parameter file's extension for ".chk" and
 * prefers an existing file under any letter case. WriteNestingDump writes five counters of a
 * MachineState as CRLF key=value lines, but only when that file already exists.
 */
#include "app/nesting_dump.h"

#include <gtest/gtest.h>

#include "base/program_folder.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Every counter gets a different value, so each output line shows which counter it came from.
MachineState NestedState() {
  MachineState state;
  state.CallPendingDepth = 2;
  state.CallPendingDepthCopy = -1;
  state.SubprogramDepth = 3;
  state.MacroLevel = 1;
  state.ModalCallLevel = 4;
  return state;
}

TEST(NestingDumpTest, AnExistingDumpFileIsRewrittenWithTheFiveCounters) {
  test::TempDir dir;
  // The old contents are longer than the dump, so an exact match also shows the file is truncated.
  dir.Write("OsmetWin.chk", "old contents that are longer than the dump itself\r\n");
  const std::string path = NestingDumpPath(dir.File("OsmetWin.Prm"));
  EXPECT_EQ(path, dir.File("OsmetWin.chk"));

  EXPECT_TRUE(WriteNestingDump(path, NestedState()));
  EXPECT_EQ(dir.Read("OsmetWin.chk"),
            "GCodeMacro=2\r\nBakGCodeMacro=-1\r\nSublevel=3\r\nMacrolevel=1\r\nG66Level=4\r\n");
}

TEST(NestingDumpTest, WithoutTheDumpFileNothingIsWritten) {
  test::TempDir dir;
  const std::string path = NestingDumpPath(dir.File("shop.prm"));
  EXPECT_EQ(path, dir.File("shop.chk"));
  // Returns false and creates no file when the dump file is absent.
  EXPECT_FALSE(WriteNestingDump(path, NestedState()));
  EXPECT_FALSE(FileExists(path));
}

TEST(NestingDumpTest, TheDumpFileIsFoundWithoutRegardToLetterCase) {
  test::TempDir dir;
  dir.Write("OSMETWIN.CHK", "");
  // An existing file in upper case is returned with its own spelling.
  EXPECT_EQ(NestingDumpPath(dir.File("OsmetWin.Prm")), dir.File("OSMETWIN.CHK"));
}

}  // namespace
}  // namespace osmet
