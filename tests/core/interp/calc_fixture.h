#pragma once
// A calculator over a fresh milling state, the settings-default options and a
// recording host, with helpers that give an outcome as one text: the result
// text, or the identifier of the message.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/cp932.h"
#include "base/messages.h"
#include "interp/calc.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/option_defaults.h"
#include "support/fake_interp_host.h"

namespace osmet::test {

class CalcFixture : public ::testing::Test {
 protected:
  CalcFixture() {
    options.SetATAN_Op(0);
    options.SetAtanRet(false);
    options.SetG10Type(0);
    options.SetMacroType(0);
  }

  // "7." or, on failure, the message identifier ("DivisionByZero").
  std::string Outcome(std::string_view expression, int mode = kCalcExecutingMode) {
    const EvalResult result = calc.Evaluate(expression, mode);
    return result ? result.text : std::string(MessageName(*result.error));
  }

  void SetLocal(std::int32_t number, Real value, bool hasPoint = true) {
    state.CurrentLocals()[static_cast<std::size_t>(number - 1)] = {value, false, hasPoint};
  }

  const LocalVariable& Local(std::int32_t number) const {
    return state.CurrentLocals()[static_cast<std::size_t>(number - 1)];
  }

  static std::string Sjis(std::string_view utf8) { return cp932::FromUtf8(utf8); }

  MachineState state;
  RunFields fields;
  PersistentStore store;
  OptionsBlock options = SettingsDefaultOptions();
  RecordingInterpreterHost host;
  TPCalc calc{state, fields, store, options, host};
};

}  // namespace osmet::test
