#pragma once
// Where a streaming pass hands on the bytes it produces.

#include <string_view>

namespace osmet {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace osmet
