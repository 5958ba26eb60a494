#pragma once
// The closed set of exceptions the core raises. Each is caught at the
// boundary of the operation that started it; none crosses the event loop.
// The text is Shift-JIS bytes, ready for a message box.

#include <stdexcept>
#include <string>

namespace osmet {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& textSjis) : std::runtime_error(textSjis) {}
  const char* Text() const noexcept { return what(); }
};

// A file could not be opened, read or written.
class IoError : public Error {
  using Error::Error;
};

// A text could not be read as a number.
class ConversionError : public Error {
  using Error::Error;
};

// An arithmetic operation has no result (square root of a negative number,
// a value outside the range of an integer).
class MathError : public Error {
  using Error::Error;
};

// An index or a size outside the range of a line list.
class IndexError : public Error {
  using Error::Error;
};

// Abandons the current operation without a message.
class SilentAbort : public Error {
 public:
  SilentAbort() : Error(std::string()) {}
};

// An error of a running script.
class ScriptError : public Error {
  using Error::Error;
};

}  // namespace osmet
