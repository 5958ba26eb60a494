/*
 * Checks QImageCanvas painting into a QImage. The tests cover lines that leave out their last
 * pixel, the dot and dash pen patterns, exclusive-or drawing undone by a second pass, clipping of
 * far points, fills and single pixels, and a full Redraw of a two-record path. Each test paints
 * inside an inner scope, so the canvas is destroyed before the image is read. Rows are compared as
 * strings built by Row.
 */
#include "gui/sim/qimage_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/colours.h"
#include "options/option_defaults.h"
#include "sim/path_store.h"
#include "sim/projection.h"
#include "sim/redraw.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

constexpr Colour kRed = colours::kRed;

// Every pixel starts black, so anything the canvas leaves untouched reads as '.' in Row.
QImage BlackImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// One row of the image: '#' where the pixel has the colour, '.' where it is
// black, '?' otherwise.
std::string Row(const QImage& image, int y, Colour colour) {
  // Colour keeps red in the low byte, then green, then blue: 0x302010 becomes qRgb(0x10, 0x20,
  // 0x30).
  const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  std::string row;
  for (int x = 0; x < image.width(); ++x) {
    // Forcing the alpha byte to 0xFF, as qRgb sets it, makes the comparisons look at the colour
    // bytes only.
    const QRgb pixel = image.pixel(x, y) | 0xFF000000;
    row += pixel == wanted ? '#' : pixel == qRgb(0, 0, 0) ? '.' : '?';
  }
  return row;
}

// A line from x 2 to x 8 paints x 2 to 7, six pixels, and still leaves the pen at its end point.
TEST(QImageCanvasTest, LinesLeaveOutTheirLastPixel) {
  QImage image = BlackImage(12, 3);
  {
    QImageCanvas canvas(image);
    canvas.SetPenColour(kRed);
    canvas.MoveTo(2, 1);
    canvas.LineTo(8, 1);
    EXPECT_EQ(canvas.PenPos(), (PixelPoint{8, 1}));
  }
  EXPECT_EQ(Row(image, 1, kRed), "..######....");
  EXPECT_EQ(Row(image, 0, kRed), "............");
}

// The polyline runs 0 to 10 to 24, so x 24 is the left-out end point in every row. Dot paints 3 on
// and 3 off. At x 10 the off run 9 to 11 goes on instead of restarting there, and x 12 to 14 are
// on.
TEST(QImageCanvasTest, PenStylesUseTheCosmeticPatterns) {
  const struct {
    PenStyle style;
    std::string row;
  } cases[] = {
      {PenStyle::Solid, "########################."},
      {PenStyle::Dot, "###...###...###...###...."},
      {PenStyle::Dash, "##################......."},
      {PenStyle::Clear, "........................."},
  };
  for (const auto& c : cases) {
    QImage image = BlackImage(25, 1);
    {
      QImageCanvas canvas(image);
      canvas.SetPen({kRed, 1, c.style, PenMode::Copy});
      const PixelPoint points[] = {{0, 0}, {10, 0}, {24, 0}};
      canvas.Polyline(points);  // the pattern runs on across the joint
    }
    EXPECT_EQ(Row(image, 0, kRed), c.row) << static_cast<int>(c.style);
  }
}

// The horizontal line crosses the preset pixel at (4, 4), so the toggling must also restore
// colours other than black.
TEST(QImageCanvasTest, ExclusiveOrTwiceLeavesThePictureAsItWas) {
  QImage image = BlackImage(10, 10);
  image.setPixel(4, 4, qRgb(10, 20, 30));
  // A deep copy, so the comparison is against the picture as it was before painting.
  const QImage before = image.copy();
  {
    QImageCanvas canvas(image);
    canvas.SetPen({colours::kWhite, 1, PenStyle::Solid, PenMode::Xor});
    // With a clear brush only the ellipse outline is toggled; a filled interior would be toggled
    // as well.
    canvas.SetBrush({0, BrushStyle::Clear});
    for (int pass = 0; pass < 2; ++pass) {
      canvas.Ellipse(2, 2, 7, 7);
      canvas.MoveTo(0, 4);
      canvas.LineTo(10, 4);
    }
  }
  EXPECT_EQ(image, before);
}

