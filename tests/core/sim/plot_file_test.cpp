/*
 * Checks the plot file format and the open path, using drawings made by interpreting a short
 * program. Each block is executed, and motion blocks are dispatched as moves that append to the
 * path store. The resulting store bytes, extents and redrawn picture are then compared across a
 * save and an open. A plot file is a 64-byte extents block followed by every store record at 88
 * bytes each. Opening checks the whole file before replacing anything, and the file type is chosen
 * by extension.
 */
#include "sim/plot_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "interp/block_executor.h"
#include "interp/state_lifecycle.h"
#include "options/osmet_op.h"
#include "recording_motion_drawing.h"
#include "sim/canvas_recording.h"
#include "sim/drawing_files.h"
#include "sim/motion_move.h"
#include "sim/motion_settings.h"
#include "sim/redraw.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Re-encodes the records in reader order, file part then buffer, so the result can be compared
// with the record bytes of a saved file.
std::string StoreBytes(const PathStore& store) {
  std::string bytes;
  PathStoreReader reader(store);
  PathRecord record;
  while (reader.Next(record)) {
    const PathRecordBytes encoded = EncodePathRecord(record);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  }
  return bytes;
}

// Two pictures match only if every recorded command has the same operation, pen, brush, points and
// pixel colour, in the same order.
bool SameCommands(const RecordingCanvas& a, const RecordingCanvas& b) {
  if (a.Commands().size() != b.Commands().size()) return false;
  for (std::size_t i = 0; i < a.Commands().size(); ++i) {
    const CanvasCommand& x = a.Commands()[i];
    const CanvasCommand& y = b.Commands()[i];
    if (x.op != y.op || !(x.pen == y.pen) || !(x.brush == y.brush) || x.points != y.points ||
        x.pixelColour != y.pixelColour) {
      return false;
    }
  }
  return true;
}

// A drawing made as a run makes it: the interpreter executes each block and
// the moves record it in the path store.
class PlotFileTest : public ::testing::Test {
 protected:
  PlotFileTest() {
    ops.SetSettingsDefaults();
    RewindSettings rewind;
    rewind.rpmMax = ops.Options().RpmMax();
    rewind.referencePoint = {0, 0, 50};
    // Rewind sets up state and run fields for a run, using the maximum spindle speed from the
    // options and reference point (0, 0, 50).
    Rewind(state, fields, rewind);
    settings = MotionSettings::FromOptions(ops.Options());
    // The store starts with one rapid record at Z 50 in the background colour, matching the
    // reference point given to Rewind.
    origin.Kind = path_kind::kRapid;
    origin.Plane = path_plane::kXY;
    origin.Z = 50;
    origin.Colour = ops.Options().Color_BackGround();
    store.Append(origin);
    view.AreaWidth = 400;
    view.AreaHeight = 300;
    view.Scale = 2;
  }

  void Run(std::string_view block) {
    const bool motion = executor.ExecuteBlock(cp932::FromUtf8(block), kExecutingPass);
    if (motion) {
      // The cycle-list position is default-built here, so no cycle list is in play. The move must
      // be done after one dispatch.
      MoveContext context{state, fields, settings, ops.Options().Color_Cut1(), store, {}, current, drawing};
      ASSERT_TRUE(DispatchMove(context).Done) << block;
    }
    const auto point = [](const LetterArray<Real>& words) {
      return Vec3{words[Letter('X')], words[Letter('Y')], words[Letter('Z')]};
    };
    // The move reads CurPosMachine as its start, so both positions are only updated after it, from
    // the resolved motion words and the word table, before FinishBlock.
    state.CurPosMachine = point(state.MotionWords);
    state.EndPosMachine = point(state.WordTable);
    FinishBlock(state);
  }

