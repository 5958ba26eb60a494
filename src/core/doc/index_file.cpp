/*
 * Streams a source file in fixed-size chunks into an IndexScanner, optionally through a
 * LineEndConverter first. The scanner writes the normalised copy through a SequentialWriter.
 * Reading stops at end of file or at the scanner's first failure; only errors in opening or
 * reading the source become Unreadable.
 */
#include "doc/index_file.h"

#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/file_chunks.h"
#include "base/posix_file.h"
#include "doc/line_end_converter.h"
#include "doc/sequential_writer.h"

namespace osmet {
namespace {

// Adapts the writer to the ByteSink interface the scanner emits into.
class WriterSink final : public ByteSink {
 public:
  explicit WriterSink(SequentialWriter& writer) : writer_(writer) {}
  void Write(std::string_view bytes) override { writer_.Write(bytes); }

 private:
  SequentialWriter& writer_;
};

IndexResult Unreadable() {
  IndexResult result;
  result.failure = IndexFailure::Unreadable;
  return result;
}

}  // namespace

IndexResult IndexFile(const std::string& source, const std::string& copy, ProgramDialect dialect,
                      bool convertLineEnds) {
  std::optional<PosixFile> input;
  try {
    input.emplace(source, PosixFile::Access::Read);
  } catch (const IoError&) {
    return Unreadable();
  }
  SequentialWriter writer(copy);
  WriterSink copySink(writer);
  IndexScanner scanner(dialect, copySink);
  std::optional<LineEndConverter> converter;
  if (convertLineEnds) converter.emplace(scanner);
  // With conversion on, bytes enter at the converter, which feeds the scanner; otherwise they go
  // straight to the scanner.
  ByteSink& entry = converter ? static_cast<ByteSink&>(*converter) : scanner;

  std::vector<char> buffer(file_chunks::kChunkSize);
  for (std::int64_t offset = 0; !scanner.Failed();) {
    std::size_t got = 0;
    try {
      got = input->ReadAt(offset, buffer);
    } catch (const IoError&) {
      return Unreadable();
    }
    // A read of zero bytes means end of file.
    if (got == 0) break;
    entry.Write(std::string_view(buffer.data(), got));
    offset += static_cast<std::int64_t>(got);
  }
  // The converter finishes first, so a last line without a break reaches the scanner with its CR
  // LF before the scanner ends its last line.
  if (converter) converter->Finish();
  IndexResult result = scanner.Finish();
  writer.Close();
  return result;
}

}  // namespace osmet