// Far points (a huge scale) are clipped before painting: the part inside
// the image is drawn, nothing overflows.
TEST(QImageCanvasTest, FarLinesAreClippedToTheImage) {
  QImage image = BlackImage(16, 4);
  {
    QImageCanvas canvas(image);
    canvas.SetPenColour(kRed);
    // Both ends lie far outside the 16-pixel-wide image, yet row 2 must come out fully painted.
    canvas.MoveTo(-kPixelLimit, 2);
    canvas.LineTo(kPixelLimit, 2);
    // These segments and the two pixels below lie outside the image around row 0, which must stay
    // black.
    const PixelPoint points[] = {{kPixelLimit, -kPixelLimit}, {kPixelLimit, kPixelLimit}, {-kPixelLimit, 1}};
    canvas.Polyline(points);
    canvas.SetPixel(-1, 0, kRed);
    canvas.SetPixel(16, 0, kRed);
  }
  EXPECT_EQ(Row(image, 2, kRed), "################");
  EXPECT_EQ(Row(image, 0, kRed), "................");
}

TEST(QImageCanvasTest, FillAndPixels) {
  QImage image = BlackImage(4, 1);
  {
    QImageCanvas canvas(image);
    canvas.Fill(colours::kBlue);
    canvas.SetPixel(1, 0, kRed);
  }
  // Fill covers every pixel, and SetPixel then overwrites only x 1.
  EXPECT_EQ(image.pixel(0, 0) | 0xFF000000, qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(1, 0) | 0xFF000000, qRgb(255, 0, 0));
}

// A small path replayed into a QImage: a rapid dotted, a cut solid.
TEST(QImageCanvasTest, ReplayDrawsRapidsDottedAndCutsSolid) {
  test::TempDir dir;
  // The path store is backed by a file in a fresh folder, so tests do not share it.
  PathStore store(dir.File("Tmp0001.$$$"));
  OptionsBlock options = SettingsDefaultOptions();
  // Mesh, axis and work point are switched off, so only the path records are painted.
  options.SetShowMesh(false);
  options.SetShowAxis(false);
  options.SetShowWorkPoint(false);
  const Colour rapid = options.Color_Rapid();
  const Colour cut = options.Color_Cut1();
  PathRecord record;
  record.Kind = path_kind::kRapid;
  record.X = 10;
  record.Colour = rapid;
  store.Append(record);
  // The same record is reused, so the cut keeps X 10 and runs from (10, 0) to (10, 10).
  record.Kind = path_kind::kCut;
  record.Y = 10;
  record.Colour = cut;
  store.Append(record);

  PathRecord origin;
  origin.Colour = options.Color_BackGround();
  ViewState view;
  view.AreaWidth = 40;
  view.AreaHeight = 30;  // origin (20, 15)
  DrawingExtents extents;
  ToolMark mark;
  QImage image(40, 30, QImage::Format_RGB32);
  {
    QImageCanvas canvas(image);
    DrawingScene scene{store, origin, view, extents, mark, options, {}, {}, false};
    // An assertion, so the row checks below never run on an unfinished drawing.
    ASSERT_TRUE(Redraw(canvas, scene).Completed);
  }
  // Row 15: the rapid from x 20 to 30, 3 on and 3 off; the cut starts at 30.
  EXPECT_EQ(Row(image, 15, rapid), std::string(20, '.') + "###...###" + ".?" + std::string(9, '.'));
  EXPECT_EQ(Row(image, 15, cut).substr(29, 3), ".#.");
  // The cut runs up from (30, 15) to (30, 5); rows 8..14 away from the tool mark.
  for (int y = 8; y <= 14; ++y) EXPECT_EQ(Row(image, y, cut), std::string(30, '.') + "#" + std::string(9, '.')) << y;
}

}  // namespace
}  // namespace osmet
