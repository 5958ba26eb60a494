#pragma once
// The drawing of the window: the workbench's drawing state (path store,
// view, extents, line colours, redraw origin) over the picture of the
// drawing area, with the tool mark. It is the live drawing of a run
// (MotionDrawing) and does what the drawing commands ask: redraw, change the
// view, fit, zoom, clear, choose a line colour. The interaction of the mouse
// lives in DrawingInput; the rules in the core.

#include <cstdint>
#include <functional>
#include <string>

#include "base/ui.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/osmet_op.h"
#include "run/run_controller.h"
#include "sim/colours_line.h"
#include "sim/drawing_state.h"
#include "sim/motion_drawing.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/redraw.h"
#include "sim/render_live.h"
#include "sim/tool_mark.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

class DrawingBox;

class DrawingPanel final : public MotionDrawing {
 public:
  DrawingPanel(DrawingBox& box, const TOsmetOp& op, Ui& ui, DrawingState& state);

  // Run control's fields (the view sets the milling mode in them), and what
  // the marks are drawn from: its machine state and the offset tables.
  void AttachRun(RunFields& fields, const MachineState& state, const PersistentStore& offsets);
  // Called after every redraw (the interaction puts its keyboard cursor back).
  void SetAfterRedraw(std::function<void()> afterRedraw) { afterRedraw_ = std::move(afterRedraw); }

  ViewState& View() { return view_; }
  const ViewState& View() const { return view_; }
  const PathStore& Paths() const { return paths_; }
  const DrawingExtents& Extents() const { return extents_; }
  std::int32_t LineColourIndex() const { return lineColours_.LineColourIndex; }
  // The tool is drawn (after a Rewind or a redraw): there is a drawing to save.
  bool ToolMarkShown() const { return mark_.Shown(); }

  // ---- Commands
  // Rebuilds the picture from the path store at the drawing area's size. A
  // replay warning is shown afterwards, from the event loop.
  void Redraw();
  // The menu items of "座標視点(&V)" and the view buttons.
  void ShowView(ViewKind view);
  void Fit();
  void ZoomUp();
  void ZoomDown();
  void RotateReset();
  // "消去(&C)": the drawing goes; a redraw starts at `currentRecord`.
  void Clear(const PathRecord& currentRecord);
  // "切削(1)" .. "切削(6)".
  void ChooseLineColour(std::int32_t tag);
  // "描画最適化(&Z)".
  void SetDrawTuned(bool on) { drawTuned_ = on; }
  // Shows what was drawn on the picture since the last call.
  void Refresh();

  // ---- What run control shows
  // Rewind placed the tool at `start`: the mark goes there.
  void Rewound(const PathRecord& start);
  // A tool circle was stored in the path store.
  void ToolCircleStored();
  // "描画ﾃﾞｰﾀの保存": redraws (which moves the buffered records into the
  // store file), then writes a plot file or a DXF file by the extension.
  // True when a file was written. IoError when writing fails.
  bool SaveDrawingTo(const std::string& path, const std::string& programFolder);
  // "描画ﾃﾞｰﾀを開く" (any drawing file) and "描画ﾃﾞｰﾀ再読込" (a plot file):
  // the drawing is replaced and redrawn, or left as it was with a message.
  bool OpenDrawingFrom(const std::string& path);
  bool ReloadPlotFrom(const std::string& path);

  // The run showed its first work coordinate system: the stock outline, the
  // mesh and the work origin are drawn now.
  void WorkCoordinateShown();

  // ---- MotionDrawing
  Real Scale() const override { return view_.Scale; }
  Vec3 ViewCentre() const override { return view_.ViewCentre; }
  void TakeInExtents(const Vec3& machine) override { extents_.UpdateExtents(machine); }
  void SetLinePen(Colour colour, MoveLineStyle style) override { Live().SetLinePen(colour, style); }
  // The tool mark follows the pen, but is drawn only when the picture is
  // shown (Refresh): a continuous run draws thousands of lines between two
  // paints, and erasing and drawing the mark at each would cost more.
  void LineTo(const Vec3& view, bool withMark) override;
  void EraseToolMark() override;

 private:
  Colour Background() const { return op_.Options().Color_BackGround(); }
  LiveDrawing Live();
  DrawingScene Scene();
  void TakeAreaSize();
  void RedrawIf(bool changed);

  DrawingBox& box_;
  const TOsmetOp& op_;
  Ui& ui_;
  PathStore& paths_;
  ViewState& view_;
  DrawingExtents& extents_;
  LineColourState& lineColours_;
  PathRecord& redrawOrigin_;
  ToolMark mark_;
  int dxfColourIndex_ = 0;  // kept between saves
  bool drawTuned_ = false;
  bool markPending_ = false;  // the mark belongs at the pen and is not drawn yet
  std::function<void()> afterRedraw_;

  RunFields* fields_ = nullptr;
  const MachineState* state_ = nullptr;
  const PersistentStore* offsets_ = nullptr;
};

}  // namespace osmet
