// The line-end conversion of UnixOption.

#include "doc/line_end_converter.h"

#include <gtest/gtest.h>

#include <string>

namespace osmet {
namespace {

class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text += bytes; }
  std::string text;
};

// Converts `input` handed over in pieces of `pieceSize` bytes.
std::string Convert(const std::string& input, std::size_t pieceSize) {
  StringSink sink;
  LineEndConverter converter(sink);
  for (std::size_t at = 0; at < input.size(); at += pieceSize)
    converter.Write(std::string_view(input).substr(at, pieceSize));
  converter.Finish();
  return sink.text;
}

TEST(LineEndConverter, EveryKindOfLineEndBecomesCrLf) {
  struct Case {
    std::string input;
    std::string output;
  };
  const Case cases[] = {
      {"", ""},
      {"A\rB\nC\r\nD", "A\r\nB\r\nC\r\nD\r\n"},
      {"A\r\n", "A\r\n"},
      {"A\n\n", "A\r\n\r\n"},
      {"A\r\r\n", "A\r\n\r\n"},
      {"\r\n", "\r\n"},
      {std::string("A\0B\x1A"
                   "C\r\n",
                   7),
       "ABC\r\n"},
      {"A\r\n\x1A", "A\r\n"},
      {std::string("\0", 1), ""},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{8192}}) {
      EXPECT_EQ(Convert(c.input, piece), c.output) << "piece " << piece;
    }
  }
}

// A CR LF split by the end of an 8,192-byte block is one line end: no empty
// line appears, wherever the pair falls.
TEST(LineEndConverter, CrLfAcrossTheBlockBoundaryIsOneLineEnd) {
  constexpr std::size_t kBlock = 8192;
  for (std::size_t lineLength = kBlock - 3; lineLength <= kBlock + 1; ++lineLength) {
    const std::string line(lineLength, 'x');
    const std::string input = line + "\r\n" + "Y\r\n";
    EXPECT_EQ(Convert(input, kBlock), line + "\r\nY\r\n") << "CR at offset " << lineLength;
  }
}

}  // namespace
}  // namespace osmet
