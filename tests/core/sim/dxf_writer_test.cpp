/*
 * Checks the DXF export of the path store. DxfEntity turns one record, taking the previous
 * record's end as its start, into a LINE or ARC entity. NextDxfColourIndex picks the entity
 * colour, and SaveDrawingFile writes the header file from the program folder, then the entities,
 * then a trailer. Entities are compared as exact text or parsed into group codes and numbers. Arcs
 * are checked geometrically by placing the written arc back in world coordinates through its
 * object coordinate system and comparing its start, middle and end with the move.
 */
#include "sim/dxf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "options/option_defaults.h"
#include "sim/drawing_files.h"
#include "sim/dxf_sample_header.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// Offsets are the centre minus the start, as the arc records store them.
PathRecord Record(std::int32_t kind, std::int32_t plane, Vec3 end, Vec3 offsets = {}, Colour colour = 0) {
  PathRecord record;
  record.Kind = kind;
  record.Plane = plane;
  record.X = end.x;
  record.Y = end.y;
  record.Z = end.z;
  record.I = offsets.x;
  record.J = offsets.y;
  record.K = offsets.z;
  record.Colour = colour;
  return record;
}

// A rapid record whose end point serves as the start of the next entity.
PathRecord At(Vec3 point) { return Record(path_kind::kRapid, path_plane::kXY, point); }

// The lathe flag switches to lathe coordinates; tolerances and colours come from the default
// options.
DxfSettings Settings(bool lathe = false) {
  const OptionsBlock options = SettingsDefaultOptions();
  return {lathe, MotionTolerances::FromOptions(options), DxfColours::FromOptions(options)};
}

// The entity as (group code, value) pairs, the code without its blanks.
std::vector<std::pair<std::string, std::string>> Groups(const std::string& entity) {
  std::vector<std::pair<std::string, std::string>> groups;
  std::size_t pos = 0;
  while (pos < entity.size()) {
    // Each group is a code line followed by a value line, both ended by CR LF.
    const std::size_t codeEnd = entity.find("\r\n", pos);
    const std::size_t valueEnd = entity.find("\r\n", codeEnd + 2);
    std::string code = entity.substr(pos, codeEnd - pos);
    // Codes are right-aligned with leading blanks, which are dropped here.
    code.erase(0, code.find_first_not_of(' '));
    groups.emplace_back(code, entity.substr(codeEnd + 2, valueEnd - codeEnd - 2));
    // Moves past the value's CR LF to the next code.
    pos = valueEnd + 2;
  }
  return groups;
}

std::map<std::string, Real> Numbers(const std::string& entity) {
  std::map<std::string, Real> numbers;
  for (const auto& [code, value] : Groups(entity)) {
    // Codes 0, 8 and 6 hold the entity type, layer and line type and are skipped; a repeated code
    // keeps its last value.
    if (code != "0" && code != "8" && code != "6") numbers[code] = std::stold(value);
  }
  return numbers;
}

TEST(DxfEntityTest, RapidLineIsHiddenColourSevenFromThePreviousEndPoint) {
  // The rapid gets colour 7 and the HIDDEN line type whatever index is passed, here 3.
  const std::string entity =
      DxfEntity(At({0, 0, 10}), Record(path_kind::kRapid, path_plane::kXY, {10, 20, 10}), 3, Settings());
  EXPECT_EQ(entity,
            "  0\r\nLINE\r\n  8\r\n0\r\n  62\r\n7\r\n  6\r\nHIDDEN\r\n"
            "  10\r\n0.\r\n  20\r\n0.\r\n  30\r\n10.\r\n  11\r\n10.\r\n  21\r\n20.\r\n  31\r\n10.\r\n");
}

TEST(DxfEntityTest, CuttingLineTakesTheColourIndex) {
  // Whole numbers end with a point, 1.5 stays 1.5, 0.123456789 is rounded to 8 decimals as
  // 0.12345679, and -0.0 loses its sign.
  const std::string entity =
      DxfEntity(At({1.5L, -2, 0}), Record(path_kind::kCut, path_plane::kXY, {0.123456789L, 0, -0.0L}), 4, Settings());
  EXPECT_EQ(entity,
            "  0\r\nLINE\r\n  8\r\n0\r\n  62\r\n4\r\n  6\r\nCONTINUOUS\r\n"
            "  10\r\n1.5\r\n  20\r\n-2.\r\n  30\r\n0.\r\n  11\r\n0.12345679\r\n  21\r\n0.\r\n  31\r\n0.\r\n");
}

