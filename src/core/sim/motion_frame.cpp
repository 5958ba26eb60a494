/*
 * Maps plane codes 17, 18 and 19 to their axis frames and converts between machine and view
 * coordinates; the two conversions undo each other by applying the origin shifts and the lathe X
 * factor in mirror order.
 */
#include "sim/motion_frame.h"

namespace osmet {

std::optional<PlaneFrame> FrameOfPlane(std::int32_t plane) {
  switch (plane) {
    case 17:
      return PlaneFrame{kAxisX, kAxisY, kAxisZ};
    case 18:
      return PlaneFrame{kAxisZ, kAxisX, kAxisY};
    case 19:
      return PlaneFrame{kAxisY, kAxisZ, kAxisX};
    default:
      return std::nullopt;
  }
}

Vec3 ToViewCoordinates(const Vec3& machine, const ViewOrigin& origin) {
  Vec3 view = machine - origin.ViewCentre - origin.G92Shift;
  // X is halved after the shifts, so machine X 50 with centre X 10 and no shift gives view X 20;
  // ToMachineCoordinates doubles 20 to 40 and adds 10 back.
  if (origin.Lathe) view.x /= 2;
  return view;
}

Vec3 ToMachineCoordinates(const Vec3& view, const ViewOrigin& origin) {
  Vec3 machine = view;
  if (origin.Lathe) machine.x *= 2;
  return machine + origin.ViewCentre + origin.G92Shift;
}

}  // namespace osmet
