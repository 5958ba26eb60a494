// The built-in routines over texts. Positions count bytes from 1; Start,
// Index and Count are clamped to the text, so no call reads outside it.
// Case folding and searching go by characters (a trail byte that looks like a
// letter is never folded or matched).

#include <algorithm>

#include "base/sjis.h"
#include "script/builtin_routines.h"
#include "script/script_numbers.h"

namespace osmet::script {
namespace {

constexpr bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

// A 1-based position clamped to 1..size+1, as a 0-based offset.
std::size_t ClampedOffset(std::int64_t position, std::size_t size) {
  if (position < 1) return 0;
  return static_cast<std::size_t>(std::min<std::int64_t>(position - 1, static_cast<std::int64_t>(size)));
}

// Count clamped to 0..bytes left after offset.
std::size_t ClampedCount(std::int64_t count, std::size_t offset, std::size_t size) {
  if (count <= 0) return 0;
  return static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(size - offset)));
}

}  // namespace

std::int64_t CompareScriptText(std::string_view left, std::string_view right) {
  const auto sign = [](int order) -> std::int64_t { return order < 0 ? -1 : order > 0 ? 1 : 0; };
  if (const int folded = sjis::LowerAscii(left).compare(sjis::LowerAscii(right)); folded != 0) return sign(folded);
  // Equal but for the case of letters: at the first difference the lower-case
  // letter comes first, which is the reverse of byte order.
  return -sign(std::string_view(left).compare(right));
}

ScriptValue CopyRoutine(BuiltinCall& call) {
  const std::string& text = call.Text(0);
  const std::size_t offset = ClampedOffset(call.Integer(1), text.size());
  return ScriptValue::OfString(text.substr(offset, ClampedCount(call.Integer(2), offset, text.size())));
}

ScriptValue DeleteRoutine(BuiltinCall& call) {
  std::string text = call.Text(0);
  const std::size_t offset = ClampedOffset(call.Integer(1), text.size());
  text.erase(offset, ClampedCount(call.Integer(2), offset, text.size()));
  return ScriptValue::OfString(std::move(text));
}

ScriptValue InsertRoutine(BuiltinCall& call) {
  std::string text = call.Text(1);
  text.insert(ClampedOffset(call.Integer(2), text.size()), call.Text(0));
  return ScriptValue::OfString(std::move(text));
}

ScriptValue IntToStrRoutine(BuiltinCall& call) { return ScriptValue::OfString(IntegerToText(call.Integer(0))); }

ScriptValue LowerCaseRoutine(BuiltinCall& call) { return ScriptValue::OfString(sjis::LowerAscii(call.Text(0))); }

ScriptValue UpperCaseRoutine(BuiltinCall& call) { return ScriptValue::OfString(sjis::UpperAscii(call.Text(0))); }

ScriptValue TrimRoutine(BuiltinCall& call) {
  return ScriptValue::OfString(std::string(TrimEnd(TrimStart(call.Text(0)))));
}

ScriptValue TrimLeftRoutine(BuiltinCall& call) { return ScriptValue::OfString(std::string(TrimStart(call.Text(0)))); }

ScriptValue TrimRightRoutine(BuiltinCall& call) { return ScriptValue::OfString(std::string(TrimEnd(call.Text(0)))); }

ScriptValue FloatToStrRoutine(BuiltinCall& call) { return ScriptValue::OfString(FloatToStr(call.Real(0))); }

ScriptValue CompareStrRoutine(BuiltinCall& call) {
  return ScriptValue::OfInteger(CompareScriptText(call.Text(0), call.Text(1)));
}

ScriptValue LengthRoutine(BuiltinCall& call) {
  return ScriptValue::OfInteger(static_cast<std::int64_t>(call.Text(0).size()));
}

ScriptValue PosRoutine(BuiltinCall& call) {
  const std::string& needle = call.Text(0);
  if (needle.empty()) return ScriptValue::OfInteger(0);
  const std::size_t found = sjis::Find(call.Text(1), needle);
  return ScriptValue::OfInteger(found == sjis::npos ? 0 : static_cast<std::int64_t>(found) + 1);
}

ScriptValue StrToIntRoutine(BuiltinCall& call) {
  return ScriptValue::OfInteger(ReadIntegerText(call.Text(0)).value_or(0));
}

ScriptValue IsDefineRoutine(BuiltinCall& call) {
  const std::string wanted = sjis::UpperAscii(call.Text(0));
  const auto& defines = call.run.Defines();
  const bool defined = std::any_of(defines.begin(), defines.end(),
                                   [&wanted](const std::string& line) { return sjis::UpperAscii(line) == wanted; });
  return ScriptValue::OfInteger(defined ? kTrue : kFalse);
}

ScriptValue StrToFloatRoutine(BuiltinCall& call) {
  return ScriptValue::OfReal(ReadRealText(call.Text(0)).value_or(0.0));
}

}  // namespace osmet::script
