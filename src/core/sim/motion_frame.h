#pragma once
// The coordinate frames of motion geometry: the axes of an arc plane, and
// view coordinates (machine - ViewCentre - G92Shift, X halved in the lathe
// view because a lathe program gives X as a diameter). Drawing coordinates
// are view coordinates times the scale.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/real.h"
#include "interp/machine_state.h"

namespace osmet {

// Axis indexes of Vec3.
inline constexpr std::size_t kAxisX = 0;
inline constexpr std::size_t kAxisY = 1;
inline constexpr std::size_t kAxisZ = 2;

// The in-plane axes and the normal axis of an arc plane. G02 turns clockwise
// when the plane is seen with the first axis to the right and the second
// upward: G17 (X, Y, Z), G18 (Z, X, Y), G19 (Y, Z, X).
struct PlaneFrame {
  std::size_t First;
  std::size_t Second;
  std::size_t Normal;
};

// The frame of plane 17, 18 or 19; nullopt for any other value.
std::optional<PlaneFrame> FrameOfPlane(std::int32_t plane);

// Where view coordinates start: the view centre and the G92 shift, and
// whether X is halved (lathe view).
struct ViewOrigin {
  Vec3 ViewCentre;
  Vec3 G92Shift;
  bool Lathe = false;
};

Vec3 ToViewCoordinates(const Vec3& machine, const ViewOrigin& origin);
Vec3 ToMachineCoordinates(const Vec3& view, const ViewOrigin& origin);

}  // namespace osmet
