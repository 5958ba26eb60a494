/*
 * Draws the workbench's drawing state onto the box's picture canvas through references into
 * DrawingState, and serves as the run's live drawing. Each command reads the area size first, so
 * projections match the widget. Live() builds a short-lived drawing for run-time lines; Scene()
 * bundles what a full replay needs. The tool mark is drawn lazily: LineTo erases it and marks it
 * pending, and Refresh draws it once at the pen. Until AttachRun is called, the scene uses default
 * marks and Rewound uses a zero G92 shift.
 */
#include "gui/app/drawing_panel.h"

#include <QTimer>

#include "gui/app/drawing_box.h"
#include "sim/drawing_files.h"
#include "sim/dxf_writer.h"
#include "sim/motion_tolerances.h"
#include "sim/projection.h"
#include "sim/render_marks.h"
#include "sim/view_select.h"
#include "sim/zoom.h"

namespace osmet {

DrawingPanel::DrawingPanel(DrawingBox& box, const TOsmetOp& op, Ui& ui, DrawingState& state)
    : box_(box),
      op_(op),
      ui_(ui),
      paths_(state.Paths),
      view_(state.View),
      extents_(state.Extents),
      lineColours_(state.LineColours),
      redrawOrigin_(state.RedrawOrigin) {
  TakeAreaSize();
}

void DrawingPanel::AttachRun(RunFields& fields, const MachineState& state, const PersistentStore& offsets) {
  fields_ = &fields;
  state_ = &state;
  offsets_ = &offsets;
  fields.MillingMode = view_.MillingMode();
}

LiveDrawing DrawingPanel::Live() { return {box_.PictureCanvas(), view_, extents_, mark_, Background()}; }

DrawingScene DrawingPanel::Scene() {
  const OptionsBlock& options = op_.Options();
  // Before AttachRun the run pointers are null, so a default MarkSetting is used instead.
  const MarkSetting marks = fields_ != nullptr ? MarkSettingOf(*fields_, *state_, *offsets_) : MarkSetting{};
  return {paths_,    redrawOrigin_, view_, extents_, mark_, options, marks, MotionTolerances::FromOptions(options),
          drawTuned_};
}

void DrawingPanel::TakeAreaSize() {
  view_.AreaWidth = box_.PictureCanvas().Width();
  view_.AreaHeight = box_.PictureCanvas().Height();
}

void DrawingPanel::Redraw() {
  markPending_ = false;  // the replay draws the mark where it belongs
  TakeAreaSize();
  DrawingScene scene = Scene();
  const ReplayOutcome outcome = osmet::Redraw(box_.PictureCanvas(), scene);
  Refresh();
  if (outcome.Warning) {
    // Never from inside the resize or paint that asked for the picture.
    QTimer::singleShot(0, &box_, [this, outcome] { ReportReplayWarning(ui_, outcome); });
  }
  // The hook runs after every redraw, including those triggered by the view, zoom, open and save
  // commands.
  if (afterRedraw_) afterRedraw_();
}

void DrawingPanel::RedrawIf(bool changed) {
  if (changed) Redraw();
}

void DrawingPanel::ShowView(ViewKind view) {
  if (fields_ != nullptr) {
    // With a run attached, SetView also receives the run fields; otherwise only the view kind is
    // stored.
    SetView(view_, *fields_, view);
  } else {
    view_.View = view;
  }
  Redraw();
}

void DrawingPanel::Fit() {
  TakeAreaSize();
  // Fit, zoom and rotate-reset report whether the view changed, and the picture is rebuilt only
  // then.
  RedrawIf(osmet::Fit(view_, extents_, ui_));
}

void DrawingPanel::ZoomUp() {
  TakeAreaSize();
  RedrawIf(osmet::ZoomUp(view_, op_.Options().ZoomScale()));
}

void DrawingPanel::ZoomDown() {
  TakeAreaSize();
  RedrawIf(osmet::ZoomDown(view_, op_.Options().ZoomScale(), ui_));
}

void DrawingPanel::RotateReset() {
  TakeAreaSize();
  RedrawIf(osmet::RotateReset(view_, ui_));
}

void DrawingPanel::Clear(const PathRecord& currentRecord) {
  markPending_ = false;
  TakeAreaSize();
  DrawingScene scene = Scene();
  ClearDrawing(box_.PictureCanvas(), scene, currentRecord);
  Refresh();
}

void DrawingPanel::ChooseLineColour(std::int32_t tag) { lineColours_.ChooseLineColour(op_.Options(), tag); }

void DrawingPanel::Refresh() {
  // The mark is drawn only if it is pending and not already shown, so calling Refresh again does
  // not draw it twice.
  if (markPending_ && !mark_.Shown()) mark_.Draw(box_.PictureCanvas(), Background());
  markPending_ = false;
  box_.update();
}

void DrawingPanel::LineTo(const Vec3& view, bool withMark) {
  if (withMark) {
    // The mark is erased at its old place before the line is drawn. It is then left pending, so
    // Refresh draws it at the new pen position.
    mark_.Erase(box_.PictureCanvas(), Background());
    markPending_ = true;
  }
  Live().LineTo(view, false);
}

void DrawingPanel::EraseToolMark() {
  markPending_ = false;
  mark_.Erase(box_.PictureCanvas(), Background());
}

void DrawingPanel::Rewound(const PathRecord& start) {
  Canvas& canvas = box_.PictureCanvas();
  markPending_ = false;
  mark_.Erase(canvas, Background());
  const Vec3 g92Shift = state_ != nullptr ? state_->G92Shift : Vec3{};
  // The start record plus the G92 shift is turned into drawing coordinates and projected to
  // pixels; the pen moves there before the mark is drawn.
  const PixelPoint at = Projection(view_).PixelOf(DrawingCoordinates(view_, {start.X, start.Y, start.Z}, g92Shift));
  canvas.MoveTo(at.x, at.y);
  mark_.Draw(canvas, Background());
  Refresh();
}

bool DrawingPanel::SaveDrawingTo(const std::string& path, const std::string& programFolder) {
  Redraw();
  const OptionsBlock& options = op_.Options();
  const DxfSettings dxf{!view_.MillingMode(), MotionTolerances::FromOptions(options), DxfColours::FromOptions(options)};
  return SaveDrawingFile(path, {paths_, extents_, redrawOrigin_, dxfColourIndex_}, dxf, programFolder, ui_);
}

bool DrawingPanel::OpenDrawingFrom(const std::string& path) {
  // A failed open leads to no redraw.
  if (!OpenDrawingFile(path, paths_, extents_, ui_)) return false;
  Redraw();
  return true;
}

bool DrawingPanel::ReloadPlotFrom(const std::string& path) {
  if (!OpenPlotFile(path, paths_, extents_, ui_)) return false;
  Redraw();
  return true;
}

void DrawingPanel::WorkCoordinateShown() {
  const DrawingScene scene = Scene();
  // The run's marks are drawn straight onto the picture without a replay, then shown by Refresh.
  DrawMarksOfRun(box_.PictureCanvas(), view_, scene.Marks, op_.Options());
  Refresh();
}

void DrawingPanel::ToolCircleStored() {
  // The replay draws the circle around the point it belongs to.
  if (op_.Options().ShowDrill()) Redraw();
}

}  // namespace osmet
