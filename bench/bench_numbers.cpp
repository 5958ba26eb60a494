// Throughput of the NC number reader and writer: numbers per second.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "base/numbers.h"

namespace {

// Words as they follow an address letter in NC blocks.
constexpr std::array<const char*, 8> kWords = {"100.", "-12.5", "0.001", "  3", "-.25", "123456.789", "7", "42.0X"};

constexpr std::array<osmet::Real, 8> kValues = {100.0L, -12.5L, 0.001L, 3.0L, -0.25L, 123456.789L, 7.0L, 2.675L};

void BM_ParseLeadingNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(osmet::ParseLeadingNumber(kWords[i++ % kWords.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseLeadingNumber);

void BM_NumberTextMinus3(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = osmet::NumberText(-3, kValues[i++ % kValues.size()]);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberTextMinus3);

}  // namespace
