#pragma once
// The line-end conversion of UnixOption, as a stream: CR LF, a lone CR and a
// lone LF each end a line; NUL and Ctrl-Z bytes are dropped (they end a piece
// of text, not the line); every line is written with CR LF, the last one too
// when the text does not end with a line break. Bytes may arrive in pieces of
// any size: a CR at the end of one piece and an LF at the start of the next
// are one line end.

#include <string_view>

#include "doc/byte_sink.h"

namespace osmet {

class LineEndConverter final : public ByteSink {
 public:
  explicit LineEndConverter(ByteSink& out) : out_(out) {}

  void Write(std::string_view bytes) override;
  // Ends the last line when it has no line break.
  void Finish();

 private:
  ByteSink& out_;
  bool afterCr_ = false;   // the last byte kept was a CR: an LF now belongs to it
  bool lineOpen_ = false;  // text was written since the last line end
};

}  // namespace osmet
