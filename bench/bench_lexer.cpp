// Throughput of the block lexer on typical blocks: blocks tokenized per
// second, blocks lexed whole (checks, expressions, word values) per second,
// and words read per second.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "base/cp932.h"
#include "interp/block_lexer.h"
#include "interp/persistent_store.h"
#include "interp/tokenizer.h"
#include "interp/word_reader.h"
#include "options/option_defaults.h"

namespace {

using namespace osmet;

const std::array<std::string, 3>& Blocks() {
  // This function-local static is built on the first call, so the FromUtf8 conversion runs once,
  // before any timed loop. The third block therefore reaches the lexer as CP932 bytes.
  static const std::array<std::string, 3> blocks = {
      "G01 X123.456 Y-78.9 F1500",
      "IF[#1LT10]THEN#2=#2+[#3*SIN[30]]/2",
      cp932::FromUtf8("(T1 φ10 エンドミル 外周 荒加工)"),
  };
  return blocks;
}

void BM_Tokenize(benchmark::State& state) {
  // DenseRange(0, 2) gives range(0) the values 0, 1 and 2, and each value picks one of the three
  // blocks.
  const std::string& block = Blocks()[static_cast<std::size_t>(state.range(0))];
  // The settings are derived once, outside the loop, so only Tokenize is timed.
  const LexerSettings settings = LexerSettingsFrom(SettingsDefaultOptions());
  for (auto _ : state) {
    TokenizeResult result = Tokenize(block, settings, LexReporting::Report);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("blocks");
}
BENCHMARK(BM_Tokenize)->ArgName("block")->DenseRange(0, 2);

void BM_LexBlock(benchmark::State& state) {
  const std::string& block = Blocks()[static_cast<std::size_t>(state.range(0))];
  const OptionsBlock options = SettingsDefaultOptions();
  const LexerSettings settings = LexerSettingsFrom(options);
  MachineState machine;
  // Locals 0, 1 and 2 get the values 1, 2 and 3 before lexing starts.
  for (std::size_t i = 0; i < 3; ++i) machine.CurrentLocals()[i] = {static_cast<Real>(i + 1), false, true};
  RunFields fields;
  PersistentStore store;
  NullInterpreterHost host;
  // The calculator holds references to machine, fields, store, options and host. These are
  // declared before it, so they outlive it.
  TPCalc calc(machine, fields, store, options, host);
  for (auto _ : state) {
    // LexBlock is handed the same fields object the calculator was built with.
    LexedBlock lexed = LexBlock(block, settings, calc, fields, LexReporting::Report);
    benchmark::DoNotOptimize(lexed);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("blocks");
}
BENCHMARK(BM_LexBlock)->ArgName("block")->DenseRange(0, 2);

void BM_ReadWord(benchmark::State& state) {
  constexpr std::array<std::string_view, 4> kWords = {"G01", "X123.456", "Y-78.9", "F1500"};
  for (auto _ : state) {
    for (const std::string_view word : kWords) {
      // Each iteration reads four words, and each ReadWord call is given an empty second argument.
      WordValue value = ReadWord(word, {});
      benchmark::DoNotOptimize(value);
    }
  }
  // Four words are read per iteration, so the item count is iterations × 4.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWords.size()));
  state.SetLabel("words");
}
BENCHMARK(BM_ReadWord);

}  // namespace
