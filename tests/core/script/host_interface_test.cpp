// The host's side of the interpreter: declared routines reach their
// callbacks, objects are read and written through theirs, registrations
// survive runs, an abort ends a run quietly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "script/script_numbers.h"
#include "script_harness.h"

namespace osmet::test {
namespace {

using script::ObjectAccess;
using script::ScriptArguments;
using script::ScriptType;

// One recorded callback invocation; the defaulted == lets the whole list of calls be compared in
// one EXPECT_EQ.
struct HostCall {
  std::string name;
  std::int32_t index;
  std::vector<std::string> arguments;  // "Name:type=value"
  bool operator==(const HostCall&) const = default;
};

// Renders an argument as "Name:type=value". Reals go through the script's own FloatToStr, so 1/4
// appears as "0.25". Every type other than Real and String falls into the integer branch.
std::string Describe(const script::ScriptArgument& argument) {
  const script::ScriptValue& value = argument.value;
  switch (value.type) {
    case ScriptType::Real:
      return argument.name + ":real=" + script::FloatToStr(value.real);
    case ScriptType::String:
      return argument.name + ":string=" + value.text;
    default:
      return argument.name + ":integer=" + script::IntegerToText(value.integer);
  }
}

std::vector<std::string> Describe(const ScriptArguments& arguments) {
  std::vector<std::string> described;
  for (const auto& argument : arguments) described.push_back(Describe(argument));
  return described;
}

// The declared result type picks the callback: Integer → IntFuncParam, Real → RealFuncParam,
// String → StrFuncParam. The name arrives upper-cased whatever the script wrote (getcount →
// GETCOUNT). The index comes from the declaration ($20 → 32, none → 0). Arguments are evaluated
// before the call (1 + 1 → 2, 1 / 4 → 0.25, 'x' + 'y' → "xy"), and the result feeds the
// expression: 41 + 1 prints 42.
TEST(HostInterfaceTest, HostRoutinesGetTheUpperCaseNameTheIndexAndTypedArguments) {
  ScriptHarness harness;
  std::vector<HostCall> calls;
  auto& callbacks = harness.pascal.Callbacks();
  callbacks.IntFuncParam = [&](const std::string& name, std::int32_t index, const ScriptArguments& arguments,
                               std::int32_t&, std::int64_t& result) {
    calls.push_back({name, index, Describe(arguments)});
    result = 41;
  };
  callbacks.RealFuncParam = [&](const std::string& name, std::int32_t index, const ScriptArguments& arguments,
                                std::int32_t&, double& result) {
    calls.push_back({name, index, Describe(arguments)});
    result = 2.5;
  };
  callbacks.StrFuncParam = [&](const std::string& name, std::int32_t index, const ScriptArguments& arguments,
                               std::int32_t&, std::string& result) {
    calls.push_back({name, index, Describe(arguments)});
    result = "made";
  };
  // The harness applies these declarations when Run starts.
  harness.declarations = {"function GetCount(A: Integer; B: Real; C: String): Integer; Index $20;",
                          "function GetSize: Real; Index 3;", "function GetName(N: Integer): String;"};
  const ScriptOutcome outcome =
      harness.Run("PrintI(getcount(1 + 1, 1 / 4, 'x' + 'y') + 1); PrintR(GetSize); Print(GETNAME(7))");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"42", "2.5", "made"}));
  EXPECT_EQ(calls, (std::vector<HostCall>{{"GETCOUNT", 32, {"A:integer=2", "B:real=0.25", "C:string=xy"}},
                                          {"GETSIZE", 3, {}},
                                          {"GETNAME", 0, {"N:integer=7"}}}));
}

