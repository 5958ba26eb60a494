/*
 * Checks the bounds of a grid field and computes the byte offset of one cell for the grid
 * accessors.
 */
#include "options/fixed_record.h"

#include "base/errors.h"
#include "base/messages.h"

namespace osmet {

std::size_t GridCellOffset(std::size_t offset, std::size_t elementSize, int rows, int cols, int row, int col) {
  if (row < 0 || row >= rows || col < 0 || col >= cols) throw IndexError(MessageText(MsgId::ListIndexOutOfRange));
  // Cells are row-major: row 1, column 2 of a grid with 3 columns and 4-byte cells lies at offset
  // + 20.
  return offset + static_cast<std::size_t>(row * cols + col) * elementSize;
}

}  // namespace osmet
