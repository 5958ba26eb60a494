// Replay of the path store into the drawing picture: one million segments
// redrawn into a 1920 x 1080 QImage (the whole Redraw: background, the
// records read from the store file and its buffer, polyline batching,
// rasterisation). Reports segments per second; also the replay into a
// recording canvas, which separates the core's share from the painting.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gui/sim/qimage_canvas.h"
#include "options/option_defaults.h"
#include "sim/canvas.h"
#include "sim/path_store.h"
#include "sim/redraw.h"

namespace {

constexpr std::int64_t kSegments = 1000000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A canvas that only counts what it is given.
class CountingCanvas : public osmet::Canvas {
 public:
  void Polyline(std::span<const osmet::PixelPoint> points) override { count += points.size(); }
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void SetPixel(int, int, osmet::Colour) override {}
  void Fill(osmet::Colour) override {}
  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }
  std::size_t count = 0;

 protected:
  void DrawLine(osmet::PixelPoint, osmet::PixelPoint) override {}
};

// A pocket-like path of short segments (a few pixels each) over the whole
// picture, with a rapid every thousand cuts.
class ReplayScene {
 public:
  ReplayScene() {
    std::string pattern = (std::filesystem::temp_directory_path() / "osmet-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    store_ = std::make_unique<osmet::PathStore>(folder_ + "/Tmp0001.$$$");
    options_ = osmet::SettingsDefaultOptions();
    origin_.Colour = options_.Color_BackGround();
    for (std::int64_t i = 1; i <= kSegments; ++i) {
      const double t = static_cast<double>(i) / 2000.0;
      osmet::PathRecord record;
      record.Kind = i % 1000 == 0 ? osmet::path_kind::kRapid : osmet::path_kind::kCut;
      record.Plane = osmet::path_plane::kXY;
      record.X = 900 * std::sin(t * 1.3) * std::cos(t * 0.011);
      record.Y = 500 * std::cos(t * 1.7);
      record.Colour = record.Kind == osmet::path_kind::kRapid ? options_.Color_Rapid() : options_.Color_Cut1();
      store_->Append(record);
    }
    view_.AreaWidth = kWidth;
    view_.AreaHeight = kHeight;
  }
  ~ReplayScene() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  osmet::DrawingScene Scene() { return {*store_, origin_, view_, extents_, mark_, options_, {}, {}, false}; }

 private:
  std::string folder_;
  std::unique_ptr<osmet::PathStore> store_;
  osmet::OptionsBlock options_;
  osmet::PathRecord origin_;
  osmet::ViewState view_;
  osmet::DrawingExtents extents_;
  osmet::ToolMark mark_;
};

ReplayScene& SharedScene() {
  static ReplayScene scene;
  return scene;
}

void BM_ReplayIntoQImage(benchmark::State& state) {
  ReplayScene& replay = SharedScene();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    osmet::QImageCanvas canvas(image);
    osmet::DrawingScene scene = replay.Scene();
    benchmark::DoNotOptimize(osmet::Redraw(canvas, scene));
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_ReplayIntoQImage)->Unit(benchmark::kMillisecond);

void BM_ReplayIntoCountingCanvas(benchmark::State& state) {
  ReplayScene& replay = SharedScene();
  for (auto _ : state) {
    CountingCanvas canvas;
    osmet::DrawingScene scene = replay.Scene();
    osmet::Redraw(canvas, scene);
    benchmark::DoNotOptimize(canvas.count);
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_ReplayIntoCountingCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