TEST(DxfEntityTest, LatheLineIsZThenRadiusThenY) {
  // In lathe mode Z is written first, X is halved to a radius and written second, and Y comes
  // third: 100 becomes 50 and 60 becomes 30.
  const std::string entity =
      DxfEntity(At({100, 1, -10}), Record(path_kind::kCut, path_plane::kZX, {60, 1, -30}), 1, Settings(true));
  const std::vector<std::pair<std::string, std::string>> expected = {{"10", "-10."}, {"20", "50."}, {"30", "1."},
                                                                     {"11", "-30."}, {"21", "30."}, {"31", "1."}};
  const auto groups = Groups(entity);
  EXPECT_EQ(std::vector(groups.end() - 6, groups.end()), expected);
}

TEST(DxfEntityTest, G17ArcCentreRadiusAndAnglesInEitherDirection) {
  const std::string head = "  0\r\nARC\r\n  8\r\n0\r\n  62\r\n2\r\n  6\r\nCONTINUOUS\r\n";
  // The normal is written with one decimal, unlike the coordinates. The clockwise arc below is
  // written with its ends swapped, so both calls give the same counter-clockwise entity from 0 to
  // 90 degrees.
  const std::string body =
      "  10\r\n0.\r\n  20\r\n0.\r\n  30\r\n0.\r\n  40\r\n10.\r\n  210\r\n0.0\r\n  220\r\n0.0\r\n"
      "  230\r\n1.0\r\n  50\r\n0.\r\n  51\r\n90.\r\n";
  // Counter-clockwise from (10, 0) around (0, 0) to (0, 10).
  EXPECT_EQ(
      DxfEntity(At({10, 0, 0}), Record(path_kind::kArcCcw, path_plane::kXY, {0, 10, 0}, {-10, 0, 0}), 2, Settings()),
      head + body);
  // The same arc clockwise, from (0, 10) to (10, 0).
  EXPECT_EQ(
      DxfEntity(At({0, 10, 0}), Record(path_kind::kArcCw, path_plane::kXY, {10, 0, 0}, {0, -10, 0}), 2, Settings()),
      head + body);
}

TEST(DxfEntityTest, FullCircleEndsOneTurnAfterItsStart) {
  // The start equals the end, so the centre is (5, 0), the radius is 5, and the end angle is 360
  // rather than 0.
  const auto numbers = Numbers(
      DxfEntity(At({10, 0, 0}), Record(path_kind::kArcCcw, path_plane::kXY, {10, 0, 0}, {-5, 0, 0}), 1, Settings()));
  EXPECT_EQ(numbers.at("40"), 5);
  EXPECT_EQ(numbers.at("50"), 0);
  EXPECT_EQ(numbers.at("51"), 360);
}

TEST(DxfEntityTest, G19ArcAnglesAreMeasuredInItsObjectSystem) {
  // G03 in the Y-Z plane from (Y 10, Z 0) around the origin to (Y 0, Z 10):
  // the OCS of (-1, 0, 0) has x = -Y, so the arc runs from 90 to 180 there.
  const std::string entity =
      DxfEntity(At({0, 10, 0}), Record(path_kind::kArcCcw, path_plane::kYZ, {0, 0, 10}, {0, -10, 0}), 1, Settings());
  const auto groups = Groups(entity);
  const std::vector<std::pair<std::string, std::string>> expected = {{"10", "0."},   {"20", "0."},    {"30", "0."},
                                                                     {"40", "10."},  {"210", "-1.0"}, {"220", "0.0"},
                                                                     {"230", "0.0"}, {"50", "90."},   {"51", "180."}};
  EXPECT_EQ(std::vector(groups.end() - 9, groups.end()), expected);
}

