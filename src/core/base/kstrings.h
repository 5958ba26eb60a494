#pragma once
// TKStrings: a growable list of text lines (Shift-JIS bytes) with its text,
// comma-text, file and stream forms.

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace osmet {

class TKStrings {
 public:
  static constexpr std::size_t kMaxCapacity = 0x7FFFFFF;

  TKStrings() = default;

  std::size_t Count() const { return items_.size(); }
  std::size_t Capacity() const { return capacity_; }
  bool Empty() const { return items_.empty(); }

  std::size_t Add(std::string text);
  void Insert(std::size_t index, std::string text);
  const std::string& Get(std::size_t index) const;
  void Put(std::size_t index, std::string text);
  void Delete(std::size_t index);
  void Clear();
  void AddStrings(const TKStrings& other);
  void Assign(const TKStrings& other);
  bool Equals(const TKStrings& other) const;
  // Index of the first line equal to text (exact, with case); -1 when none.
  long IndexOf(std::string_view text) const;

  void SetCount(std::size_t count);
  void SetCapacity(std::size_t capacity);

  // Every line followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, lone CR and lone LF; a NUL byte ends the text.
  void SetText(std::string_view text);
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  // File names are UTF-8 paths. Errors raise IoError.
  void LoadFromFile(const std::string& path);
  // Written to a temporary file and renamed over the old one.
  void SaveToFile(const std::string& path) const;
  void SaveToStream(std::ostream& out) const;
  void LoadFromStream(std::istream& in);

  const std::vector<std::string>& Lines() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  [[noreturn]] static void IndexError();
  void Grow();

  std::vector<std::string> items_;
  std::size_t capacity_ = 0;
};

}  // namespace osmet
