/*
 * Collects writes in a buffer of up to 1 MiB and writes it at the flushed offset. A single write
 * as large as the buffer goes straight to the file after the buffer is flushed, so bytes stay in
 * order.
 */
#include "doc/sequential_writer.h"

namespace osmet {
namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

SequentialWriter::SequentialWriter(const std::string& path) {
  if (!path.empty()) {
    file_.emplace(path, PosixFile::Access::CreateEmpty);
    buffer_.reserve(kBufferSize);
  }
}

void SequentialWriter::Write(std::string_view bytes) {
  // Counted even without a file, so Size gives the length the bytes would have.
  size_ += static_cast<std::int64_t>(bytes.size());
  if (!file_) return;
  if (buffer_.size() + bytes.size() > kBufferSize) Flush();
  if (bytes.size() >= kBufferSize) {
    file_->WriteAt(flushed_, bytes);
    flushed_ += static_cast<std::int64_t>(bytes.size());
    return;
  }
  buffer_ += bytes;
}

void SequentialWriter::Flush() {
  if (buffer_.empty()) return;
  file_->WriteAt(flushed_, buffer_);
  flushed_ += static_cast<std::int64_t>(buffer_.size());
  buffer_.clear();
}

void SequentialWriter::Close() {
  if (!file_) return;
  Flush();
  file_->Close();
}

}  // namespace osmet
