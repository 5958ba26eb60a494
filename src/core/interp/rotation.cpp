// G68 coordinate rotation of a block's target and arc-centre vector.
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "base/numbers.h"
#include "interp/block_executor.h"

namespace osmet {
namespace {

// The two axes of a plane in their angular order, the normal axis and the
// arc-centre letters of the two axes.
struct PlaneAxes {
  std::size_t first;
  std::size_t second;
  std::size_t normal;
  char firstCentre;
  char secondCentre;
  Real angleSign;  // G18 turns the other way
};

PlaneAxes AxesOf(std::int32_t plane) {
  switch (plane) {
    case 18:
      return {2, 0, 1, 'K', 'I', -1};
    case 19:
      return {1, 2, 0, 'J', 'K', 1};
    default:
      return {0, 1, 2, 'I', 'J', 1};
  }
}

struct Turned {
  Real first;
  Real second;
};

}  // namespace

// Turns the plane's two axis words about the work offset plus RotationCenter by RotationAngle
// degrees, rounding to Decimals. The arc-centre words turn by the same angle about the origin,
// since they are relative vectors.
void BlockExecutor::RotateTarget() {
  const std::int32_t plane = state_.ModalRecord.Code(kPlaneGroup).value_or(17);
  const PlaneAxes axes = AxesOf(plane);
  const Vec3 centre = state_.WorkOffset + state_.RotationCenter;
  // Converts degrees to radians with the plane's sign: 90 gives pi/2 in G17 and G19, and -pi/2 in
  // G18.
  const Real turn = axes.angleSign * fields_.RotationAngle * std::numbers::pi_v<Real> / 180;
  const auto turnVector = [&](Real first, Real second) {
    const Real radius = std::hypot(first, second);
    // In polar form, a point 10 along the first axis turned 90 degrees has radius 10 and angle 90
    // degrees, giving about (0, 10).
    const Real angle = PointAngle(first, second) + turn;
    return Turned{radius * std::cos(angle), radius * std::sin(angle)};
  };

  LetterArray<Real>& words = state_.MotionWords;
  const std::size_t firstWord = Letter('X') + axes.first;
  const std::size_t secondWord = Letter('X') + axes.second;
  const Real first = words[firstWord] - centre[axes.first];
  const Real second = words[secondWord] - centre[axes.second];
  // A target on the centre stays as written, and its arc-centre words are then left unturned as
  // well.
  if (std::hypot(first, second) < Tolerance()) return;
  const Turned target = turnVector(first, second);
  words[firstWord] = RoundToDecimals(fields_.Decimals, centre[axes.first] + target.first);
  words[secondWord] = RoundToDecimals(fields_.Decimals, centre[axes.second] + target.second);
  // Outside the plane G68 was given in, the normal axis word takes the current machine position.
  if (plane != fields_.RotationPlane) words[Letter('X') + axes.normal] = state_.CurPosMachine[axes.normal];

  const std::size_t firstCentre = static_cast<std::size_t>(axes.firstCentre - 'A');
  const std::size_t secondCentre = static_cast<std::size_t>(axes.secondCentre - 'A');
  if (state_.LetterVacant[firstCentre] && state_.LetterVacant[secondCentre]) return;
  const Turned arc = turnVector(state_.LetterValues[firstCentre], state_.LetterValues[secondCentre]);
  words[firstCentre] = RoundToDecimals(fields_.Decimals, arc.first);
  words[secondCentre] = RoundToDecimals(fields_.Decimals, arc.second);
}

}  // namespace osmet