  void RunProgram() {
    // The program gives a rapid, a feed line, a clockwise arc by centre, a counterclockwise arc by
    // radius, an arc in the ZX plane after G18, and a rapid back up after G17.
    for (std::string_view block : {"G90 G0 X10. Y5.", "G1 Z-2. F200", "G2 X30. Y5. I10.", "G3 X10. Y5. R10.",
                                   "G18 G2 X20. I5.", "G17 G0 Z50."}) {
      Run(block);
    }
    // Extents come from the points the recording drawing saw, not from the store.
    for (const Vec3& p : drawing.extents) extents.UpdateExtents(p);
  }

  DrawingScene Scene() {
    return {store, origin,        view,          extents,
            mark,  ops.Options(), MarkSetting{}, MotionTolerances::FromOptions(ops.Options()),
            false};
  }

  RecordingCanvas Redrawn() {
    // Each redraw uses a fresh canvas the size of the 400 x 300 area.
    RecordingCanvas canvas(view.AreaWidth, view.AreaHeight);
    DrawingScene scene = Scene();
    Redraw(canvas, scene);
    return canvas;
  }

  test::TempDir dir;
  TOsmetOp ops;
  MachineState state;
  RunFields fields;
  PersistentStore offsets;
  NullInterpreterHost host;
  LookAheadRecords lookAhead{};
  // The executor is built from the members declared above it, which is why they come first.
  BlockExecutor executor{state, fields, offsets, ops, host, lookAhead};
  MotionSettings settings;
  PathRecord current;
  test::RecordingMotionDrawing drawing;
  // The store comes after dir because its path is made from dir.
  PathStore store{dir.File("Tmp0001.$$$")};
  PathRecord origin;
  ViewState view;
  DrawingExtents extents;
  ToolMark mark;
  test::FakeUi ui;
};

TEST(PlotHeaderTest, ExtentsAndReservedBytesAreLaidOutByTheTable) {
  PlotHeader header;
  header.Extents.max = {1.5L, -2, 3};
  header.Extents.min = {-4, 5.25L, -1.7E308L};
  header.Reserved60 = {1, 2, 3, 4};
  const PlotHeaderBytes bytes = EncodePlotHeader(header);
  const struct {
    std::string_view name;
    Real value;
  } cases[] = {{"MaxX", 1.5L}, {"MaxY", -2}, {"MaxZ", 3}, {"MinX", -4}, {"MinY", 5.25L}, {"MinZ", -1.7E308L}};
  for (const auto& c : cases) {
    // Each extent is read back at the offset the layout table names, not at a fixed position.
    EXPECT_EQ(ext80::Decode(&bytes[FindField(kPlotHeaderFields, c.name)->Offset]), c.value) << c.name;
  }
  // The reserved bytes follow the six 10-byte extents, at bytes 60 to 63.
  EXPECT_EQ(bytes[60], 1);
  EXPECT_EQ(bytes[63], 4);
  // Decoding must also give back the reserved bytes, so the whole header compares equal.
  EXPECT_EQ(DecodePlotHeader(bytes), header);
}

TEST_F(PlotFileTest, SavedFileIsTheExtentsBlockAndEveryRecordInStoreOrder) {
  RunProgram();
  const std::string path = dir.File("part.lpt");
  SavePlotFile(path, store, extents);
  const std::string file = dir.Read("part.lpt");
  // There is no padding or trailer: the size is the header plus 88 bytes per record.
  ASSERT_EQ(file.size(), kPlotHeaderSize + kPathRecordSize * store.Count());
  EXPECT_EQ(file.substr(kPlotHeaderSize), StoreBytes(store));
  const auto header = std::span(reinterpret_cast<const std::uint8_t*>(file.data()), kPlotHeaderSize);
  EXPECT_EQ(DecodePlotHeader(header.first<kPlotHeaderSize>()).Extents, extents.Path());
  // The reserved bytes of a saved header are written as zeros.
  EXPECT_EQ(file.substr(60, 4), std::string(4, '\0'));
}

TEST_F(PlotFileTest, TenRecordsMakeA944ByteFile) {
  store.Clear();
  for (int n = 0; n < 10; ++n) store.Append(origin);
  SavePlotFile(dir.File("ten.lpt"), store, extents);
  // 64 + 10 x 88 = 944.
  EXPECT_EQ(dir.Read("ten.lpt").size(), 944u);
}

