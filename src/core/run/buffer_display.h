#pragma once
// The buffer strip above the drawing: the block just executed, the block
// that executes next and the one after it, from the look-ahead records of
// the run. The window paints the lines; this decides what they say.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interp/run_fields.h"
#include "options/field_codec.h"
#include "options/options_block.h"

namespace osmet {

// One line of the strip: its block number, the block's text (Shift-JIS,
// tokens joined with blanks) and its colour (Color_Buffer1 for the block
// that executes next, Color_Buffer2 for the others).
struct BufferLine {
  std::uint64_t Number = 0;
  std::string Text;
  Colour TextColour = 0;

  bool operator==(const BufferLine&) const = default;
};

// What the strip is drawn from.
struct BufferSource {
  // Record 0: the block just executed, or, when the next block is row 0 of
  // its program, that block itself; records 1 and 2 the rows after it.
  const LookAheadRecords& Records;
  std::uint64_t BlockCounter = 1;  // editor blocks executed since Rewind, plus one
  std::size_t NextBlockRow = 0;    // the row that executes next
  std::size_t LineCount = 0;       // rows of the program shown
  bool Suppressed = false;         // the run passes blocks without showing them
  bool ListActive = false;         // generated blocks (reference return, canned cycle) execute
};

// The lines to show, top to bottom; none while suppressed, while a list of
// generated blocks runs, and before the first block after Rewind.
std::vector<BufferLine> BufferLines(const BufferSource& source, const OptionsBlock& options);

// "%4d  %-Ns" of the number and the text followed by ";": the number right
// aligned in four places, two blanks, the text padded with blanks to
// `width` bytes (never cut).
std::string FormatBufferLine(const BufferLine& line, std::size_t width);

}  // namespace osmet
