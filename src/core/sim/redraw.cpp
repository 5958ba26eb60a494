/*
 * Builds the whole picture of the drawing area, or its printed copy, from the path store: the
 * background, the marks under the path, the replayed path, then the marks over it. Both drawers
 * return the replay outcome so that the caller can pass it to ReportReplayWarning afterwards.
 * ClearDrawing resets the store, the redraw origin, the tool mark and the extents together.
 */
#include "sim/redraw.h"

#include <algorithm>

#include "sim/arc_geometry.h"
#include "sim/redraw_replay.h"

namespace osmet {

namespace {

ReplaySettings ReplaySettingsOf(const DrawingScene& scene) {
  return {scene.Marks.G92Shift, scene.Options.Color_BackGround(), scene.Tolerances, scene.DrawTuned,
          scene.Options.ShowDrill()};
}

// Mesh and stock outline, drawn before the path.
void DrawMarksUnderPath(Canvas& canvas, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options) {
  if (options.ShowMesh()) DrawMesh(canvas, view, marks, options);
  // The stock outline is left out of the lathe view here, whatever ShowBox says.
  if (marks.StockDefined && view.View != ViewKind::Lathe && options.ShowBox()) {
    DrawStock(canvas, view, marks, options.Color_WorkBox());
  }
}

}  // namespace

void ReportReplayWarning(Ui& ui, const ReplayOutcome& outcome) {
  if (outcome.Warning)
    ui.ShowMessage(ArcMessageKind(*outcome.Warning), MessageText(*outcome.Warning), MessageButtons::Ok);
}

ReplayOutcome Redraw(Canvas& canvas, DrawingScene& scene) {
  const OptionsBlock& options = scene.Options;
  // The fill below wipes the old tool mark, so the mark is forgotten rather than erased.
  scene.Mark.Forget();
  canvas.Fill(options.Color_BackGround());
  DrawMarksUnderPath(canvas, scene.View, scene.Marks, options);
  const ReplayOutcome outcome =
      ReplayPath(canvas, scene.Store, scene.RedrawOrigin, scene.View, ReplaySettingsOf(scene));
  // The tool mark goes at the pen position the replay leaves, which is its last point drawn.
  if (outcome.Completed) scene.Mark.Draw(canvas, options.Color_BackGround());
  if (options.ShowAxis()) DrawAxes(canvas, scene.View, options.Color_Axis());
  if (options.ShowWorkPoint()) DrawWorkOrigin(canvas, scene.View, scene.Marks, options.Color_WorkPoint());
  return outcome;
}

Real PrintFactorFor(const ViewState& view, int width, int height) {
  if (view.AreaWidth <= 0 || view.AreaHeight <= 0 || height <= 0) return 1;
  const Real c = static_cast<Real>(width) / view.AreaWidth;
  // Example: an 800 x 600 area on a 1600 x 1000 canvas gives c = 2, e = 1.667 and a factor of 1600
  // x 1.667 / 1000 = 2.667.
  const Real e = static_cast<Real>(height) / view.AreaHeight;
  return width * std::min(c, e) / height;
}

ReplayOutcome RenderTo(Canvas& canvas, const DrawingScene& scene) {
  // The scene's view stays as it is; the picture is drawn in a copy.
  ViewState view = scene.View;
  const Real factor = PrintFactorFor(view, canvas.Width(), canvas.Height());
  view.Scale *= factor;
  view.AreaWidth = canvas.Width();
  view.AreaHeight = canvas.Height();
  MarkSetting marks = scene.Marks;
  // The work origin mark reads this factor to size its arms and letters on a picture.
  marks.PrintFactor = factor;
  DrawMarksUnderPath(canvas, view, marks, scene.Options);
  const ReplayOutcome outcome = ReplayPath(canvas, scene.Store, scene.RedrawOrigin, view, ReplaySettingsOf(scene));
  if (scene.Options.ShowWorkPoint()) DrawWorkOrigin(canvas, view, marks, scene.Options.Color_WorkPoint());
  return outcome;
}

void ClearDrawing(Canvas& canvas, DrawingScene& scene, const PathRecord& currentRecord) {
  canvas.Fill(scene.Options.Color_BackGround());
  if (scene.Options.ShowAxis()) DrawAxes(canvas, scene.View, scene.Options.Color_Axis());
  scene.Store.Clear();
  // A later Redraw replays only what is stored after this record.
  scene.RedrawOrigin = currentRecord;
  scene.Mark.Forget();
  scene.Extents.ClearPath();
}

}  // namespace osmet