// Where a point of the OCS lies in world coordinates (the arbitrary axis
// rule of DXF).
Vec3 World(Real x, Real y, Real z, const Vec3& n) {
  const auto cross = [](const Vec3& a, const Vec3& b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vec3 ax = (std::fabs(n.x) < 1.0L / 64 && std::fabs(n.y) < 1.0L / 64) ? cross({0, 1, 0}, n) : cross({0, 0, 1}, n);
  const Real length = std::hypot(ax.x, ax.y, ax.z);
  ax = {ax.x / length, ax.y / length, ax.z / length};
  const Vec3 ay = cross(n, ax);
  return {x * ax.x + y * ay.x + z * n.x, x * ax.y + y * ay.y + z * n.y, x * ax.z + y * ay.z + z * n.z};
}

// The DXF arc as written: its start, middle and end point in world
// coordinates (it runs counter-clockwise from 50 to 51 about 210/220/230).
struct ExportedArc {
  Vec3 first, middle, last;
};
// The middle point sits at the mean of the start and end angles.
ExportedArc Exported(const std::string& entity) {
  const auto numbers = Numbers(entity);
  const Vec3 normal{numbers.at("210"), numbers.at("220"), numbers.at("230")};
  const auto point = [&](Real degrees) {
    const Real a = degrees * kPi / 180;
    return World(numbers.at("10") + numbers.at("40") * std::cos(a), numbers.at("20") + numbers.at("40") * std::sin(a),
                 numbers.at("30"), normal);
  };
  return {point(numbers.at("50")), point((numbers.at("50") + numbers.at("51")) / 2), point(numbers.at("51"))};
}

// Coordinates are compared as doubles within 1e-6.
void ExpectNear(const Vec3& a, const Vec3& b, const std::string& what) {
  EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), 1e-6) << what;
  EXPECT_NEAR(static_cast<double>(a.y), static_cast<double>(b.y), 1e-6) << what;
  EXPECT_NEAR(static_cast<double>(a.z), static_cast<double>(b.z), 1e-6) << what;
}

// In every plane and both directions, the exported arc joins the start and
// the end of the move and passes through the middle of the arc as it is
// drawn: a quarter circle whose middle lies at 45 degrees from its start in
// the turning direction (G02 clockwise seen from the positive normal axis).
TEST(DxfEntityTest, ExportedArcIsTheDrawnArcInEveryPlane) {
  // h ≈ 7.071 is the 45-degree point on a circle of radius 10.
  const Real h = 10 / std::numbers::sqrt2_v<Real>;
  // In "G18 G02 the long way" the centre is (0, 5, 0), and turning clockwise from (0, 5, 10) to
  // (10, 5, 0) sweeps 270 degrees, so the middle lies opposite, at (-h, 5, -h).
  const struct {
    const char* what;
    std::int32_t plane;
    std::int32_t kind;
    Vec3 start, end, offsets, middle;
  } cases[] = {
      {"G17 G03", 17, path_kind::kArcCcw, {10, 0, 5}, {0, 10, 5}, {-10, 0, 0}, {h, h, 5}},
      {"G17 G02", 17, path_kind::kArcCw, {0, 10, 5}, {10, 0, 5}, {0, -10, 0}, {h, h, 5}},
      // G18 turns from Z toward X counter-clockwise.
      {"G18 G03", 18, path_kind::kArcCcw, {0, 5, 10}, {10, 5, 0}, {0, 0, -10}, {h, 5, h}},
      {"G18 G02", 18, path_kind::kArcCw, {10, 5, 0}, {0, 5, 10}, {-10, 0, 0}, {h, 5, h}},
      {"G18 G02 the long way", 18, path_kind::kArcCw, {0, 5, 10}, {10, 5, 0}, {0, 0, -10}, {-h, 5, -h}},
      {"G19 G03", 19, path_kind::kArcCcw, {5, 10, 0}, {5, 0, 10}, {0, -10, 0}, {5, h, h}},
      {"G19 G02", 19, path_kind::kArcCw, {5, 0, 10}, {5, 10, 0}, {0, 0, -10}, {5, h, h}},
  };
  for (const auto& c : cases) {
    const std::string entity = DxfEntity(At(c.start), Record(c.kind, c.plane, c.end, c.offsets), 1, Settings());
    const ExportedArc arc = Exported(entity);
    // A DXF arc always runs counter-clockwise about its normal, so the move's start may be the
    // arc's first or its last point; the squared distance to the first point decides which.
    const bool counterClockwiseFromStart = (arc.first.x - c.start.x) * (arc.first.x - c.start.x) +
                                               (arc.first.y - c.start.y) * (arc.first.y - c.start.y) +
                                               (arc.first.z - c.start.z) * (arc.first.z - c.start.z) <
                                           1e-6;
    ExpectNear(counterClockwiseFromStart ? arc.first : arc.last, c.start, std::string(c.what) + " start");
    ExpectNear(counterClockwiseFromStart ? arc.last : arc.first, c.end, std::string(c.what) + " end");
    ExpectNear(arc.middle, c.middle, std::string(c.what) + " middle");
  }
}

