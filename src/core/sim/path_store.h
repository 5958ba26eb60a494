#pragma once
// The path store: every record of the current drawing, in order. A memory
// buffer of 8,191 records in front of a scratch file of consecutive 88-byte
// records; when the buffer is full it is appended to the file and emptied.
// The file followed by the buffer is the complete drawing, so the memory
// used is the same for any number of records.
//
// File errors raise IoError (the operation that appended or read is
// abandoned).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/posix_file.h"
#include "sim/path_record.h"

namespace osmet {

class PathStore {
 public:
  static constexpr std::size_t kBufferRecords = 8191;
  static constexpr std::size_t kReadBlockRecords = 8192;

  // Creates the scratch file empty (an existing file of that name is
  // truncated). The file is removed when the store is destroyed.
  explicit PathStore(std::string filePath);
  ~PathStore();
  PathStore(const PathStore&) = delete;
  PathStore& operator=(const PathStore&) = delete;

  void Append(const PathRecord& record);
  // Writes the buffered records to the end of the file and empties the buffer.
  void Flush();
  // Clear: the file is truncated to zero length and the buffer emptied.
  void Clear();
  // Opening a plot file: the file is recreated holding exactly `records`
  // (consecutive 88-byte records); the records still in the buffer stay and
  // follow them.
  void ReplaceFileRecords(std::span<const std::uint8_t> records);

  std::uint64_t Count() const { return fileRecords_ + BufferedCount(); }
  std::uint64_t FileRecordCount() const { return fileRecords_; }
  std::size_t BufferedCount() const { return buffer_.size() / kPathRecordSize; }
  const std::string& FilePath() const { return file_.Path(); }

 private:
  friend class PathStoreReader;

  PosixFile file_;
  std::uint64_t fileRecords_ = 0;
  std::vector<std::uint8_t> buffer_;  // encoded records
};

// Reads the records of a store in order: the file in blocks of 8,192
// records, then the buffer. The store must not change while it is read.
class PathStoreReader {
 public:
  explicit PathStoreReader(const PathStore& store);

  // The next record; false after the last one.
  bool Next(PathRecord& record);

 private:
  bool FillBlock();

  const PathStore& store_;
  std::uint64_t nextFileRecord_ = 0;
  std::vector<std::uint8_t> block_;
  std::size_t blockPos_ = 0;  // byte offset of the next record in the block
  bool readingBuffer_ = false;
};

}  // namespace osmet
