// Throughput of the text layer on document-sized inputs: the file search
// (whole-number rule, text not present, so the whole file is read), the
// CP932 <-> UTF-8 codec and splitting a large text into lines.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "base/cp932.h"
#include "base/fstring.h"
#include "base/kstrings.h"

namespace {

// 64 shifted left by 20 gives 64 × 1,048,576 = 67,108,864 bytes.
constexpr std::size_t kDocumentBytes = std::size_t{64} << 20;

// An NC program with Shift-JIS comments, about `size` bytes, CR LF lines.
std::string GenerateProgram(std::size_t size) {
  const std::string lines[] = {
      "N10 G01 X123.456 Y-78.9 F1500\r\n",
      "(\x83\x41\x83\x8B\x83\x7E \x89\xC1\x8D\x48 \x82\xA0\x82\xA2)\r\n",  // アルミ 加工 あい
      "G02 X10.5 Y20.25 I5. J0\r\n",
      "#100=#101+1.5 (\xB6\xB3\xDD\xC0)\r\n",  // ｶｳﾝﾀ
      "M98 P0012 L3\r\n",
  };
  std::string program;
  // Whole lines are appended until the target is reached, so the text ends at most one line, under
  // 32 bytes, past `size`. The extra 64 bytes reserved cover that, so the string never
  // reallocates.
  program.reserve(size + 64);
  for (std::size_t i = 0; program.size() < size; ++i) program += lines[i % std::size(lines)];
  return program;
}

const std::string& Program() {
  // The text is generated once per process, on the first call, and shared by every benchmark in
  // this file.
  static const std::string program = GenerateProgram(kDocumentBytes);
  return program;
}

// The program written to a temporary file, removed at exit.
class ProgramFile {
 public:
  ProgramFile() {
    path_ = (std::filesystem::temp_directory_path() / "osmet-bench-XXXXXX").string();
    // mkstemp rewrites the XXXXXX in path_ in place and creates the file. The descriptor is closed
    // at once because the contents are written by path.
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) std::abort();
    ::close(fd);
    osmet::TFString::ReplaceRange(path_, 0, 0, Program());
  }
  // The static instance in Path is destroyed at process exit, which removes the file.
  ~ProgramFile() { std::filesystem::remove(path_); }
  ProgramFile(const ProgramFile&) = delete;
  ProgramFile& operator=(const ProgramFile&) = delete;

  static const std::string& Path() {
    static const ProgramFile file;
    return file.path_;
  }

 private:
  std::string path_;
};

void BM_FindForwardWholeFile(benchmark::State& state) {
  const std::string& path = ProgramFile::Path();
  // Argument 0 runs the case-insensitive search and argument 1 the case-sensitive one.
  const bool caseSensitive = state.range(0) != 0;
  for (auto _ : state) {
    // position is declared inside the loop, so every search starts again from offset 0.
    std::int64_t position = 0;
    // The generated lines never contain O9999, so no search ever ends early.
    const bool found = osmet::TFString::FindForward(path, position, false, true, caseSensitive, "O9999");
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Program().size()));
}
BENCHMARK(BM_FindForwardWholeFile)->Arg(0)->Arg(1)->ArgName("caseSensitive")->Unit(benchmark::kMillisecond);

void BM_ToUtf8(benchmark::State& state) {
  const std::string& program = Program();
  for (auto _ : state) benchmark::DoNotOptimize(osmet::cp932::ToUtf8(program));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(program.size()));
}
BENCHMARK(BM_ToUtf8)->Unit(benchmark::kMillisecond);

void BM_FromUtf8(benchmark::State& state) {
  // The UTF-8 text is built once, outside timing, so only FromUtf8 is measured. Bytes are counted
  // on the UTF-8 size, which differs from the CP932 size.
  static const std::string utf8 = osmet::cp932::ToUtf8(Program());
  for (auto _ : state) benchmark::DoNotOptimize(osmet::cp932::FromUtf8(utf8));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(BM_FromUtf8)->Unit(benchmark::kMillisecond);

void BM_SetText(benchmark::State& state) {
  const std::string& program = Program();
  for (auto _ : state) {
    // A fresh TKStrings is made each iteration, so every SetText starts from an empty list.
    osmet::TKStrings lines;
    lines.SetText(program);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(program.size()));
}
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond);

}  // namespace