TEST(DxfEntityTest, LatheArcIsDrawnWithZAcrossAndTheRadiusUp) {
  // A G02 record of a lathe: from X 20 (radius 10), Z 0 around (Z -10,
  // radius 10) to X 0, Z -10.
  const std::string entity = DxfEntity(
      At({20, 0, 0}), Record(path_kind::kArcCw, path_plane::kZX, {0, 0, -10}, {0, 0, -10}), 1, Settings(true));
  const auto numbers = Numbers(entity);
  // The offset of -10 in Z puts the centre at Z -10, and its radius coordinate of 10 is half the
  // diameter of 20.
  EXPECT_EQ(numbers.at("10"), -10);
  EXPECT_EQ(numbers.at("20"), 10);
  EXPECT_EQ(numbers.at("40"), 10);
  EXPECT_EQ(numbers.at("230"), 1);
  // Drawn clockwise on the screen from the right of the centre to below it:
  // as DXF, counter-clockwise from -90 to 0.
  EXPECT_EQ(numbers.at("50"), -90);
  EXPECT_EQ(numbers.at("51"), 0);
}

TEST(DxfEntityTest, HelixIsWrittenFlatAtItsStartHeight) {
  const auto numbers = Numbers(
      DxfEntity(At({10, 0, -1}), Record(path_kind::kArcCcw, path_plane::kXY, {0, 10, -3}, {-10, 0, 0}), 1, Settings()));
  // The Z of the entity is the start height, -1, not the end's -3.
  EXPECT_EQ(numbers.at("30"), -1);
}

TEST(DxfEntityTest, ToolCirclesAndArcsWithoutRadiusWriteNothing) {
  // Tool-circle records, arcs with zero offsets and a plane of 16 all give no entity.
  EXPECT_EQ(DxfEntity(At({0, 0, 0}), Record(path_kind::kToolCircle, 17, {0, 0, 0}, {3, 3, 3}), 1, Settings()), "");
  EXPECT_EQ(DxfEntity(At({0, 0, 0}), Record(path_kind::kArcCw, 17, {0, 0, 0}, {0, 0, 0}), 1, Settings()), "");
  EXPECT_EQ(DxfEntity(At({0, 0, 0}), Record(path_kind::kArcCw, 16, {1, 0, 0}, {1, 0, 0}), 1, Settings()), "");
}

// The cut colours are searched first, then the rapid colour, and the first match wins; no match
// keeps the previous index.
TEST(DxfColourIndexTest, CuttingColoursThenTheRapidColourFirstMatchWins) {
  DxfColours colours;
  colours.Cut = {0x10, 0x20, 0x30, 0x40, 0x50, 0x20};
  colours.Rapid = 0x10;
  const struct {
    Colour colour;
    int index;
  } sequence[] = {{0x99, 0}, {0x30, 3}, {0x60, 3}, {0x10, 1}, {0x20, 2}, {0x50, 5}, {0x99, 5}};
  // 0x10 is both Cut[0] and the rapid colour and gives 1, and 0x20 is both Cut[1] and Cut[5] and
  // gives 2. 0x60 and 0x99 keep the current index, 3 and 5.
  int index = 0;
  for (const auto& step : sequence) {
    index = NextDxfColourIndex(index, step.colour, colours);
    EXPECT_EQ(index, step.index) << std::hex << step.colour;
  }
  colours.Rapid = 0x77;
  EXPECT_EQ(NextDxfColourIndex(2, 0x77, colours), 7);
}

class DxfFileTest : public ::testing::Test {
 protected:
  DxfFileTest() {
    settings = Settings();
    origin = At({0, 0, 10});
    origin.Colour = 0x000000;  // background
  }

  test::TempDir dir;
  test::TempDir programFolder;
  PathStore store{dir.File("Tmp0001.$$$")};
  DrawingExtents extents;
  PathRecord origin;
  // Carried from one save to the next by SaveDrawingFile.
  int colourIndex = 0;
  DxfSettings settings;
  test::FakeUi ui;
};