TEST_F(PlotFileTest, SavedOpenedAfterClearGivesTheSameStoreExtentsAndPicture) {
  RunProgram();
  const std::string before = StoreBytes(store);
  const Box3 extentsBefore = extents.Path();
  const RecordingCanvas pictureBefore = Redrawn();
  SavePlotFile(dir.File("part.LPT"), store, extents);

  store.Clear();
  // Clearing both first means the checks below prove the open restored them, rather than that they
  // were left alone.
  extents.ClearPath();
  ASSERT_TRUE(OpenDrawingFile(dir.File("part.LPT"), store, extents, ui));

  EXPECT_EQ(StoreBytes(store), before);
  EXPECT_EQ(extents.Path(), extentsBefore);
  EXPECT_TRUE(SameCommands(Redrawn(), pictureBefore));
  // A successful open shows no message.
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PlotFileTest, AnEmptyDrawingKeepsItsEmptyExtents) {
  store.Clear();
  SavePlotFile(dir.File("empty.lpt"), store, extents);
  // The extents are changed after saving, so the open has to reset them.
  extents.UpdateExtents(1, 2, 3);
  ASSERT_TRUE(OpenPlotFile(dir.File("empty.lpt"), store, extents, ui));
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(extents.AxisEmpty(0) && extents.AxisEmpty(1) && extents.AxisEmpty(2));
}

TEST_F(PlotFileTest, RecordsStillBufferedFollowTheOpenedOnes) {
  RunProgram();
  SavePlotFile(dir.File("part.lpt"), store, extents);
  const std::string saved = StoreBytes(store);
  store.Clear();
  PathRecord later = origin;
  later.X = 99;
  store.Append(later);  // drawn since the last redraw: still in the buffer
  // Opening replaces the records that came from the file but keeps the record still in the buffer,
  // after the opened ones.
  ASSERT_TRUE(OpenPlotFile(dir.File("part.lpt"), store, extents, ui));
  const PathRecordBytes laterBytes = EncodePathRecord(later);
  EXPECT_EQ(StoreBytes(store),
            saved + std::string(reinterpret_cast<const char*>(laterBytes.data()), laterBytes.size()));
}

