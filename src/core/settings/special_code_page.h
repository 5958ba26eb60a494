#pragma once
// The special-code table of the "NCﾏｸﾛ" page: the pattern choice selects one
// of the four rows of MacroCallNo / MacroCallOn, whose ten cells the page
// shows as check boxes captioned "O" + (base + n) + " =" beside a number
// field of three digits. Row 0 hides its first cell (O9000).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "options/options_block.h"
#include "settings/edit_result.h"

namespace osmet {

inline constexpr int kSpecialCodeRows = 4;
inline constexpr int kSpecialCodeCells = 10;
inline constexpr std::int32_t kSpecialCodeMax = 999;  // three digits

// The pattern choice `MacroPattern`, row 0..3, UTF-8.
inline constexpr std::array<std::string_view, kSpecialCodeRows> kSpecialCodePatterns = {
    "Mｺｰﾄﾞｻﾌﾞﾌﾟﾛ呼出", "Gｺｰﾄﾞﾏｸﾛ呼出", "Mｺｰﾄﾞﾏｸﾛ呼出", "小数点Gｺｰﾄﾞﾏｸﾛ呼出"};
// The program number of cell 0 of each row.
inline constexpr std::array<int, kSpecialCodeRows> kSpecialCodeBases = {9000, 9010, 9020, 9040};

struct SpecialCodeCell {
  bool visible = true;
  std::string captionSjis;  // "O9011 ="
  std::int32_t code = 0;
  bool on = false;
};

// The ten cells of a row as the page shows them. Raises IndexError for a row
// outside 0..3.
std::array<SpecialCodeCell, kSpecialCodeCells> SpecialCodeCells(const OptionsBlock& options, int row);

// Stores a code or an enable flag at once into cell row x 10 + n. Refused
// (naming the cell's caption) for a row or cell outside the table, the
// hidden cell, and a code outside 0..999.
EditResult SetSpecialCode(OptionsBlock& options, int row, int n, std::string_view codeUtf8);
EditResult SetSpecialOn(OptionsBlock& options, int row, int n, bool on);

// The row's shown cells, one line each: "O9011 = 123 on" / "... off".
std::string SpecialCodeTableText(const OptionsBlock& options, int row);

}  // namespace osmet
