/*
 * Parses a call's argument list, evaluates each argument and hands the call to a built-in
 * behaviour, a library or the host callbacks. CallRoutine steps past the name, ArgumentTexts cuts
 * the list into token ranges and EvaluateArguments evaluates them in the formal parameters' types.
 * The call then dispatches on the routine's origin, and CallHost picks a callback by whether the
 * routine is a function and by its result type.
 */
#include "script/routine_call.h"

#include <vector>

#include "script/builtin_routines.h"
#include "script/expression.h"
#include "script/library_call.h"
#include "script/script_error.h"

namespace osmet::script {
namespace {

// The argument texts after the "(" at the cursor: each runs to the next ","
// or ")" of parenthesis depth 0; the last must end at ")", the others at ",".
std::vector<Range> ArgumentTexts(const Routine& routine, Cursor& cursor) {
  // A routine that has parameters must be followed by "(".
  if (!cursor.Accept(Word::LeftParen)) Fail(MsgId::ScriptSyntaxError, cursor.Text());
  std::vector<Range> texts;
  texts.reserve(routine.parameters.size());
  for (std::size_t i = 0; i < routine.parameters.size(); ++i) {
    const std::uint32_t start = cursor.Position();
    int depth = 0;
    // Nested parentheses count, so in f(g(1, 2), 3) the first text is g(1, 2): the comma inside
    // g's list has depth 1 and does not end it.
    while (!cursor.AtEnd()) {
      const Word word = cursor.PeekWord();
      if (depth == 0 && (word == Word::Comma || word == Word::RightParen)) break;
      if (word == Word::LeftParen) ++depth;
      if (word == Word::RightParen) --depth;
      cursor.Advance();
    }
    // A comma right after "(" gives an empty range; EvaluateAs decides what that means.
    texts.push_back({start, cursor.Position()});
    const Word separator = i + 1 < routine.parameters.size() ? Word::Comma : Word::RightParen;
    // Running out of tokens before the separator fails here with the empty text of the End token.
    if (!cursor.Accept(separator)) Fail(MsgId::ScriptSyntaxError, cursor.Text());
  }
  return texts;
}

ScriptArguments EvaluateArguments(ScriptRun& run, const Routine& routine, const std::vector<Range>& texts) {
  ScriptArguments arguments;
  arguments.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Parameter& parameter = routine.parameters[i];
    // Each value is paired with its parameter's name and converted to the parameter's type, in
    // declaration order.
    arguments.push_back({parameter.name, EvaluateAs(run, parameter.type, texts[i])});
  }
  return arguments;
}

// The host's routine through the callback of its kind; a callback left
// empty is skipped and the result stays 0, 0.0 or ''.
ScriptValue CallHost(ScriptRun& run, const Routine& routine, const ScriptArguments& arguments) {
  const ScriptCallbacks& callbacks = run.Callbacks();
  std::int32_t errCd = 0;
  ScriptValue result;
  result.type = routine.resultType;
  // Procedures go to ProcParam whatever their result type; for functions, Real and String have
  // their own callbacks and every other result type goes to IntFuncParam.
  if (!routine.function) {
    if (callbacks.ProcParam) callbacks.ProcParam(routine.upperName, routine.index, arguments, errCd);
  } else if (routine.resultType == ScriptType::Real) {
    if (callbacks.RealFuncParam) {
      callbacks.RealFuncParam(routine.upperName, routine.index, arguments, errCd, result.real);
    }
  } else if (routine.resultType == ScriptType::String) {
    if (callbacks.StrFuncParam) callbacks.StrFuncParam(routine.upperName, routine.index, arguments, errCd, result.text);
  } else if (callbacks.IntFuncParam) {
    callbacks.IntFuncParam(routine.upperName, routine.index, arguments, errCd, result.integer);
  }
  // The error code is checked only after the callback has returned, and its partial result is
  // discarded when the run fails.
  if (errCd != 0) run.FailHost(errCd);
  return result;
}

}  // namespace

ScriptValue CallRoutine(ScriptRun& run, const Routine& routine, Cursor& cursor) {
  const std::uint32_t nameAt = cursor.Position();
  // Held for the whole call, so it spans argument evaluation and the routine itself, and it names
  // the routine's position.
  const ScriptRun::Nesting nesting(run, nameAt);
  cursor.Advance();
  ScriptArguments arguments;
  // A routine without parameters takes no list, so a "(" after its bare name is left for the
  // caller to parse.
  if (!routine.parameters.empty()) arguments = EvaluateArguments(run, routine, ArgumentTexts(routine, cursor));

  switch (routine.origin) {
    case NameOrigin::BuiltIn: {
      if (!routine.behaviour) {
        // The message is chosen by function or procedure and points at the name, not at the
        // arguments.
        run.FailAt(routine.function ? MsgId::ScriptUndeclaredBuiltinFunction : MsgId::ScriptUndeclaredBuiltinProcedure,
                   nameAt);
      }
      BuiltinCall call{run, arguments};
      return routine.behaviour(call);
    }
    case NameOrigin::Library:
      return CallLibraryRoutine(run, routine, arguments);
    // Any origin other than BuiltIn and Library goes to the host.
    default:
      return CallHost(run, routine, arguments);
  }
}

}  // namespace osmet::script
