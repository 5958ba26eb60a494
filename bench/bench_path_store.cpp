// Throughput of the path store: records appended per second and records
// read back per second, with the peak resident memory of the process before
// and after, which stays flat because the store keeps at most 8,191 records
// in memory and the rest in its scratch file.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sim/path_store.h"

namespace {

// Peak resident memory of the process in kilobytes.
double MaxRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

// A scratch folder for the store file, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "osmet-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File() const { return path_ + "/Tmp0001.$$$"; }

 private:
  std::string path_;
};

osmet::PathRecord Move(std::int64_t n) {
  osmet::PathRecord record;
  record.Kind = static_cast<std::int32_t>(n & 1);
  record.Plane = 17;
  record.X = static_cast<osmet::Real>(n % 1000);
  record.Y = static_cast<osmet::Real>(n % 777) * 0.5L;
  record.Z = -1;
  record.Colour = 0x0000FF;
  return record;
}

void BM_PathStoreAppend(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  ScratchFolder folder;
  const double rssBefore = MaxRssKb();
  for (auto _ : state) {
    osmet::PathStore store(folder.File());
    for (std::int64_t n = 0; n < count; ++n) store.Append(Move(n));
    store.Flush();
    benchmark::DoNotOptimize(store.Count());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * count * static_cast<std::int64_t>(osmet::kPathRecordSize));
  state.counters["maxrss_before_kb"] = rssBefore;
  state.counters["maxrss_after_kb"] = MaxRssKb();
}
BENCHMARK(BM_PathStoreAppend)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_PathStoreReadBack(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  ScratchFolder folder;
  osmet::PathStore store(folder.File());
  for (std::int64_t n = 0; n < count; ++n) store.Append(Move(n));
  const double rssBefore = MaxRssKb();
  for (auto _ : state) {
    osmet::PathStoreReader reader(store);
    osmet::PathRecord record;
    std::int64_t read = 0;
    while (reader.Next(record)) ++read;
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["maxrss_before_kb"] = rssBefore;
  state.counters["maxrss_after_kb"] = MaxRssKb();
}
BENCHMARK(BM_PathStoreReadBack)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
