// NcDocument: writing the document to a file.

#include <algorithm>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_chunks.h"
#include "base/posix_file.h"
#include "doc/nc_document.h"

namespace osmet {
namespace {

constexpr std::string_view kPercentLine = "%\r\n";

void CopyRange(const PosixFile& input, ByteRange range, AtomicFileWriter& output, std::vector<char>& buffer) {
  for (std::int64_t done = 0; done < range.length;) {
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(range.length - done, buffer.size()));
    input.ReadExactlyAt(range.start + done, std::span(buffer.data(), count));
    output.Write(std::string_view(buffer.data(), count));
    done += static_cast<std::int64_t>(count);
  }
}

}  // namespace

// The user's file gets the text before the first program (it came from the
// file), then the programs in index order, each byte for byte as the working
// file holds it; the programs merged from "Macro.sys" stay out. "%" lines
// frame the programs when the opened file had them. Every line of the
// working file ends with CR LF. The file is replaced only once it was
// written completely.
void NcDocument::WriteDocument(const std::string& path) const {
  const PosixFile working(files_.working, PosixFile::Access::Read);
  const std::int64_t size = working.Size();
  const std::vector<ByteRange> ranges = Index().Ranges(size);
  std::vector<char> buffer(file_chunks::kChunkSize);

  AtomicFileWriter output(path);
  if (hadPercentLines_) output.Write(kPercentLine);
  CopyRange(working, {0, Index().HeadSize(size)}, output, buffer);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (!Index().At(i).fromLibrary) CopyRange(working, ranges[i], output, buffer);
  }
  if (hadPercentLines_) output.Write(kPercentLine);
  output.Commit();
}

}  // namespace osmet