// A file is checked whole before the drawing is replaced: a refused file
// leaves store and extents as they were and says so.
TEST_F(PlotFileTest, RefusesWhatIsNoPlotFileAndKeepsTheDrawing) {
  RunProgram();
  SavePlotFile(dir.File("good.lpt"), store, extents);
  const std::string good = dir.Read("good.lpt");
  // This is the offset of the last record, where the patches below rewrite its kind, plane and
  // values.
  const std::size_t lastRecord = good.size() - kPathRecordSize;
  const auto patched = [&](std::size_t offset, std::string_view bytes) {
    std::string file = good;
    file.replace(offset, bytes.size(), bytes);
    return file;
  };
  const auto i32 = [](std::int32_t value) {
    std::string bytes(4, '\0');
    le::WriteI32(reinterpret_cast<std::uint8_t*>(bytes.data()), value);
    return bytes;
  };
  const auto real = [](Real value) {
    std::string bytes(10, '\0');
    ext80::Encode(value, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
  };
  const std::string unnormal("\0\0\0\0\0\0\0\x40\xFF\x3F", 10);  // exponent set, integer bit clear
  // Patches at lastRecord write the kind alone, or kind then plane as two 32-bit values. Reals go
  // at +8 (X), +38 (I) and +68 (HelixSlope), counting 8 bytes for kind and plane and then 10 per
  // real. A patch at offset 0 overwrites the first extent.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"shorter than the extents block", good.substr(0, 63)},
      {"a record cut short", good.substr(0, good.size() - 1)},
      {"one byte too many", good + '\0'},
      {"kind 4", patched(lastRecord, i32(4))},
      {"kind -2", patched(lastRecord, i32(-2))},
      {"an arc in plane 20", patched(lastRecord, i32(path_kind::kArcCw) + i32(20))},
      {"a rapid in plane 0", patched(lastRecord, i32(path_kind::kRapid) + i32(0))},
      {"a cutting line in plane 16", patched(lastRecord, i32(path_kind::kCut) + i32(16))},
      {"a tool circle in plane 20", patched(lastRecord, i32(path_kind::kToolCircle) + i32(20))},
      {"a NaN end point", patched(lastRecord + 8, real(std::numeric_limits<Real>::quiet_NaN()))},
      {"an infinite slope", patched(lastRecord + 68, real(std::numeric_limits<Real>::infinity()))},
      {"an unnormal centre offset", patched(lastRecord + 38, unnormal)},
      {"an infinite extent", patched(0, real(-std::numeric_limits<Real>::infinity()))},
      {"a DXF file", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"},
  };
  // These snapshots are taken once. Each refused open must leave them unchanged, since the check
  // runs before anything is replaced.
  const std::string storeBefore = StoreBytes(store);
  const Box3 extentsBefore = extents.Path();
  for (const auto& c : cases) {
    // Each case gets a fresh fake UI, so exactly one warning is counted per file.
    test::FakeUi refusal;
    const std::string path = dir.Write("bad.lpt", c.bytes);
    EXPECT_FALSE(OpenPlotFile(path, store, extents, refusal)) << c.what;
    ASSERT_EQ(refusal.shown.size(), 1u) << c.what;
    EXPECT_EQ(refusal.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(refusal.shown[0].text, MessageText(MsgId::PlotFileInvalid));
    EXPECT_EQ(StoreBytes(store), storeBefore) << c.what;
    EXPECT_EQ(extents.Path(), extentsBefore) << c.what;
  }
}

TEST_F(PlotFileTest, RecordsOfEveryKindInEveryPlaneAreAccepted) {
  store.Clear();
  // Three planes by three kinds give the nine records expected back.
  for (const std::int32_t plane : {path_plane::kXY, path_plane::kZX, path_plane::kYZ}) {
    for (const std::int32_t kind : {path_kind::kToolCircle, path_kind::kRapid, path_kind::kCut}) {
      PathRecord record = origin;
      record.Kind = kind;
      record.Plane = plane;
      store.Append(record);
    }
  }
  SavePlotFile(dir.File("planes.lpt"), store, extents);
  const std::optional<PlotFile> plot = ReadPlotFile(dir.File("planes.lpt"));
  ASSERT_TRUE(plot.has_value());
  EXPECT_EQ(plot->RecordCount(), 9u);
}

TEST_F(PlotFileTest, OpenGoesByTheExtensionInAnyCase) {
  RunProgram();
  SavePlotFile(dir.File("part.lpt"), store, extents);
  const std::string storeBefore = StoreBytes(store);
  // The same plot bytes are saved under other extensions, so only the extension differs.
  const std::string dxf = dir.Write("part.DxF", dir.Read("part.lpt"));
  const std::string other = dir.Write("part.txt", dir.Read("part.lpt"));
  store.Clear();
  const std::string empty = StoreBytes(store);

  EXPECT_FALSE(OpenDrawingFile(dxf, store, extents, ui));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
  // A DXF extension, in any letter case, gets its own unsupported warning.
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::DxfOpenUnsupported));
  EXPECT_FALSE(OpenDrawingFile(other, store, extents, ui));
  // Any other extension is refused without a further message, and nothing is loaded.
  EXPECT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(StoreBytes(store), empty);

  EXPECT_EQ(DrawingFileTypeOf("a/b.Lpt"), DrawingFileType::Plot);
  // Only the extension of the last path component counts, so a folder named a.lpt does not make a
  // plot file.
  EXPECT_EQ(DrawingFileTypeOf("a.lpt/b"), DrawingFileType::Other);
  EXPECT_TRUE(OpenDrawingFile(dir.File("part.lpt"), store, extents, ui));
  EXPECT_EQ(StoreBytes(store), storeBefore);
}

}  // namespace
}  // namespace osmet