// Beep goes to the harness's own ProcParam and does nothing visible. The function callbacks are
// left unset, so each call is skipped and its result stays at the zero of its type: 0, 0 and "".
TEST(HostInterfaceTest, CallbacksLeftEmptyAreSkipped) {
  ScriptHarness harness;
  harness.declarations = {"procedure Beep;", "function Count: Integer;", "function Size: Real;",
                          "function Name: String;"};
  const ScriptOutcome outcome = harness.Run("Beep; PrintI(Count); PrintR(Size); Print('[' + Name + ']')");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"0", "0", "[]"}));
}

// The procedure callback ends the run by setting errCd to a non-zero value. ErrorProc is then
// asked for the text, which becomes the outcome's error. Fail(0) leaves errCd at 0, so the run
// goes on and ErrorProc is asked only for 17.
TEST(HostInterfaceTest, ANonZeroErrCdEndsTheRunWithTheErrorProcText) {
  ScriptHarness harness;
  std::vector<std::int32_t> asked;
  auto& callbacks = harness.pascal.Callbacks();
  // The harness's ProcParam is kept and called for every other name, because PrintI reaches the
  // host through the same callback.
  const auto printing = callbacks.ProcParam;
  callbacks.ProcParam = [&](const std::string& name, std::int32_t index, const ScriptArguments& arguments,
                            std::int32_t& errCd) {
    if (name == "FAIL") {
      // The Code argument is read by position; at(0) throws if the call carries none.
      errCd = static_cast<std::int32_t>(arguments.at(0).value.integer);
      return;
    }
    printing(name, index, arguments, errCd);
  };
  callbacks.ErrorProc = [&](std::int32_t code, std::string& message) {
    asked.push_back(code);
    message = "host says " + std::to_string(code);
  };
  harness.declarations = {"procedure Fail(Code: Integer);"};
  const ScriptOutcome outcome = harness.Run("PrintI(1); Fail(0); PrintI(2); Fail(17); PrintI(3)");
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(outcome.error, "host says 17");
  EXPECT_EQ(asked, std::vector<std::int32_t>{17});
  EXPECT_FALSE(harness.pascal.IsRunning());
}

// Reading Feed calls IntObjParam with Get and the stored 100; the value the callback writes
// replaces it, so Feed + 1 prints 251. An assignment stores the value first and then calls Set
// once, which is why the event shows "stored 7". Reading Title back calls Get with the text just
// assigned.
TEST(HostInterfaceTest, ObjectsAreReadThroughTheHostAndSetOnceAfterStoring) {
  ScriptHarness harness;
  script::TPoorPascal& pascal = harness.pascal;
  pascal.RegisterInteger("Feed", false, true, 5, 100);
  pascal.RegisterReal("Scale", false, true, 6, 1.5);
  pascal.RegisterString("Title", false, true, 7, "old");
  std::vector<std::string> events;
  auto& callbacks = pascal.Callbacks();
  callbacks.IntObjParam = [&](const std::string& name, std::int32_t index, ObjectAccess access, std::int32_t&,
                              std::int64_t& value) {
    // Variables is keyed by the upper-cased name, hence "FEED" for the registered "Feed".
    const auto stored = pascal.Variables().at("FEED").value.integer;
    events.push_back(name + " " + std::to_string(index) + (access == ObjectAccess::Get ? " get " : " set ") +
                     std::to_string(value) + " stored " + std::to_string(stored));
    if (access == ObjectAccess::Get) value = 250;
  };
  callbacks.RealObjParam = [&](const std::string& name, std::int32_t, ObjectAccess access, std::int32_t& errCd,
                               double& value) {
    events.push_back(name + (access == ObjectAccess::Get ? " get" : " set ") +
                     (access == ObjectAccess::Set ? script::FloatToStr(value) : ""));
    errCd = 9;  // not examined when setting
  };
  callbacks.StrObjParam = [&](const std::string& name, std::int32_t, ObjectAccess access, std::int32_t&,
                              std::string& value) {
    events.push_back(name + (access == ObjectAccess::Get ? " get " : " set ") + value);
  };
  const ScriptOutcome outcome = harness.Run("PrintI(Feed + 1); Feed := 7; Scale := 2; Title := 'new'; Print(Title)");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"251", "new"}));
  EXPECT_EQ(events, (std::vector<std::string>{"Feed 5 get 100 stored 100", "Feed 5 set 7 stored 7", "Scale set 2",
                                              "Title set new", "Title get new"}));
  // The callbacks never write back on Set, so the stored value remains the script's 7.
  EXPECT_EQ(pascal.Variables().at("FEED").value.integer, 7);

  // A failing read ends the run with the host's message.
  callbacks.ErrorProc = [](std::int32_t code, std::string& message) { message = "code " + std::to_string(code); };
  // Registrations and callbacks stay in place for this second Run on the same harness; Get now
  // returns errCd 9, and ErrorProc's text becomes the error.
  EXPECT_EQ(harness.Run("PrintR(Scale)").error, "code 9");
}

