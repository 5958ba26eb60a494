/*
 * Passes runs of ordinary bytes through and turns each line break into CR LF. afterCr_ pairs a CR
 * with a following LF, even across Write calls, and lineOpen_ lets Finish end a last line that has
 * no break.
 */
#include "doc/line_end_converter.h"

namespace osmet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kCtrlZ = 26;

bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == '\0' || c == kCtrlZ; }

}  // namespace

void LineEndConverter::Write(std::string_view bytes) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (!IsSpecial(c)) continue;
    if (i > runStart) {
      out_.Write(bytes.substr(runStart, i - runStart));
      lineOpen_ = true;
      afterCr_ = false;
    }
    runStart = i + 1;
    // For "a\r\nb" it writes "a", CR LF for the CR, nothing for the LF, then "b"; a lone LF writes
    // CR LF.
    if (c == '\r' || (c == '\n' && !afterCr_)) {
      out_.Write(kLineEnd);
      lineOpen_ = false;
    }
    // NUL and Ctrl-Z leave afterCr_ as it was, so CR NUL LF is still one line end.
    if (c == '\r' || c == '\n') afterCr_ = c == '\r';
  }
  if (runStart < bytes.size()) {
    out_.Write(bytes.substr(runStart));
    lineOpen_ = true;
    afterCr_ = false;
  }
}

void LineEndConverter::Finish() {
  if (lineOpen_) out_.Write(kLineEnd);
  lineOpen_ = false;
  afterCr_ = false;
}

}  // namespace osmet
