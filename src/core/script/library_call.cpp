/*
 * Calls routines from dynamic libraries through a single function-pointer shape.
 * RegisterRoutineRoutine turns the script's argument letters into a Routine whose parameters are
 * named Arg1, Arg2 and so on. CallLibraryRoutine later loads that routine's file, finds its entry
 * and copies each argument into an ArgumentStore through Marshal. It then calls the entry with all
 * 32 words and converts the returned word or floating value by the routine's result type. The
 * store owns every value whose address is passed, so it lives until the call returns.
 */
#include "script/library_call.h"

#include <array>
#include <cstring>
#include <utility>

#include "base/cp932.h"
#include "script/builtin_routines.h"
#include "script/script_error.h"

#if !(defined(__x86_64__) || defined(__aarch64__))
#error "library routines are called with integer-class arguments only; check the calling convention of this platform"
#endif

namespace osmet::script {
namespace {

using ArgumentWord = std::uint64_t;
using Words = std::array<ArgumentWord, kMaxLibraryArguments>;

// The comma expression repeats ArgumentWord once per index, which gives a pointer to a function
// taking kMaxLibraryArguments 64-bit parameters.
template <typename Result, std::size_t... I>
Result CallWithWords(void* entry, const Words& words, std::index_sequence<I...>) {
  using Shape = Result (*)(decltype(I, ArgumentWord{})...);
  return reinterpret_cast<Shape>(entry)(words[I]...);
}

template <typename Result>
Result CallEntry(void* entry, const Words& words) {
  return CallWithWords<Result>(entry, words, std::make_index_sequence<kMaxLibraryArguments>());
}

// Letters are matched case-insensitively; any letter other than R, S or L, including I, maps to
// Integer.
ScriptType TypeOfLetter(char letter) {
  switch (letter) {
    case 'R':
    case 'r':
      return ScriptType::Real;
    case 'S':
    case 's':
      return ScriptType::String;
    case 'L':
    case 'l':
      return ScriptType::Pointer;
    default:
      return ScriptType::Integer;
  }
}

// What the arguments point to while the routine runs.
struct ArgumentStore {
  std::array<double, kMaxLibraryArguments> reals{};
  std::array<std::int64_t, kMaxLibraryArguments> pointers{};
  std::array<std::string, kMaxLibraryArguments> texts;
  // Zero-initialised, so the words past a routine's own arguments are passed as 0.
  Words words{};
};

// arguments.size() must not exceed kMaxLibraryArguments, the size of every array here. Each word
// holds either the value itself or the address of its copy in the store.
void Marshal(const ScriptArguments& arguments, ArgumentStore& store) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const ScriptValue& value = arguments[i].value;
    switch (value.type) {
      case ScriptType::Real:
        store.reals[i] = value.real;
        store.words[i] = reinterpret_cast<ArgumentWord>(&store.reals[i]);
        break;
      case ScriptType::String:
        store.texts[i] = value.text;
        store.words[i] = reinterpret_cast<ArgumentWord>(store.texts[i].c_str());
        break;
      case ScriptType::Pointer:
        store.pointers[i] = value.integer;
        store.words[i] = reinterpret_cast<ArgumentWord>(&store.pointers[i]);
        break;
      default:
        // An integer word keeps only the low 32 bits, sign-extended to 64: 0x100000005 becomes 5,
        // and -1 stays all ones.
        store.words[i] = static_cast<ArgumentWord>(static_cast<std::int64_t>(static_cast<std::int32_t>(value.integer)));
        break;
    }
  }
}

}  // namespace

ScriptValue CallLibraryRoutine(ScriptRun& run, const Routine& routine, const ScriptArguments& arguments) {
  // The library is loaded again for each call and released when this handle goes out of scope at
  // return.
  const std::unique_ptr<ScriptLibrary> library = run.Platform().LoadLibrary(cp932::ToUtf8(routine.libraryFile));
  if (!library) Fail(MsgId::ScriptLibraryNotLoaded, routine.libraryFile);
  void* entry = library->Find(routine.name);
  if (!entry) Fail(MsgId::ScriptLibraryRoutineMissing, routine.name);

  ArgumentStore store;
  Marshal(arguments, store);
  if (!routine.function) {
    // For a procedure the returned word is ignored and an empty ScriptValue results.
    CallEntry<ArgumentWord>(entry, store.words);
    return {};
  }
  switch (routine.resultType) {
    case ScriptType::Real:
      return ScriptValue::OfReal(CallEntry<double>(entry, store.words));
    case ScriptType::Pointer: {
      ScriptValue result =
          ScriptValue::OfInteger(static_cast<std::int64_t>(CallEntry<ArgumentWord>(entry, store.words)));
      result.type = ScriptType::Pointer;
      return result;
    }
    case ScriptType::String: {
      const auto* text = reinterpret_cast<const char*>(CallEntry<ArgumentWord>(entry, store.words));
      // The text is copied into a std::string while library is still held; a null pointer gives an
      // empty text.
      return ScriptValue::OfString(text ? std::string(text) : std::string());
    }
    default: {
      // Only the low 32 bits count, zero-extended, so a routine returning -1 gives 4294967295.
      const auto result = static_cast<std::uint32_t>(CallEntry<ArgumentWord>(entry, store.words));
      return ScriptValue::OfInteger(static_cast<std::int64_t>(result));
    }
  }
}

// RegisterRoutine(D, A, G, R): -1 when registered, 0 when a routine of that
// name exists. More than 32 argument letters, or no name, give "定義エラーです".
ScriptValue RegisterRoutineRoutine(BuiltinCall& call) {
  const std::string& letters = call.Text(2);
  const std::string& result = call.Text(3);
  // Text(0) is the file, Text(1) the routine name, Text(2) the argument letters and Text(3) the
  // result letter.
  if (letters.size() > kMaxLibraryArguments || call.Text(1).empty()) Fail(MsgId::ScriptDeclarationError);

  Routine routine;
  routine.name = call.Text(1);
  routine.origin = NameOrigin::Library;
  routine.libraryFile = call.Text(0);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // The letters "IS" give Arg1 of Integer type and Arg2 of String type.
    routine.parameters.push_back({"Arg" + std::to_string(i + 1), TypeOfLetter(letters[i])});
  }
  routine.function = !result.empty();
  // Only the first result letter counts, so "Rx" declares a Real function.
  if (routine.function) routine.resultType = TypeOfLetter(result.front());
  // AddRoutine refuses a name already held by any procedure or function, built-in ones included.
  return ScriptValue::OfInteger(call.run.Tables().AddRoutine(std::move(routine)) ? kTrue : kFalse);
}

}  // namespace osmet::script
