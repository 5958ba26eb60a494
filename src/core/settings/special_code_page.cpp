/*
 * Builds the page view of one special-code row and writes single-cell edits into the OptionsBlock.
 * Both setters refuse cells that fail the InTable and Hidden checks before they touch the options,
 * and SpecialCodeTableText renders the same cells that SpecialCodeCells produces.
 */
#include "settings/special_code_page.h"

#include "base/errors.h"
#include "base/messages.h"
#include "options/value_text.h"
#include "settings/control_values.h"

namespace osmet {
namespace {

bool InTable(int row, int n) { return row >= 0 && row < kSpecialCodeRows && n >= 0 && n < kSpecialCodeCells; }
bool Hidden(int row, int n) { return row == 0 && n == 0; }

std::string CellCaption(int row, int n) {
  // The InTable check guards the index into kSpecialCodeBases; row 1, cell 1 gives base 9010 and
  // the caption "O9011 =".
  const int base = InTable(row, n) ? kSpecialCodeBases[static_cast<std::size_t>(row)] : 0;
  return "O" + IntegerText(base + n) + " =";
}

// A cell that no control shows.
EditResult RefuseCell(int row, int n, std::string_view valueUtf8) {
  // The refusal names the raw coordinates, such as "MacroPattern 0:0" for the hidden cell, because
  // such a cell has no caption on the page.
  return RefuseValue("MacroPattern " + IntegerText(row) + ":" + IntegerText(n), valueUtf8);
}

}  // namespace

std::array<SpecialCodeCell, kSpecialCodeCells> SpecialCodeCells(const OptionsBlock& options, int row) {
  // The row is checked before any cell is read, so MacroCallNo and MacroCallOn only see rows 0..3.
  if (row < 0 || row >= kSpecialCodeRows) throw IndexError(MessageText(MsgId::ListIndexOutOfRange));
  std::array<SpecialCodeCell, kSpecialCodeCells> cells;
  for (int n = 0; n < kSpecialCodeCells; ++n) {
    SpecialCodeCell& cell = cells[static_cast<std::size_t>(n)];
    // The hidden cell is still filled with its stored code and flag; only its visibility differs.
    cell.visible = !Hidden(row, n);
    cell.captionSjis = CellCaption(row, n);
    cell.code = options.MacroCallNo(row, n);
    cell.on = options.MacroCallOn(row, n);
  }
  return cells;
}

EditResult SetSpecialCode(OptionsBlock& options, int row, int n, std::string_view codeUtf8) {
  if (!InTable(row, n) || Hidden(row, n)) return RefuseCell(row, n, codeUtf8);
  std::int64_t code = 0;
  if (EditResult checked = CheckedInteger(codeUtf8, 0, kSpecialCodeMax, CellCaption(row, n), code); !checked) {
    return checked;
  }
  // CheckedInteger has already limited the code to 0..999, which fits std::int32_t.
  options.SetMacroCallNo(row, n, static_cast<std::int32_t>(code));
  return EditResult::Accepted();
}

EditResult SetSpecialOn(OptionsBlock& options, int row, int n, bool on) {
  if (!InTable(row, n) || Hidden(row, n)) return RefuseCell(row, n, BoolText(on));
  options.SetMacroCallOn(row, n, on);
  return EditResult::Accepted();
}

std::string SpecialCodeTableText(const OptionsBlock& options, int row) {
  std::string text;
  for (const SpecialCodeCell& cell : SpecialCodeCells(options, row)) {
    // Skipping the hidden cell means row 0 prints nine lines and every other row prints ten.
    if (!cell.visible) continue;
    text += cell.captionSjis + " " + IntegerText(cell.code) + (cell.on ? " on" : " off") + "\n";
  }
  return text;
}

}  // namespace osmet
