#include "base/kstrings.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "base/messages.h"
#include "base/posix_file.h"

namespace osmet {
namespace {

constexpr std::size_t kGrowth = 32;
// First estimate of the number of lines in a text or file.
constexpr std::size_t kBytesPerLineEstimate = 28;
constexpr std::size_t kReadBufferSize = 8192;
constexpr std::size_t kWriteBlockSize = 65536;
constexpr std::string_view kLineEnd = "\r\n";

bool NeedsQuotes(std::string_view line) { return line.find_first_of(" ,") != std::string_view::npos; }

// Position of the first of `stops` at or after pos, or the end of the text.
std::size_t Until(std::string_view text, std::size_t pos, std::string_view stops) {
  const std::size_t stop = text.find_first_of(stops, pos);
  return stop == std::string_view::npos ? text.size() : stop;
}

}  // namespace

void TKStrings::IndexError() { throw osmet::IndexError(MessageText(MsgId::ListIndexOutOfRange)); }

void TKStrings::Grow() { SetCapacity(capacity_ + kGrowth); }

std::size_t TKStrings::Add(std::string text) {
  if (items_.size() == capacity_) Grow();
  items_.push_back(std::move(text));
  return items_.size() - 1;
}

void TKStrings::Insert(std::size_t index, std::string text) {
  if (index > items_.size()) IndexError();
  if (items_.size() == capacity_) Grow();
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(text));
}

const std::string& TKStrings::Get(std::size_t index) const {
  if (index >= items_.size()) IndexError();
  return items_[index];
}

void TKStrings::Put(std::size_t index, std::string text) {
  if (index >= items_.size()) IndexError();
  items_[index] = std::move(text);
}

void TKStrings::Delete(std::size_t index) {
  if (index >= items_.size()) IndexError();
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TKStrings::Clear() {
  if (capacity_ == 0) return;
  items_.clear();
  items_.shrink_to_fit();
  capacity_ = 0;
}

void TKStrings::AddStrings(const TKStrings& other) {
  const std::size_t added = other.Count();  // other may be this list
  SetCapacity(capacity_ + added);
  items_.reserve(items_.size() + added);
  for (std::size_t i = 0; i < added; ++i) items_.push_back(other.items_[i]);
}

void TKStrings::Assign(const TKStrings& other) {
  if (&other == this) return;
  Clear();
  AddStrings(other);
}

// Lists are equal when their texts are: lines that hold CR LF themselves
// compare by what they write.
bool TKStrings::Equals(const TKStrings& other) const { return Count() == other.Count() && Text() == other.Text(); }

long TKStrings::IndexOf(std::string_view text) const {
  const auto found = std::find(items_.begin(), items_.end(), text);
  return found == items_.end() ? -1 : static_cast<long>(found - items_.begin());
}

void TKStrings::SetCount(std::size_t count) {
  if (count > kMaxCapacity) IndexError();
  if (count > capacity_) SetCapacity(count);
  items_.resize(count);
}

void TKStrings::SetCapacity(std::size_t capacity) {
  if (capacity > kMaxCapacity || capacity < items_.size()) IndexError();
  capacity_ = capacity;
}

std::string TKStrings::Text() const {
  std::size_t size = 0;
  for (const auto& line : items_) size += line.size() + kLineEnd.size();
  std::string text;
  text.reserve(size);
  for (const auto& line : items_) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

void TKStrings::SetText(std::string_view text) {
  Clear();
  text = text.substr(0, text.find('\0'));
  SetCapacity(std::min(text.size() / kBytesPerLineEstimate, kMaxCapacity));
  items_.reserve(capacity_);
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    Add(std::string(text.substr(pos, end - pos)));
    pos = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;
  }
  SetCapacity(items_.size());
}

std::string TKStrings::CommaText() const {
  std::string text;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += ',';
    if (NeedsQuotes(items_[i])) {
      text += '"';
      text += items_[i];
      text += '"';
    } else {
      text += items_[i];
    }
  }
  return text;
}

// A quoted item runs to the next quote, CR or the end; the closing character
// and the one after it (normally the comma) are skipped. Any other item runs
// to the next comma, quote, CR or the end, and that character is skipped.
void TKStrings::SetCommaText(std::string_view text) {
  Clear();
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '"') {
      const std::size_t end = Until(text, pos + 1, "\"\r");
      Add(std::string(text.substr(pos + 1, end - pos - 1)));
      pos = end + 2;
    } else {
      const std::size_t end = Until(text, pos, ",\"\r");
      Add(std::string(text.substr(pos, end - pos)));
      pos = end + 1;
    }
  }
}

// Lines end at LF or CR LF; a CR elsewhere belongs to the line. The list is
// replaced only once the whole file has been read.
void TKStrings::LoadFromFile(const std::string& path) {
  const PosixFile file(path, PosixFile::Access::Read);
  TKStrings loaded;
  loaded.SetCapacity(std::min(static_cast<std::size_t>(file.Size()) / kBytesPerLineEstimate, kMaxCapacity));
  std::array<char, kReadBufferSize> buffer{};
  std::string line;
  std::int64_t offset = 0;
  for (std::size_t got; (got = file.ReadAt(offset, buffer)) > 0; offset += static_cast<std::int64_t>(got)) {
    const std::string_view chunk(buffer.data(), got);
    for (std::size_t pos = 0; pos < chunk.size();) {
      const std::size_t lf = Until(chunk, pos, "\n");
      line.append(chunk.substr(pos, lf - pos));
      if (lf == chunk.size()) break;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      loaded.Add(std::move(line));
      line.clear();
      pos = lf + 1;
    }
  }
  if (!line.empty()) loaded.Add(std::move(line));
  loaded.SetCapacity(loaded.Count());
  *this = std::move(loaded);
}

void TKStrings::SaveToFile(const std::string& path) const {
  AtomicFileWriter writer(path);
  std::string block;
  block.reserve(kWriteBlockSize);
  for (const auto& line : items_) {
    block += line;
    block += kLineEnd;
    if (block.size() >= kWriteBlockSize) {
      writer.Write(block);
      block.clear();
    }
  }
  writer.Write(block);
  writer.Commit();
}

void TKStrings::SaveToStream(std::ostream& out) const {
  const std::string text = Text();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw IoError(MessageText(MsgId::FileWriteFailed));
}

void TKStrings::LoadFromStream(std::istream& in) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw IoError(MessageText(MsgId::FileReadFailed));
  SetText(text);
}

}  // namespace osmet
