// osmet plot: a plot file opened as the workbench opens it, its picture and
// its DXF export.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "cli/run_cli.h"
#include "cli/scoped_home.h"
#include "sim/dxf_sample_header.h"
#include "sim/dxf_writer.h"
#include "sim/plot_file.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

using test::CliResult;
using test::RunCli;

// The plot tests' drawing, with CR LF line ends and "%" lines. From the start it makes a rapid to
// X10 Y5 Z2, a plunge to Z-2, a G2 and a G3 arc in the XY plane, a G18 G2 arc in the XZ plane and
// a rapid up to Z50. The DXF test counts these moves as four LINE entities and three ARC entities.
constexpr std::string_view kProgram =
    "%\r\nO0001\r\nG90 G0 X10. Y5. Z2.\r\nG1 Z-2. F200\r\nG2 X30. Y5. I10.\r\nG3 X10. Y5. R10.\r\n"
    "G18 G2 X20. I5.\r\nG17 G0 Z50.\r\nM30\r\n%\r\n";

// Runs the document and saves its drawing as a plot file.
void SavePlotOfRun(const std::string& document, const std::string& plotFile) {
  // ASSERT_EQ in a void helper returns only from this helper, so the calling test goes on and
  // fails later when it reads the plot file that was not written.
  const CliResult run = RunCli({"run", "--plot", plotFile, document});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
}

std::size_t CountLinesStartingWith(const std::string& out, const std::string& prefix) {
  std::size_t count = 0;
  // When no newline follows `pos`, find returns npos and npos + 1 wraps to 0. The break below
  // stops the loop before that would restart the scan at the first line and count forever. For
  // "a\nb" the loop checks "a", moves to pos 2, checks "b", then breaks.
  for (std::size_t pos = 0; pos < out.size(); pos = out.find('\n', pos) + 1) {
    if (out.compare(pos, prefix.size(), prefix) == 0) ++count;
    if (out.find('\n', pos) == std::string::npos) break;
  }
  return count;
}

// Members are built in declaration order, so `home` exists before `scopedHome` takes its path.
// Each test therefore sees an empty program folder of its own.
class PlotCommand : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TempDir home;
  test::ScopedHome scopedHome{home.Path()};
};

TEST_F(PlotCommand, PictureOfTheSavedDrawingIsThePictureOfTheRun) {
  const std::string document = dir.Write("part.nc", std::string(kProgram));
  SavePlotOfRun(document, dir.File("part.lpt"));

  // The run and the plot get the same size, so the two PNG files can be compared byte for byte.
  const CliResult run = RunCli({"run", "--png", dir.File("run.png"), "--size", "320x240", document});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const CliResult plot = RunCli({"plot", "--png", dir.File("plot.png"), "--size", "320x240", dir.File("part.lpt")});
  ASSERT_EQ(plot.status, 0) << plot.err << plot.out;
  EXPECT_EQ(dir.Read("plot.png"), dir.Read("run.png"));

  // This call gives no --size, and only inequality with the XY picture is checked.
  const CliResult other = RunCli({"plot", "--png", dir.File("xz.png"), "--view", "xz", dir.File("part.lpt")});
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_NE(dir.Read("xz.png"), dir.Read("plot.png"));
}

TEST_F(PlotCommand, PrintsTheRecordCountExtentsAndOnRequestTheRecords) {
  PathStore store(dir.File("paths.$$$"));
  DrawingExtents extents;
  PathRecord record;
  // The three records differ only in X (0, 1, 2). Extents fed with (n, 0, 1) give min X0 Y0 Z1 and
  // max X2 Y0 Z1, as the expected summary shows.
  record.Plane = 17;
  for (int n = 0; n < 3; ++n) {
    record.X = n;
    store.Append(record);
    extents.UpdateExtents(n, 0, 1);
  }
  SavePlotFile(dir.File("three.lpt"), store, extents);

  const CliResult plain = RunCli({"plot", dir.File("three.lpt")});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out, "records: 3\nextents min: X0. Y0. Z1.\nextents max: X2. Y0. Z1.\n");
  const CliResult listed = RunCli({"plot", "--path", dir.File("three.lpt")});
  // --path adds one "path: " line per stored record, so three records give three lines.
  EXPECT_EQ(CountLinesStartingWith(listed.out, "path: "), 3u);
}

TEST_F(PlotCommand, RefusesAFileThatIsNoPlotFile) {
  // An existing file of 65 zero bytes gives status 1 and the plot-file message on stderr. A
  // missing file gives status 2, with or without --dxf.
  const CliResult result = RunCli({"plot", dir.Write("bad.lpt", std::string(65, '\0'))});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("ﾌﾟﾛｯﾄﾌｧｲﾙが不正です！"), std::string::npos) << result.err;
  EXPECT_EQ(RunCli({"plot", dir.File("missing.lpt")}).status, 2);
  EXPECT_EQ(RunCli({"plot", "--dxf", dir.File("out.txt"), dir.File("missing.lpt")}).status, 2);
}

TEST_F(PlotCommand, DxfExportTakesTheHeaderThatOptionsDefaultsInstalls) {
  const std::string document = dir.Write("part.nc", std::string(kProgram));
  SavePlotOfRun(document, dir.File("part.lpt"));

  // The home folder is still empty, so no DXF header is installed. The command exits 1, reports on
  // stdout and writes no DXF file.
  const CliResult missing = RunCli({"plot", "--dxf", dir.File("part.dxf"), dir.File("part.lpt")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("error: ＤＸＦヘッダーファイルが存在しません。！"), std::string::npos) << missing.out;
  EXPECT_FALSE(FileExists(dir.File("part.dxf")));

  // "options defaults" installs the sample header into the program folder, and the export then
  // starts with it.
  ASSERT_EQ(RunCli({"options", "defaults", home.Path()}).status, 0);
  EXPECT_EQ(home.Read(std::string(fixed_files::kDxfHeader)), SampleDxfHeader());
  const CliResult written = RunCli({"plot", "--dxf", dir.File("part.dxf"), dir.File("part.lpt")});
  ASSERT_EQ(written.status, 0) << written.err << written.out;
  const std::string dxf = dir.Read("part.dxf");
  EXPECT_TRUE(dxf.starts_with(SampleDxfHeader()));
  EXPECT_TRUE(dxf.ends_with(kDxfTrailer));
  // The start record (a rapid that goes nowhere), the rapid, the plunge, the rapid up.
  EXPECT_EQ(CountLinesStartingWith(dxf, "LINE\r"), 4u);
  // One ARC entity each for the G2, the G3 and the G18 G2.
  EXPECT_EQ(CountLinesStartingWith(dxf, "ARC\r"), 3u);
}

}  // namespace
}  // namespace osmet::cli
