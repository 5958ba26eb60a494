#pragma once
// The lines of the program being run, as the interpreter reads them (the
// editor in the application, a plain list in tests and the command line).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace osmet {

class ProgramLines {
 public:
  virtual ~ProgramLines() = default;
  virtual std::size_t LineCount() const = 0;
  // Shift-JIS bytes without line end; row < LineCount().
  virtual std::string Line(std::size_t row) const = 0;
};

class ProgramLineList : public ProgramLines {
 public:
  explicit ProgramLineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::size_t LineCount() const override { return lines_.size(); }
  std::string Line(std::size_t row) const override { return lines_.at(row); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace osmet
