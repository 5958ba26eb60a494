/*
 * Plans, records and draws one G02/G03 block. ArcMove checks the block in a fixed order: cutter
 * compensation first, then the command value limit, then whether arc words were seen. It then
 * builds an ArcRequest in view coordinates and passes it to ComputeArc. The used centre words are
 * cleared whatever the outcome. A drawn arc puts its start into the extents, becomes the current
 * record, follows surface speed at its mid X, adds its helical length and time to the totals, is
 * stored, and is then drawn vertex by vertex.
 */
#include "sim/arc_move.h"

#include <array>
#include <vector>

#include "interp/letters.h"
#include "interp/modal_record.h"
#include "sim/arc_geometry.h"

namespace osmet {
namespace {

constexpr std::array kCentreLetters{Letter('I'), Letter('J'), Letter('K')};

// The block's arc words: R and the centre offsets I, J, K (X, Y, Z).
struct ArcWords {
  Real R = 0;
  Vec3 Offsets;
};

// The words come from MotionWords, not WordTable, although ClearUsedWords later clears both.
ArcWords ReadArcWords(const MachineState& state) {
  const auto& words = state.MotionWords;
  return {words[Letter('R')], {words[Letter('I')], words[Letter('J')], words[Letter('K')]}};
}

// Every component of the end and of the offsets is checked, and then R; any one over the limit
// refuses the whole block.
bool WithinLimit(const Vec3& end, const ArcWords& words) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (!WithinCommandValueLimit(end[axis]) || !WithinCommandValueLimit(words.Offsets[axis])) return false;
  }
  return WithinCommandValueLimit(words.R);
}

// The block's words of the centre form used are cleared, so that they do
// not carry over to a later block.
void ClearUsedWords(MachineState& state, ArcCentreForm form) {
  // Both tables are cleared so that neither carries the words into a later block. Only the letters
  // of the form used are reset: a radius block leaves I, J and K untouched, and a centre block
  // leaves R.
  for (auto* table : {&state.WordTable, &state.MotionWords}) {
    if (form == ArcCentreForm::Radius) {
      (*table)[Letter('R')] = 0;
    } else {
      for (const std::size_t letter : kCentreLetters) (*table)[letter] = 0;
    }
  }
}

// The end stored is the target as given, before view conversion, while the offsets come from the
// view geometry's centre minus start.
PathRecord ArcRecord(std::int32_t kind, std::int32_t plane, const Vec3& end, const ArcGeometry& arc, Colour colour) {
  PathRecord record;
  record.Kind = kind;
  record.Plane = plane;
  record.X = end.x;
  record.Y = end.y;
  record.Z = end.z;
  const Vec3 offsets = arc.CentreOffsets();
  record.I = offsets.x;
  record.J = offsets.y;
  record.K = offsets.z;
  record.HelixSlope = arc.HelixSlope;
  record.Colour = colour;
  return record;
}

// Each vertex is put into the extents after conversion back out of view coordinates; only the
// final vertex, the exact end point, is passed as last.
void DrawArc(MoveContext& context, const ArcGeometry& arc, const ViewOrigin& origin) {
  MotionDrawing& drawing = context.Drawing;
  drawing.SetLinePen(context.CuttingColour, MoveLineStyle::Solid);
  drawing.EraseToolMark();
  std::vector<Vec3> vertices;
  AppendArcVertices(arc, drawing.Scale(), vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const bool last = i + 1 == vertices.size();
    drawing.TakeInExtents(ToMachineCoordinates(vertices[i], origin));
    drawing.LineTo(vertices[i], last);
  }
}

}  // namespace

MoveResult ArcMove(MoveContext& context) {
  MachineState& state = context.State;
  // Refused before any word is read, so nothing is cleared or recorded.
  if (context.Fields.CompCommanded) return MoveResult::Refused(MsgId::ArcWithCutterCompensation);
  const Vec3 start = MoveStart(state);
  const Vec3 end = MoveTarget(state);
  const ArcWords words = ReadArcWords(state);
  if (!WithinLimit(end, words)) return MoveResult::Refused(MsgId::CommandValueOver);
  if (!context.Fields.ArcWordsSeen) return MoveResult::Refused(MsgId::ArcRadiusDataMissing);

  // Without a modal motion code the arc counts as clockwise. Without a plane code it gets plane 0,
  // which ArcMessageKind reports as an error rather than a warning.
  const std::int32_t kind = ModalCode(state, kMotionGroup).value_or(path_kind::kArcCw);
  const std::int32_t plane = ModalCode(state, kPlaneGroup).value_or(0);
  const ViewOrigin origin = MoveViewOrigin(context);
  ArcRequest request;
  request.Plane = plane;
  request.Clockwise = kind == path_kind::kArcCw;
  request.Start = ToViewCoordinates(start, origin);
  request.End = ToViewCoordinates(end, origin);
  // Only a nonzero R selects the radius form; R exactly 0 falls back to the centre words, even
  // when I, J and K are all zero.
  request.Form = words.R != 0 ? ArcCentreForm::Radius : ArcCentreForm::CentreWords;
  request.R = words.R;
  request.Offsets = words.Offsets;
  request.Helical = context.Settings.Helical;
  const ArcResult result = ComputeArc(request, context.Settings.Tolerances);
  // Cleared before the status is checked, so a refused or empty arc also uses up its words.
  ClearUsedWords(state, request.Form);
  if (result.Status == ArcStatus::Refused) return MoveResult::Refused(result.Message, ArcMessageKind(result.Message));
  // A radius that rounds to zero succeeds with no record, no totals and no drawing.
  if (result.Status == ArcStatus::Nothing) return MoveResult::Success();
  const ArcGeometry& arc = result.Geometry;

  context.Drawing.TakeInExtents(start);
  const PathRecord record = ArcRecord(kind, plane, end, arc, context.CuttingColour);
  context.CurrentRecord = record;

  // Surface speed is first set at the mid X (start 40, end 20 gives 30), then again at the end X
  // after drawing.
  FollowSurfaceSpeed(context, (start.x + end.x) / 2);
  // The helical length is used, so the helix fall counts in both distance and time.
  AddCutting(state.Totals, arc.HelicalLength, CuttingTime(arc.HelicalLength, MoveFeed(context)));
  AppendRecord(context.Store, record, context.Fields.MillingMode, context.Cycle);
  DrawArc(context, arc, origin);
  FollowSurfaceSpeed(context, end.x);
  return MoveResult::Success();
}

}  // namespace osmet