// After the first run the script's own x is still listed in Variables. The second run finds Limit
// still 3 and Label still holding the 'b' assigned before, but x and the cleared declaration of
// Once are gone.
TEST(HostInterfaceTest, RegistrationsSurviveRunsWhileScriptVariablesAndDeclarationsDoNot) {
  ScriptHarness harness;
  harness.pascal.RegisterInteger("Limit", true, false, 0, 3);
  harness.pascal.RegisterString("Label", false, false, 0, "a");
  harness.declarations = {"procedure Once;"};
  // Once's call goes to the harness's ProcParam, which accepts it.
  EXPECT_FALSE(harness.Run("var x: Integer; begin x := Limit; Label := 'b'; Once end").error);
  EXPECT_EQ(harness.pascal.Variables().count("X"), 1U);

  harness.declarations.clear();
  const ScriptOutcome second = harness.Run("PrintI(Limit); Print(Label); Once");
  EXPECT_EQ(second.printed, (std::vector<std::string>{"3", "b"}));
  // "3" and "b" are printed before the error, so the statements before Once have already run when
  // the unknown name is reached.
  EXPECT_EQ(second.error, ScriptMessage(MsgId::ScriptSyntaxError, "Once"));
  EXPECT_EQ(harness.pascal.Variables().count("X"), 0U);
  EXPECT_EQ(harness.Run("x := 1").error, ScriptMessage(MsgId::ScriptSyntaxError, "x"));
  // Limit was registered with true as its first flag, and assigning it is refused with
  // ScriptReadOnlyAssignment.
  EXPECT_EQ(harness.Run("Limit := 1").error, ScriptMessage(MsgId::ScriptReadOnlyAssignment, "Limit"));
}

// A host variable registered as "x" is found in either source form and stored under "X".
TEST(HostInterfaceTest, AProgramBlockAndABareStatementBothAssignAHostVariable) {
  for (const std::string source : {"begin x := 1; end.", "x := 1;"}) {
    ScriptHarness harness;
    harness.pascal.RegisterInteger("x", false, false, 0, 0);
    EXPECT_FALSE(harness.Run(source).error) << source;
    EXPECT_EQ(harness.pascal.Variables().at("X").value.integer, 1) << source;
  }
}

// Names compare without case, so "speed" clashes with the registered "Speed", and "TRUE" with the
// built-in constant. The error names the spelling being registered.
TEST(HostInterfaceTest, RegisteringANameTwiceIsRefused) {
  ScriptHarness harness;
  harness.pascal.RegisterInteger("Speed", false, false, 0, 1);
  for (const std::string name : {"speed", "TRUE"}) {
    try {
      harness.pascal.RegisterReal(name, false, false, 0, 2.0);
      ADD_FAILURE() << name;
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.Text()), ScriptMessage(MsgId::ScriptDuplicateVariable, name));
    }
  }
}

