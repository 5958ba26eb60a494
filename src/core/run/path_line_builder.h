#pragma once
// The parts of BuildPathLine (path_line.h): which blocks write no line and
// the shown words (path_line.cpp); the axes, arc words, feed and cycle words
// of a block with motion (path_line_motion.cpp).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/path_line.h"

namespace osmet {

// G28, G29, G30.
constexpr bool IsReferenceReturn(std::int32_t code) { return code == 28 || code == 29 || code == 30; }

class PathLineBuilder {
 public:
  explicit PathLineBuilder(const PathLineInput& input);

  // The block is one whose line a resolution replaces.
  bool Suppressed() const;
  // Step A: the shown words into the main part and the M part.
  void AddShownWords();
  // Steps B to E, for a block with motion.
  void AddMotionWords();
  // Main part + M part.
  std::string Line() const { return main_ + mPart_; }

 private:
  // ---- path_line.cpp
  std::optional<std::string> MotionCodeWord(std::int32_t code);
  std::optional<std::string> DistanceCodeWord(std::int32_t code);
  std::optional<std::string> GWordText(std::string_view word);
  std::string WordInMotionBlock(std::string_view word) const;
  std::string WordInStillBlock(std::string_view word) const;
  bool Shows(std::int32_t gCode) const;

  // ---- path_line_motion.cpp
  void AddDistanceCodeIfNone();
  void AddAxes();
  std::optional<std::string> AxisWord(std::size_t axis) const;
  bool CycleDepthAxis(std::size_t axis) const;
  std::string OutputAxisWord(std::size_t axis, Real machine) const;
  bool CoordinateRelatedBlock() const;
  Real ProgrammedToMachine(std::size_t axis, Real value) const;
  Real AbsoluteOutput(std::size_t axis, Real machine) const;
  Real IncrementalReference(std::size_t axis) const;
  void AddArcWords();
  void AddFeed();
  void AddCycleWords();

  // ---- shared helpers (path_line.cpp)
  std::int32_t Code(std::size_t index) const;
  std::int32_t PreCode(std::size_t index) const;
  bool Present(char letter) const;
  bool CycleModal() const;
  // G90 in milling, or the lathe view: axis words are absolute.
  bool AbsoluteProgram() const;
  std::int32_t StpMode() const;
  // Letter + value in the output's number form: thousandths without a point
  // with StpDec, else up to Decimals decimals.
  std::string ValueWord(char letter, Real value) const;
  // A feed or count written without a point when it is whole and asked so.
  std::string WholeWhenAsked(Real value, bool withoutPoint) const;

  const PathLineInput& in_;
  const bool milling_;
  const std::int32_t oneShot_;
  std::vector<std::int32_t> shownGCodes_;
  std::string main_;
  std::string mPart_;
};

}  // namespace osmet
