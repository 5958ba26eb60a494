// Throughput of the macro calculator: expressions evaluated per second, for
// the kinds of expression NC programs hold.

#include <benchmark/benchmark.h>

#include <array>
#include <span>

#include "interp/calc.h"
#include "interp/persistent_store.h"
#include "options/option_defaults.h"

namespace {

using namespace osmet;

struct Calculator {
  // calc is declared last because it is built from references to the five members before it, and
  // members are initialised in declaration order.
  Calculator() : calc(state, fields, store, options, host) {
    // The three local slots and common variable 100 are set before any timing begins; each brace
    // triple is passed to the slot as it stands.
    state.CurrentLocals()[0] = {1.5L, false, true};
    state.CurrentLocals()[1] = {-20, false, false};
    state.CurrentLocals()[23] = {0.010L, false, false};
    store.SetCommonVariable(100, 360, false);
  }
  MachineState state;
  RunFields fields;
  PersistentStore store;
  OptionsBlock options = SettingsDefaultOptions();
  NullInterpreterHost host;
  TPCalc calc;
};

// One expression is evaluated per iteration, cycling by index modulo the list size. For four
// expressions, iterations 0 to 7 use indexes 0, 1, 2, 3, 0, 1, 2, 3.
void Evaluate(benchmark::State& bench, std::span<const char* const> expressions) {
  Calculator calculator;
  std::size_t i = 0;
  for (auto _ : bench) {
    // The second argument, 0, is passed unchanged on every call. DoNotOptimize keeps the unused
    // result from being optimised away.
    benchmark::DoNotOptimize(calculator.calc.Evaluate(expressions[i++ % expressions.size()], 0));
  }
  // One item is counted per iteration, so the reported rate is expressions per second.
  bench.SetItemsProcessed(bench.iterations());
}

// Variable references and constants, as the lexer hands them over per word.
constexpr std::array<const char*, 4> kWords = {"#1", "-#2", "1", "#100"};

// Typical macro arithmetic.
constexpr std::array<const char*, 4> kArithmetic = {"[#1+2*#2]", "[#100/360*#1-0.5]", "[[#1+1]*[#2-1]]",
                                                    "[#1 MOD 3+1]"};

// Conditions and functions.
constexpr std::array<const char*, 4> kMixed = {"[#1 EQ #0]", "[[#1 GT 0] AND [#2 LT 0]]", "[#1*COS[30]+SQRT[ABS[#2]]]",
                                               "ATAN[#1]/[#2]+ROUND[ADP[#24]]"};

void BM_EvaluateWords(benchmark::State& bench) { Evaluate(bench, kWords); }
void BM_EvaluateArithmetic(benchmark::State& bench) { Evaluate(bench, kArithmetic); }
void BM_EvaluateConditionsAndFunctions(benchmark::State& bench) { Evaluate(bench, kMixed); }

// Each registration runs the shared Evaluate on its own list, so the three rates can be compared
// directly.
BENCHMARK(BM_EvaluateWords);
BENCHMARK(BM_EvaluateArithmetic);
BENCHMARK(BM_EvaluateConditionsAndFunctions);

}  // namespace
