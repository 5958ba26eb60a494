/*
 * Lays out and refreshes the status bars from their records. Each bar's item text is read two
 * characters at a time. ForEachItem turns each pair into a StatusItemResult and stops at the first
 * StopBar. FillStatusPanels uses it at layout time with a one-entry sample program list to size
 * the panels. RefreshStatusPanels uses it later with the real program list, and RefreshStatusBars
 * runs that over the bars, ending all of them at a stop.
 */
#include "app/status_bar.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace osmet {
namespace {

// The sample program list the panels are measured with.
const std::string kSampleProgramEntry = "O:1000";

// Record values that the layout compares against: the alignment code and the two font style bits.
constexpr std::uint8_t kAlignTop = 1;
constexpr std::int32_t kStyleBold = 1;
constexpr std::int32_t kStyleItalic = 2;

// Half of a non-negative count, rounded to the nearest integer, halves to even.
std::int64_t HalfRoundedToEven(std::int64_t count) {
  std::int64_t half = count / 2;
  // An odd count whose half is odd is rounded up. For example, 7 gives 3, which is odd, so 4 (3.5
  // rounds to 4); 5 gives 2, which stays (2.5 rounds to 2).
  if (count % 2 != 0 && half % 2 != 0) ++half;
  return half;
}

std::int32_t PositiveInt32(std::int64_t value) {
  // The magnitude is taken and capped at INT32_MAX, so -5 gives 5 and an oversized sum cannot
  // wrap.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(value), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t PanelWidth(std::int32_t widthPad, std::size_t textLength, std::int32_t fontHeight) {
  // The product is computed in 64 bits. For example, 6 bytes at font height -13 gives 78, halved
  // to 39; with widthPad 4 the width is 43.
  const std::int64_t textWidth =
      HalfRoundedToEven(static_cast<std::int64_t>(textLength) * std::llabs(static_cast<std::int64_t>(fontHeight)));
  return PositiveInt32(widthPad + textWidth);
}

// Calls visit(result) for the items of the text in order, until an item stops
// the bar; returns whether one did (visit is not called for it).
template <class Visit>
bool ForEachItem(std::string_view itemText, const StatusItemInputs& inputs, std::span<const std::string> entries,
                 Visit visit) {
  // pos + 1 < size ignores an odd trailing character, so "G1T" reads only "G1".
  for (std::size_t pos = 0; pos + 1 < itemText.size(); pos += 2) {
    const StatusItemResult result = StatusItemText(static_cast<unsigned char>(itemText[pos]),
                                                   static_cast<unsigned char>(itemText[pos + 1]), inputs, entries);
    if (result.action == StatusItemAction::StopBar) return true;
    visit(result);
  }
  return false;
}

}  // namespace

std::vector<StatusPanel> FillStatusPanels(std::string_view itemText, std::int32_t widthPad, std::int32_t fontHeight,
                                          const StatusItemInputs& inputs) {
  std::vector<StatusPanel> panels;
  if (itemText.empty()) return panels;
  // Program-number and program-title panels are measured against this one entry, so the width
  // reflects the sample text, not the real program.
  const std::span<const std::string> sample(&kSampleProgramEntry, 1);
  const bool stopped = ForEachItem(itemText, inputs, sample, [&](const StatusItemResult& result) {
    // A LeaveUnchanged item gets an empty text, so its width is the width pad alone.
    std::string text = result.action == StatusItemAction::SetText ? result.text : std::string();
    const std::int32_t width = PanelWidth(widthPad, text.size(), fontHeight);
    panels.push_back({std::move(text), width});
  });
  // The stopped item's panel (empty) or the closing empty panel.
  panels.push_back({std::string(), stopped ? PanelWidth(widthPad, 0, fontHeight) : 0});
  return panels;
}

StatusBarLayout ApplyStatusBar(const StatusBarConf& record, std::int32_t fontHeight, const StatusItemInputs& inputs) {
  StatusBarLayout layout;
  layout.fontNameSjis = record.FontName();
  layout.fontSize = record.FontSize();
  layout.bold = (record.FontStyle() & kStyleBold) != 0;
  layout.italic = (record.FontStyle() & kStyleItalic) != 0;
  // Fallback example: font height -16 gives 48, halved to 24; font height 15 gives 45, and 22.5
  // rounds to 22.
  layout.height = record.BarHeight() > 0
                      ? record.BarHeight()
                      : PositiveInt32(HalfRoundedToEven(3 * std::llabs(static_cast<std::int64_t>(fontHeight))));
  layout.alignment = record.BarAlign() == kAlignTop ? StatusBarAlignment::Top : StatusBarAlignment::Bottom;
  layout.panels = FillStatusPanels(record.BarText(), record.BarWidth(), fontHeight, inputs);
  layout.visible = record.BarVisible();
  return layout;
}

StatusPanelRefresh RefreshStatusPanels(std::string_view itemText, const StatusItemInputs& inputs,
                                       std::span<const std::string> programEntries) {
  StatusPanelRefresh refresh;
  refresh.stopped = ForEachItem(itemText, inputs, programEntries, [&](const StatusItemResult& result) {
    refresh.texts.push_back(result.action == StatusItemAction::SetText ? std::optional(result.text) : std::nullopt);
  });
  return refresh;
}

std::array<std::vector<std::optional<std::string>>, kStatusBarCount> RefreshStatusBars(
    const StatusBarRecords& records, const StatusItemInputs& inputs, std::span<const std::string> programEntries) {
  std::array<std::vector<std::optional<std::string>>, kStatusBarCount> bars;
  for (std::size_t bar = 0; bar < kStatusBarCount; ++bar) {
    const std::string itemText = records[bar].BarText();
    // A skipped bar keeps an empty vector in its slot.
    if (!records[bar].BarVisible() || itemText.size() < 2) continue;
    StatusPanelRefresh refresh = RefreshStatusPanels(itemText, inputs, programEntries);
    bars[bar] = std::move(refresh.texts);
    // Breaking here leaves every later bar's vector empty, even for visible bars.
    if (refresh.stopped) break;
  }
  return bars;
}

}  // namespace osmet
