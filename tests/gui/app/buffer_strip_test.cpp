// The buffer strip above the drawing: shown with option ShowBuffer, three
// lines in the editor's font as the run steps, hidden without the option.

#include "gui/app/buffer_strip.h"

#include <QImage>

#include "gui/run_window_fixture.h"

namespace osmet {
namespace {

using test::RunWindowTest;

const std::vector<std::string> kSquare = {
    "O0001", "G90G54G00X0Y0", "G01X100.F1000", "Y50.", "X0", "Y0", "M30",
};

BufferStrip& StripOf(OsmetMainWindow& window) {
  auto* strip = window.findChild<BufferStrip*>(QStringLiteral("BufferStrip"));
  if (strip == nullptr) throw std::logic_error("no buffer strip");
  return *strip;
}

int PixelsIn(const QImage& image, Colour colour) {
  const QRgb wanted = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                           static_cast<int>(colour >> 16 & 0xFF));
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
  }
  return count;
}

TEST_F(RunWindowTest, BufferStripShowsExecutedNextAndAfter) {
  Start(kSquare, [](OptionsBlock& options) {
    options.SetShowBuffer(true);
    options.SetColor_Buffer1(0x0000FFFF);  // yellow: the next block
    options.SetColor_Buffer2(0x00FF8000);  // the others
  });
  BufferStrip& strip = StripOf(Window());
  ASSERT_TRUE(strip.isVisible());
  // Above the drawing, three editor lines and the top margin high.
  EXPECT_LE(strip.mapTo(&Window(), QPoint(0, strip.height())).y(), Window().Drawing().mapTo(&Window(), QPoint()).y());
  EXPECT_EQ(strip.height(), 3 * QFontMetrics(Editor().font()).lineSpacing() + Margins{}.Top);
  EXPECT_EQ(strip.font(), Editor().font());

  Press(Qt::Key_F9);
  QApplication::processEvents();
  EXPECT_EQ(strip.LineCount(), 0u);  // nothing before the first block
  Press(Qt::Key_F7);
  Press(Qt::Key_F7);
  QApplication::processEvents();
  ASSERT_EQ(strip.LineCount(), 3u);
  EXPECT_TRUE(strip.LineText(0).startsWith(QStringLiteral("   2  G90 G54 G00 X0 Y0;")))
      << strip.LineText(0).toStdString();
  EXPECT_TRUE(strip.LineText(1).startsWith(QStringLiteral("   3  G01 X100. F1000;")))
      << strip.LineText(1).toStdString();
  EXPECT_TRUE(strip.LineText(2).startsWith(QStringLiteral("   4  Y50.;"))) << strip.LineText(2).toStdString();
  const QImage shown = strip.grab().toImage();
  EXPECT_GT(PixelsIn(shown, 0x0000FFFF), 10);
  EXPECT_GT(PixelsIn(shown, 0x00FF8000), 10);
}

TEST_F(RunWindowTest, BufferStripHiddenWithoutTheOption) {
  Start(kSquare);
  BufferStrip& strip = StripOf(Window());
  EXPECT_FALSE(strip.isVisible());
  Press(Qt::Key_F9);
  Press(Qt::Key_F7);
  QApplication::processEvents();
  EXPECT_EQ(strip.LineCount(), 0u);
}

}  // namespace
}  // namespace osmet
