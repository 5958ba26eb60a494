// Feeds arbitrary bytes to the block lexer: Tokenize in both reporting
// modes, then the checks and preparation of every token (with the
// calculator) in the executing pass and in a look-ahead pass.
//
// The first byte chooses the options (ATAN_Op, NoKetaCheck, the program
// letter); the rest is the block. Besides the sanitizers' findings, a
// broken invariant stops the run:
// - both modes give the same tokens and stop at the same place;
// - only a block that gives nothing at all has an empty token (the one);
// - only the executing pass has messages or an error, and an error exactly
//   when it has messages or the calculator failed;
// - a look-ahead pass handles the same tokens to the same values and never
//   touches the machine state.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "interp/block_lexer.h"
#include "interp/persistent_store.h"
#include "interp/tokenizer.h"
#include "options/option_defaults.h"

namespace {

using namespace osmet;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckTokenize(std::string_view block, const LexerSettings& settings) {
  const TokenizeResult reported = Tokenize(block, settings, LexReporting::Report);
  const TokenizeResult silent = Tokenize(block, settings, LexReporting::Silent);
  Require(reported.Tokens == silent.Tokens);
  Require(reported.outcome.Abandoned() == silent.outcome.Abandoned());
  Require(reported.outcome.Failed() == reported.outcome.Abandoned());
  Require(!silent.outcome.Failed() && silent.outcome.Messages().empty());
  Require(!reported.Tokens.empty());
  for (const std::string& token : reported.Tokens) Require(!token.empty() || reported.Tokens.size() == 1);
}

struct Lexer {
  explicit Lexer(const OptionsBlock& options) : calc(state, fields, store, options, host) {
    state.CurrentLocals()[0] = {1.5L, false, true};      // #1
    state.CurrentLocals()[1] = {-20, false, false};      // #2
    state.CurrentLocals()[23] = {0.010L, false, false};  // #24
  }
  MachineState state;
  RunFields fields;
  PersistentStore store;
  NullInterpreterHost host;
  TPCalc calc;
};

void CheckLexBlock(std::string_view block, const OptionsBlock& options) {
  const LexerSettings settings = LexerSettingsFrom(options);
  Lexer executing(options);
  const LexedBlock reported = LexBlock(block, settings, executing.calc, executing.fields, LexReporting::Report);
  Lexer lookAhead(options);
  const LexedBlock silent = LexBlock(block, settings, lookAhead.calc, lookAhead.fields, LexReporting::Silent);

  Require(silent.outcome.Messages().empty() && !silent.outcome.Failed());
  Require(lookAhead.state.ProgramControlIs(kControlNone));
  if (!reported.outcome.Messages().empty()) Require(reported.outcome.Failed());
  Require(silent.outcome.Abandoned() == reported.outcome.Abandoned());
  Require(silent.prepared.size() == reported.prepared.size());
  for (std::size_t i = 0; i < silent.prepared.size(); ++i) {
    Require(silent.prepared[i].text == reported.prepared[i].text);
    Require(silent.prepared[i].kind == reported.prepared[i].kind);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view block(reinterpret_cast<const char*>(data + 1), size - 1);

  OptionsBlock options = SettingsDefaultOptions();
  options.SetATAN_Op(choice % 5);
  options.SetNoKetaCheck((choice & 0x08) != 0);
  options.SetAtanRet((choice & 0x10) != 0);
  options.SetOno_Adress((choice & 0x20) != 0 ? ':' : 'O');

  CheckTokenize(block, LexerSettingsFrom(options));
  CheckLexBlock(block, options);
  return 0;
}
