#pragma once
// The modal record: one-shot G code, the modal G groups and the last value of
// each address word, 43 reals indexed 0..42. Codes are stored as reals holding
// whole numbers and compared after rounding.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/numbers.h"
#include "base/real.h"

namespace osmet {

inline constexpr std::size_t kModalRecordSize = 43;
// Indexes below this hold G codes (the one-shot code and the groups).
inline constexpr std::size_t kModalGroupCount = 22;

// The record's values, read and written like an array of reals. Each G-code
// slot also keeps its code as an integer, set whenever the slot is written,
// so that the interpreter's many code tests per block compare integers
// instead of rounding a real each time. The code is the value rounded half to
// even (RoundToInt32); a value that rounds outside 32 bits has no code.
class ModalValues {
 public:
  // One slot of a record, written and read like a Real.
  class Slot {
   public:
    constexpr Slot(ModalValues& owner, std::size_t index) : owner_(owner), index_(index) {}
    constexpr operator Real() const { return owner_.values_[index_]; }
    template <std::integral Whole>
    constexpr Slot& operator=(Whole value) {
      owner_.SetWhole(index_, value);
      return *this;
    }
    template <std::floating_point Number>
    Slot& operator=(Number value) {
      owner_.Set(index_, static_cast<Real>(value));
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<Real>(other); }

   private:
    ModalValues& owner_;
    std::size_t index_;
  };

  constexpr Slot operator[](std::size_t index) { return Slot(*this, index); }
  constexpr Real operator[](std::size_t index) const { return values_[index]; }
  Real at(std::size_t index) const { return values_.at(index); }
  static constexpr std::size_t size() { return kModalRecordSize; }
  void fill(Real value) {
    for (std::size_t index = 0; index < kModalRecordSize; ++index) Set(index, value);
  }

  // The code a slot holds: the value rounded half to even, nullopt when that
  // is outside 32 bits (or not a number).
  std::optional<std::int32_t> Code(std::size_t index) const {
    if (index >= kModalGroupCount) return RoundToInt32(values_[index]);
    if (codes_[index] == kNoCode) return std::nullopt;
    return static_cast<std::int32_t>(codes_[index]);
  }
  bool CodeIs(std::size_t index, std::int32_t code) const {
    return index < kModalGroupCount ? codes_[index] == code : RoundToInt32(values_[index]) == code;
  }

  // The codes follow from the values.
  friend bool operator==(const ModalValues& a, const ModalValues& b) { return a.values_ == b.values_; }

 private:
  // Outside the range of a 32-bit code.
  static constexpr std::int64_t kNoCode = INT64_MIN;

  void Set(std::size_t index, Real value) {
    values_[index] = value;
    if (index < kModalGroupCount) {
      const std::optional<std::int32_t> code = RoundToInt32(value);
      codes_[index] = code ? *code : kNoCode;
    }
  }
  template <std::integral Whole>
  constexpr void SetWhole(std::size_t index, Whole value) {
    values_[index] = static_cast<Real>(value);
    if (index >= kModalGroupCount) return;
    if (std::in_range<std::int32_t>(value)) {
      codes_[index] = static_cast<std::int64_t>(value);
    } else {
      Set(index, values_[index]);
    }
  }

  std::array<Real, kModalRecordSize> values_{};
  std::array<std::int64_t, kModalGroupCount> codes_{};
};

// Indexes of the modal record.
inline constexpr std::size_t kOneShotG = 0;            // non-modal G of the block, -1 = none
inline constexpr std::size_t kMotionGroup = 1;         // 0, 1, 2, 3 (lathe also 90, 92, 94)
inline constexpr std::size_t kPlaneGroup = 2;          // 17, 18, 19
inline constexpr std::size_t kDistanceGroup = 3;       // 90, 91
inline constexpr std::size_t kGroup04 = 4;             // 22, never changed by a block
inline constexpr std::size_t kFeedModeGroup = 5;       // 94, 95 (lathe 98, 99)
inline constexpr std::size_t kUnitsGroup = 6;          // 20, 21
inline constexpr std::size_t kCutterCompGroup = 7;     // 40, 41, 42
inline constexpr std::size_t kLengthCompGroup = 8;     // 43, 44, 49
inline constexpr std::size_t kCycleGroup = 9;          // 73 .. 89, 80 = none
inline constexpr std::size_t kReturnLevelGroup = 10;   // 98, 99
inline constexpr std::size_t kGroup11 = 11;            // lathe 68, 69
inline constexpr std::size_t kMacroModalGroup = 12;    // 66, 67
inline constexpr std::size_t kSurfaceSpeedGroup = 13;  // 96, 97
inline constexpr std::size_t kWorkCoordGroup = 14;     // 54 .. 59
inline constexpr std::size_t kCuttingModeGroup = 15;   // 61 .. 64
inline constexpr std::size_t kRotationGroup = 16;      // 68, 69
// Indexes 17..21 are groups without an assignment; 42 holds nothing.

// Address words: index = kWordA + (letter - 'A'); only some letters are kept.
inline constexpr std::size_t kWordA = 22;
inline constexpr std::size_t kWordB = 23;
inline constexpr std::size_t kWordC = 24;
inline constexpr std::size_t kWordD = 28;
inline constexpr std::size_t kWordE = 29;
inline constexpr std::size_t kWordF = 30;
inline constexpr std::size_t kWordH = 32;
inline constexpr std::size_t kWordM = 34;
inline constexpr std::size_t kWordN = 35;
inline constexpr std::size_t kWordO = 36;  // number of the program being executed
inline constexpr std::size_t kWordS = 40;
inline constexpr std::size_t kWordT = 41;  // tool word, truncated to an integer

// The values Rewind stores, milling or lathe.
const ModalValues& ModalResetValues(bool milling);

}  // namespace osmet