// Pause calls PauseProc with IsPaused already true, then loops through the platform's message
// processing while the sleep counter grows. Once it reaches 3, the first Abort returns the
// ScriptAborted text and later calls in the same pause return nullopt, so aborts stays 1. The run
// ends aborted without an error, PrintI(2) never runs, and both flags are cleared.
TEST(HostInterfaceTest, APauseEndsAtAnAbortAndTheRunEndsWithoutAnError) {
  ScriptHarness harness;
  bool pauseTold = false;
  harness.pascal.Callbacks().PauseProc = [&] {
    pauseTold = true;
    EXPECT_TRUE(harness.pascal.IsPaused());
  };
  std::optional<std::string> abortMessage;
  int aborts = 0;
  harness.platform.onProcessMessages = [&](int) {
    if (harness.platform.sleeps < 3) return;
    // Asked again while the abort is on the way, it has nothing more to say.
    if (const auto message = harness.pascal.Abort()) {
      abortMessage = message;
      ++aborts;
    }
  };
  const ScriptOutcome outcome = harness.Run("PrintI(1); Pause; PrintI(2)");
  EXPECT_TRUE(pauseTold);
  EXPECT_EQ(outcome.printed, std::vector<std::string>{"1"});
  EXPECT_FALSE(outcome.error);
  EXPECT_TRUE(outcome.aborted);
  EXPECT_EQ(abortMessage, MessageText(MsgId::ScriptAborted));
  EXPECT_EQ(aborts, 1);
  EXPECT_FALSE(harness.pascal.IsRunning());
  EXPECT_FALSE(harness.pascal.IsPaused());
  EXPECT_EQ(harness.pascal.Abort(), std::nullopt);  // nothing runs any more
}

// Resume called from inside the message loop ends the pause, and the script continues with the
// next statement.
TEST(HostInterfaceTest, AResumeLetsAPausedScriptGoOn) {
  ScriptHarness harness;
  harness.platform.onProcessMessages = [&](int) {
    if (harness.pascal.IsPaused()) harness.pascal.Resume();
  };
  const ScriptOutcome outcome = harness.Run("Pause; PrintI(2)");
  EXPECT_EQ(outcome.printed, std::vector<std::string>{"2"});
  EXPECT_FALSE(outcome.aborted);
}

// Each source loops forever through a different construct: an explicit ProcessMessages, empty
// bodies, a for over the whole int32 range, and a while whose condition is an integer. An Abort at
// the 1000th message check must stop the run within 10 more checks (fewer than 1010 in total).
TEST(HostInterfaceTest, AnAbortStopsEndlessLoopsAtTheirNextCheck) {
  for (const std::string source : {"while True do ProcessMessages", "repeat until False",
                                   "var i: Integer; begin for i := 1 to 2147483647 do begin end end",
                                   "while True do begin end", "while 1 do if 0 then PrintI(1)"}) {
    ScriptHarness harness;
    harness.platform.onProcessMessages = [&](int count) {
      if (count == 1000) harness.pascal.Abort();
    };
    const ScriptOutcome outcome = harness.Run(source);
    EXPECT_TRUE(outcome.aborted) << source;
    EXPECT_FALSE(outcome.error) << source;
    EXPECT_LT(harness.platform.messagesProcessed, 1010) << source;
  }
}

// The script itself never calls ProcessMessages, so runningDuring can only become true if the run
// processes messages on its own. exit then ends the run with no error and without setting the
// aborted flag.
TEST(HostInterfaceTest, ExitAndRunEndsClearTheRunningFlag) {
  ScriptHarness harness;
  bool runningDuring = false;
  harness.platform.onProcessMessages = [&](int) { runningDuring = harness.pascal.IsRunning(); };
  EXPECT_FALSE(harness.Run("PrintI(1); exit; PrintI(2)").error);
  EXPECT_TRUE(runningDuring);
  EXPECT_FALSE(harness.pascal.IsRunning());
  EXPECT_FALSE(harness.pascal.IsAborted());
}

}  // namespace
}  // namespace osmet::test
