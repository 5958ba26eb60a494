// The NC document on large inputs: opening and indexing a generated 100 MB
// document of 1,000 programs (bytes per second), showing one program of it
// and writing one back (time per operation), and opening a 300 MB document
// once; the index alone as well. Every benchmark reports the process's peak resident memory
// (max_rss_MB), which stays small because the document is never held whole.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "doc/index_file.h"
#include "doc/nc_document.h"
#include "doc/scratch_files.h"
#include "doc/sequential_writer.h"
#include "options/osmet_op.h"

namespace {

namespace fs = std::filesystem;
using namespace osmet;

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

// A folder of its own for the documents, the scratch files and the program
// folder; removed at exit.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "osmet-bench-doc-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    fs::create_directories(path_ + "/scratch");
    fs::create_directories(path_ + "/home");
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  static const std::string& Path() {
    static const BenchFolder folder;
    return folder.path_;
  }

 private:
  std::string path_;
};

// `programs` programs of about `bytes` bytes together, in ascending order,
// with Shift-JIS comments; written line by line, never held whole.
std::string GenerateDocument(const std::string& name, std::int64_t bytes, int programs) {
  const std::string path = BenchFolder::Path() + "/" + name;
  if (fs::exists(path)) return path;
  const std::string lines[] = {
      "N10 G01 X123.456 Y-78.9 F1500\r\n",
      "(\x83\x41\x83\x8B\x83\x7E \x89\xC1\x8D\x48 \x82\xA0\x82\xA2)\r\n",  // アルミ 加工 あい
      "G02 X10.5 Y20.25 I5. J0\r\n",
      "#100=#101+1.5 (\xB6\xB3\xDD\xC0)\r\n",  // ｶｳﾝﾀ
      "M98 P0012 L3\r\n",
  };
  const std::int64_t perProgram = bytes / programs;
  SequentialWriter writer(path);
  writer.Write("%\r\n");
  for (int number = 1; number <= programs; ++number) {
    std::string firstLine = NewProgramEntry(ProgramDialect{}, number);
    firstLine += "(PROGRAM)\r\n";
    writer.Write(firstLine);
    const std::int64_t end = writer.Size() + perProgram;
    for (std::size_t i = 0; writer.Size() < end; ++i) writer.Write(lines[i % std::size(lines)]);
  }
  writer.Write("%\r\n");
  writer.Close();
  return path;
}

const std::string& Document100() {
  static const std::string path = GenerateDocument("doc100.nc", 100 * kMiB, 1000);
  return path;
}

class BenchEditor final : public EditorPort {
 public:
  std::size_t LineCount() const override { return lines_.size(); }
  std::string Line(std::size_t row) const override { return lines_.at(row); }
  void LoadLines(std::vector<std::string> lines) override { lines_ = std::move(lines); }
  void InsertLine(std::size_t row, std::string line) override {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), std::move(line));
  }
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override {
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(firstRow);
    lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    if (lines.empty()) lines.emplace_back();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstRow), lines.begin(), lines.end());
  }
  TextPosition Caret() const override { return selection_.end; }
  void SetCaret(TextPosition position) override { selection_ = {position, position}; }
  TextSelection Selection() const override { return selection_; }
  void SetSelection(TextSelection selection) override { selection_ = selection; }
  std::size_t TopRow() const override { return 0; }
  void SetTopRow(std::size_t) override {}
  std::size_t VisibleRows() const override { return 40; }
  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }
  void SetExecutingLineMode(bool) override {}
  void SetExecutingLine(std::size_t) override {}
  void BeginUpdate() override {}
  void EndUpdate() override {}

  // An edit of the user: one line more or one line less.
  void Edit(bool grow) {
    if (grow) {
      lines_.insert(lines_.begin() + 1, "G04 X0.5");
    } else {
      lines_.erase(lines_.begin() + 1);
    }
    modified_ = true;
  }

 private:
  std::vector<std::string> lines_{std::string()};
  TextSelection selection_;
  bool modified_ = false;
};

class SilentUi final : public Ui {
 public:
  MessageAnswer ShowMessage(MessageKind, const std::string&, MessageButtons, const std::string&) override {
    return MessageAnswer::Ok;
  }
};

// Everything a document needs, in the bench folder.
struct BenchDocument {
  BenchDocument() { op.SetSettingsDefaults(); }

  TOsmetOp op;
  ScratchFiles scratch{BenchFolder::Path() + "/scratch"};
  BenchEditor editor;
  SilentUi ui;
  SystemFileTimes times;
  DocumentEvents events;
  DocumentHistory history{BenchFolder::Path() + "/home/OsmetWin.Hst"};
  NcDocument doc{op, DocumentFiles::From(scratch), BenchFolder::Path() + "/home", history,
                 DocumentPorts{editor, ui, times, events}};
};

void ReportMaxRss(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenDocument100MB(benchmark::State& state) {
  const std::string& path = Document100();
  BenchDocument bench;
  for (auto _ : state) {
    if (!bench.doc.OpenDocument(path)) state.SkipWithError("the document was refused");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  state.counters["programs"] = static_cast<double>(bench.doc.Index().Count());
  ReportMaxRss(state);
}
BENCHMARK(BM_OpenDocument100MB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The index alone (no working copy written): the scanning speed.
void BM_IndexOnly100MB(benchmark::State& state) {
  const std::string& path = Document100();
  for (auto _ : state) {
    if (!IndexFile(path, {}, ProgramDialect{}, false).Ok()) state.SkipWithError("the document was refused");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  ReportMaxRss(state);
}
BENCHMARK(BM_IndexOnly100MB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Two programs in the middle, shown in turn: each show copies one program
// (about 100 KB) out of the working file and loads it into the editor.
void BM_ShowProgram(benchmark::State& state) {
  BenchDocument bench;
  if (!bench.doc.OpenDocument(Document100())) state.SkipWithError("the document was refused");
  std::size_t index = 500;
  for (auto _ : state) {
    bench.doc.ShowProgram(index);
    index = index == 500 ? 501 : 500;
  }
  ReportMaxRss(state);
}
BENCHMARK(BM_ShowProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// A program one line longer or shorter written back: its bytes and every
// byte after it in the working file move. Argument: the program's position
// (0 = the first, so the whole document moves; 999 = the last).
void BM_CommitProgram(benchmark::State& state) {
  BenchDocument bench;
  if (!bench.doc.OpenDocument(Document100())) state.SkipWithError("the document was refused");
  bench.doc.ShowProgram(static_cast<std::size_t>(state.range(0)));
  bool grow = true;
  for (auto _ : state) {
    bench.editor.Edit(grow);
    grow = !grow;
    if (!bench.doc.CommitProgram()) state.SkipWithError("the program was refused");
  }
  ReportMaxRss(state);
}
BENCHMARK(BM_CommitProgram)->Arg(0)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 300 MB document opened once: the peak memory stays that of the 100 MB one.
void BM_OpenDocument300MB(benchmark::State& state) {
  const std::string path = GenerateDocument("doc300.nc", 300 * kMiB, 3000);
  BenchDocument bench;
  for (auto _ : state) {
    if (!bench.doc.OpenDocument(path)) state.SkipWithError("the document was refused");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  ReportMaxRss(state);
  std::error_code ignored;
  fs::remove(path, ignored);
}
BENCHMARK(BM_OpenDocument300MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