TEST_F(DxfFileTest, HeaderEntitiesFromTheRedrawOriginAndTrailer) {
  const Colour cut2 = settings.Colours.Cut[1];
  store.Append(Record(path_kind::kRapid, 17, {10, 20, 10}, {}, settings.Colours.Rapid));
  store.Append(Record(path_kind::kCut, 17, {10, 20, 0}, {}, cut2));
  store.Append(Record(path_kind::kToolCircle, 17, {10, 20, 0}, {2, 2, 2}, cut2));
  store.Append(Record(path_kind::kCut, 17, {0, 20, 0}, {}, 0x123456));  // no colour of the table
  const std::string header = "HEADER\r\n\xE9\x80\x9A\r\n";
  programFolder.Write("dxf.hed", header);  // found in any letter case

  DrawingData drawing{store, extents, origin, colourIndex};
  ASSERT_TRUE(SaveDrawingFile(dir.File("part.DXF"), drawing, settings, programFolder.Path(), ui));
  const std::string file = dir.Read("part.DXF");

  // The header comes out unchanged, and the first entity runs from the redraw origin in the rapid
  // colour 7. The tool circle writes nothing, and the unmatched colour 0x123456 keeps index 2 for
  // the last line.
  const std::string expected = header + DxfEntity(origin, Record(path_kind::kRapid, 17, {10, 20, 10}), 7, settings) +
                               DxfEntity(At({10, 20, 10}), Record(path_kind::kCut, 17, {10, 20, 0}), 2, settings) +
                               DxfEntity(At({10, 20, 0}), Record(path_kind::kCut, 17, {0, 20, 0}), 2, settings) +
                               std::string(kDxfTrailer);
  EXPECT_EQ(file, expected);
  EXPECT_EQ(colourIndex, 2);  // kept for the next save
  EXPECT_TRUE(ui.shown.empty());
  // The scan starts after the header, whose bytes are written as given.
  for (std::size_t pos = file.find('\n', header.size()); pos != std::string::npos; pos = file.find('\n', pos + 1)) {
    ASSERT_EQ(file[pos - 1], '\r') << "bare line feed at " << pos;
  }
}

TEST_F(DxfFileTest, MissingHeaderFileIsAnErrorAndWritesNoFile) {
  store.Append(Record(path_kind::kCut, 17, {1, 2, 3}));
  DrawingData drawing{store, extents, origin, colourIndex};
  EXPECT_FALSE(SaveDrawingFile(dir.File("part.dxf"), drawing, settings, programFolder.Path(), ui));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::DxfHeaderMissing));
  EXPECT_EQ(ui.shown[0].text, cp932::FromUtf8("ＤＸＦヘッダーファイルが存在しません。！"));
  // The failed save creates no output file.
  EXPECT_FALSE(FileExists(dir.File("part.dxf")));
}

TEST_F(DxfFileTest, AnotherExtensionWritesNothing) {
  DrawingData drawing{store, extents, origin, colourIndex};
  programFolder.Write("DXF.HED", "H");
  // A .txt name is refused even though a header is present, and quietly: no file and no message.
  EXPECT_FALSE(SaveDrawingFile(dir.File("part.txt"), drawing, settings, programFolder.Path(), ui));
  EXPECT_FALSE(FileExists(dir.File("part.txt")));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DxfFileTest, SampleHeaderIsInstalledOnlyWhereThereIsNone) {
  ASSERT_TRUE(InstallSampleDxfHeader(programFolder.Path()));
  const std::string sample = programFolder.Read(std::string(fixed_files::kDxfHeader));
  EXPECT_EQ(sample, SampleDxfHeader());
  // The sample ends by opening the ENTITIES section, so the entities and trailer follow it
  // directly. It contains HIDDEN, the line type the rapids use.
  EXPECT_TRUE(sample.ends_with("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"));
  EXPECT_NE(sample.find("HIDDEN"), std::string::npos);

  programFolder.Write(std::string(fixed_files::kDxfHeader), "MINE");
  // An existing header is left as it is, and the call returns false.
  EXPECT_FALSE(InstallSampleDxfHeader(programFolder.Path()));
  EXPECT_EQ(programFolder.Read(std::string(fixed_files::kDxfHeader)), "MINE");
}

}  // namespace
}  // namespace osmet
