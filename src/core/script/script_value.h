#pragma once
// The values of the script language: 64-bit integers, doubles and byte
// strings (Shift-JIS text). Truth values are integers: -1 true, 0 false.

#include <cstdint>
#include <string>

namespace osmet::script {

// Parameter and result type codes, in the order of their numbers.
enum class ScriptType : std::uint8_t {
  Integer = 0,
  Real = 1,
  String = 2,
  Pointer = 3,  // a 64-bit integer passed by address; library routines only
};

inline constexpr std::int64_t kTrue = -1;
inline constexpr std::int64_t kFalse = 0;

// A value of one of the types; only the member of its type is meaningful.
struct ScriptValue {
  ScriptType type = ScriptType::Integer;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;

  static ScriptValue OfInteger(std::int64_t value) { return {ScriptType::Integer, value, 0, {}}; }
  static ScriptValue OfReal(double value) { return {ScriptType::Real, 0, value, {}}; }
  static ScriptValue OfString(std::string value) { return {ScriptType::String, 0, 0, std::move(value)}; }
};

// One actual argument of a routine call: the formal parameter's name and
// type with the evaluated value.
struct ScriptArgument {
  std::string name;
  ScriptValue value;
};

}  // namespace osmet::script
