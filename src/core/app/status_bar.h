#pragma once
// The nine configurable status bars: their layout from the options' status-bar
// records, their panels, and the texts a refresh gives the panels.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/status_items.h"
#include "options/status_bar_conf.h"

namespace osmet {

struct StatusPanel {
  std::string text;  // Shift-JIS
  std::int32_t width = 0;
};

// The panels of a bar with item text `itemText` (pairs of letter and digit):
// one panel per pair, its text from StatusItemText over the one-line program
// list "O:1000" (a sample program entry), its width the width pad plus the
// text length (bytes) x |fontHeight| / 2 rounded to the nearest integer
// (halves to even), taken as a positive number; then one empty panel of width
// 0 (it takes what is left of the bar). An empty item text gives no panels at
// all, not even the empty one.
//
// An item whose letter is known but whose digit is not stops the building
// silently: the panels before it stay, its own panel stays with an empty text
// and the width of an empty text (it was added before its text was asked
// for), and no closing empty panel is added.
std::vector<StatusPanel> FillStatusPanels(std::string_view itemText, std::int32_t widthPad, std::int32_t fontHeight,
                                          const StatusItemInputs& inputs);

enum class StatusBarAlignment { Top, Bottom };

struct StatusBarLayout {
  bool visible = false;
  StatusBarAlignment alignment = StatusBarAlignment::Bottom;
  std::int32_t height = 0;
  std::string fontNameSjis;
  std::int32_t fontSize = 0;  // points
  bool bold = false;
  bool italic = false;
  std::vector<StatusPanel> panels;
};

// Everything ApplyStatusBar gives a bar, from its record. `fontHeight` is the
// pixel height of the record's font as the window system reports it (its sign
// is ignored). The height is the record's, or, when that is 0, 1.5 x the font
// height rounded (halves to even). Alignment 1 is the top; any other value is
// the bottom. Style bit 0 is bold, bit 1 italic.
StatusBarLayout ApplyStatusBar(const StatusBarConf& record, std::int32_t fontHeight, const StatusItemInputs& inputs);

// The new panel texts of one bar: entry k for item k, nullopt where the panel
// keeps its text. `stopped` tells whether an unknown digit ended the list
// early (the entries stop at the item before it).
struct StatusPanelRefresh {
  std::vector<std::optional<std::string>> texts;
  bool stopped = false;
};

StatusPanelRefresh RefreshStatusPanels(std::string_view itemText, const StatusItemInputs& inputs,
                                       std::span<const std::string> programEntries);

// The refresh of all nine bars: a bar that is not visible or whose item text
// is shorter than two characters gets no entries; a stop ends the refresh, so
// the later bars get no entries either.
std::array<std::vector<std::optional<std::string>>, kStatusBarCount> RefreshStatusBars(
    const StatusBarRecords& records, const StatusItemInputs& inputs, std::span<const std::string> programEntries);

}  // namespace osmet
