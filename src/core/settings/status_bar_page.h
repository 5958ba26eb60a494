#pragma once
// The "ｽﾃｰﾀｽﾊﾞｰ" page: one of the nine status-bar records at a time, shown
// with its font, visibility, alignment, height, width pad and item text, and
// a preview built as the workbench builds its bars. Every edit goes into the
// record at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/status_bar.h"
#include "options/options_block.h"
#include "options/status_bar_conf.h"
#include "settings/edit_result.h"

namespace osmet {

inline constexpr std::uint8_t kBarAlignTop = 1;     // "上"
inline constexpr std::uint8_t kBarAlignBottom = 2;  // "下"
inline constexpr std::int32_t kBarSizeMax = 999;    // height, width pad and font size

// The pixel height of a font of `points` at 96 dots per inch, rounded.
std::int32_t FontPixelHeight(std::int32_t points);
// The bar height a new font gives: 1.5 x its pixel height, rounded (halves
// to even).
std::int32_t BarHeightForFont(std::int32_t points);

struct StatusBarView {
  bool visible = false;
  std::uint8_t alignment = kBarAlignBottom;  // 1 "上", else "下"
  std::int32_t height = 0;  // a stored 0 shows the height the font gives
  std::int32_t widthPad = 0;
  std::string itemTextSjis;
  std::string fontNameSjis;
  std::int32_t fontSize = 0;
  std::string fontStyleSjis;  // "ﾉｰﾏﾙ" ... (empty for a style outside 0..3)
  std::int32_t fontPixelHeight = 0;
  std::vector<StatusPanel> preview;  // FillStatusPanels over the program list "O:1000"
};

// `options` gives the decimals and the program letter of the preview.
StatusBarView ViewOfStatusBar(const StatusBarConf& record, const OptionsBlock& options);

// The record's fields as the page edits them (`--bar K:FIELD=VALUE`):
// "visible" true|false; "align" 上|下; "height" and "width" 0..999; "text"
// the item text ("更新", at most 60 bytes); "font" NAME,SIZE,STYLE (name up
// to 32 bytes, size 1..999 points, style 0..3 or its name), which also sets
// the height to BarHeightForFont(SIZE). Refusals name the control; an
// unknown field gives nullopt.
std::optional<EditResult> SetStatusBarField(StatusBarConf& record, std::string_view field, std::string_view valueUtf8);

}  // namespace osmet
