/*
 * Keeps path records in a memory buffer in front of a scratch file of 88-byte records. Append
 * encodes into the buffer, and Flush writes the buffer at the end of the file and empties it.
 * PathStoreReader reads through friend access in two steps: the file in blocks, then one copy of
 * the buffer. Clear and ReplaceFileRecords reset the file, and only Clear also empties the buffer.
 */
#include "sim/path_store.h"

#include <unistd.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

namespace osmet {
namespace {

constexpr std::int64_t kRecordBytes = static_cast<std::int64_t>(kPathRecordSize);

std::span<const std::uint8_t, kPathRecordSize> RecordAt(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
  return std::span<const std::uint8_t, kPathRecordSize>(bytes.data() + pos, kPathRecordSize);
}

}  // namespace

PathStore::PathStore(std::string filePath) : file_(std::move(filePath), PosixFile::Access::CreateEmpty) {
  // Reserves the full buffer size so that appends up to the flush point do not reallocate.
  buffer_.reserve(kBufferRecords * kPathRecordSize);
}

// The scratch file is unlinked when the store is destroyed.
PathStore::~PathStore() { ::unlink(file_.Path().c_str()); }

void PathStore::Append(const PathRecord& record) {
  const std::size_t pos = buffer_.size();
  buffer_.resize(pos + kPathRecordSize);
  EncodePathRecord(record, std::span<std::uint8_t, kPathRecordSize>(buffer_.data() + pos, kPathRecordSize));
  // The append that makes the 8,191st buffered record writes all 8,191 to the file, so the buffer
  // never stays full.
  if (BufferedCount() == kBufferRecords) Flush();
}

void PathStore::Flush() {
  if (buffer_.empty()) return;
  // The buffer goes right after the records already in the file: after one full flush, the next
  // write starts at 8,191 x 88 = 720,808 bytes.
  file_.WriteAt(static_cast<std::int64_t>(fileRecords_) * kRecordBytes,
                std::string_view(reinterpret_cast<const char*>(buffer_.data()), buffer_.size()));
  // The count is taken before clear, while BufferedCount still reflects the written bytes.
  fileRecords_ += BufferedCount();
  buffer_.clear();
}

void PathStore::Clear() {
  file_.Truncate(0);
  fileRecords_ = 0;
  buffer_.clear();
}

// The buffer is left alone; the count is size / 88, so a trailing partial record would not be
// counted.
void PathStore::ReplaceFileRecords(std::span<const std::uint8_t> records) {
  file_.Truncate(0);
  fileRecords_ = 0;
  file_.WriteAt(0, std::string_view(reinterpret_cast<const char*>(records.data()), records.size()));
  fileRecords_ = records.size() / kPathRecordSize;
}

PathStoreReader::PathStoreReader(const PathStore& store) : store_(store) {}

bool PathStoreReader::FillBlock() {
  block_.clear();
  blockPos_ = 0;
  if (readingBuffer_) return false;
  // The number of file records this reader has not yet read.
  const std::uint64_t left = store_.fileRecords_ - nextFileRecord_;
  if (left == 0) {
    readingBuffer_ = true;
    // Once the file is exhausted the whole buffer is copied as the last block, and readingBuffer_
    // makes every later call return false.
    block_ = store_.buffer_;
    return !block_.empty();
  }
  // At most 8,192 records per block: 10,000 file records are read as 8,192, then 1,808.
  const std::size_t records = static_cast<std::size_t>(std::min<std::uint64_t>(left, PathStore::kReadBlockRecords));
  block_.resize(records * kPathRecordSize);
  store_.file_.ReadExactlyAt(static_cast<std::int64_t>(nextFileRecord_) * kRecordBytes,
                             std::span<char>(reinterpret_cast<char*>(block_.data()), block_.size()));
  nextFileRecord_ += records;
  return true;
}

bool PathStoreReader::Next(PathRecord& record) {
  // A new block is fetched only after the current one is used up; a file block always holds at
  // least one record, because left is non-zero there.
  if (blockPos_ >= block_.size() && !FillBlock()) return false;
  record = DecodePathRecord(RecordAt(block_, blockPos_));
  blockPos_ += kPathRecordSize;
  return true;
}

}  // namespace osmet
