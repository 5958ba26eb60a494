/*
 * Turns status-bar records into page views and applies text edits to them one field at a time.
 * SetStatusBarField looks the field name up in kBarFields and calls that field's setter. Each
 * setter parses its value, checks it through CheckedInteger or CheckedSjisText and writes the
 * record only after every check has passed. FontPixelHeight and BarHeightForFont convert points to
 * screen pixels and to a default bar height, and both the font setter and the view use them.
 */
#include "settings/status_bar_page.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/cp932.h"
#include "base/numbers.h"
#include "interp/machine_state.h"
#include "options/value_text.h"
#include "settings/control_values.h"
#include "settings/font_styles.h"
#include "settings/option_controls.h"

namespace osmet {
namespace {

// At 96 dots and 72 points per inch, a 12-point font is 16 pixels high.
constexpr std::int64_t kScreenDotsPerInch = 96;
constexpr std::int64_t kPointsPerInch = 72;
constexpr Real kBarHeightPerFontHeight = 1.5L;

// A control made only so that ControlChoices yields the font style names; its other members are
// empty or zero.
const OptionControl kStyleControl{"FuncFontStyle", SettingsPage::StatusBars, {}, {}, 0, 0, kFontStyleChoices};

std::vector<std::string> StyleNames() { return ControlChoices(kStyleControl); }

// The captions that refusals name, UTF-8.
constexpr std::string_view kVisibleCaption = "BarVisible";
constexpr std::string_view kAlignCaption = "BarAlign";
constexpr std::string_view kHeightCaption = "BarHeight";
constexpr std::string_view kWidthCaption = "BarWidth";
constexpr std::string_view kTextCaption = "BarText";
constexpr std::string_view kFontCaption = "ﾌｫﾝﾄの設定";

EditResult RefuseBar(std::string_view captionUtf8, std::string_view valueUtf8) {
  // Captions are kept as UTF-8 and converted to CP932 before they name a refusal.
  return RefuseValue(cp932::FromUtf8(captionUtf8), valueUtf8);
}

// A height, width pad or font size.
EditResult SizeValue(std::string_view text, std::int64_t low, std::string_view captionUtf8, std::int32_t& size) {
  std::int64_t value = 0;
  // The lower bound is 0 for the height and width pad and 1 for the font size; the upper bound is
  // always kBarSizeMax.
  if (EditResult checked = CheckedInteger(text, low, kBarSizeMax, cp932::FromUtf8(captionUtf8), value); !checked) {
    return checked;
  }
  size = static_cast<std::int32_t>(value);
  return EditResult::Accepted();
}

std::optional<std::int32_t> StyleValue(std::string_view text) {
  const std::vector<std::string> names = StyleNames();
  const std::string sjis = cp932::FromUtf8(text);
  // A style given by name matches when its CP932 form equals one of the choices; otherwise an
  // integer from 0 to kFontStyleCount - 1 is accepted.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == sjis) return static_cast<std::int32_t>(i);
  }
  const auto value = ParseInteger(text, 0, kFontStyleCount - 1);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

EditResult SetVisible(StatusBarConf& record, std::string_view value) {
  const auto flag = ParseBool(value);
  if (!flag) return RefuseBar(kVisibleCaption, value);
  record.SetBarVisible(*flag);
  return EditResult::Accepted();
}

EditResult SetAlign(StatusBarConf& record, std::string_view value) {
  // Both the caption character and its number are accepted; any other value is refused and the
  // record keeps its alignment.
  if (value == "上" || value == "1") {
    record.SetBarAlign(kBarAlignTop);
  } else if (value == "下" || value == "2") {
    record.SetBarAlign(kBarAlignBottom);
  } else {
    return RefuseBar(kAlignCaption, value);
  }
  return EditResult::Accepted();
}

EditResult SetHeight(StatusBarConf& record, std::string_view value) {
  std::int32_t height = 0;
  if (EditResult checked = SizeValue(value, 0, kHeightCaption, height); !checked) return checked;
  record.SetBarHeight(height);
  return EditResult::Accepted();
}

EditResult SetWidth(StatusBarConf& record, std::string_view value) {
  std::int32_t width = 0;
  if (EditResult checked = SizeValue(value, 0, kWidthCaption, width); !checked) return checked;
  record.SetBarWidth(width);
  return EditResult::Accepted();
}

EditResult SetText(StatusBarConf& record, std::string_view value) {
  std::string text;
  // The byte limit for the text comes from the capacity of the BarText descriptor in
  // kStatusBarFields.
  const FieldDescriptor& field = *FindField(kStatusBarFields, "BarText");
  if (EditResult checked = CheckedSjisText(value, field.Capacity, cp932::FromUtf8(kTextCaption), text); !checked) {
    return checked;
  }
  record.SetBarText(text);
  return EditResult::Accepted();
}

// "NAME,SIZE,STYLE"; the name may hold commas itself.
EditResult SetFont(StatusBarConf& record, std::string_view value) {
  // The last comma ends the name and size and the comma before it ends the name, so "A,B,12,1"
  // gives the name "A,B", size 12 and style 1. A value with fewer than two commas, or whose last
  // comma is at index 0, is refused.
  const std::size_t styleComma = value.rfind(',');
  const std::size_t sizeComma = styleComma == std::string_view::npos || styleComma == 0
                                    ? std::string_view::npos
                                    : value.rfind(',', styleComma - 1);
  if (sizeComma == std::string_view::npos) return RefuseBar(kFontCaption, value);
  std::int32_t size = 0;
  if (EditResult checked = SizeValue(value.substr(sizeComma + 1, styleComma - sizeComma - 1), 1, kFontCaption, size);
      !checked) {
    return checked;
  }
  const auto style = StyleValue(value.substr(styleComma + 1));
  if (!style) return RefuseBar(kFontCaption, value);
  std::string name;
  const FieldDescriptor& field = *FindField(kStatusBarFields, "FontName");
  if (EditResult checked = CheckedSjisText(value.substr(0, sizeComma), field.Capacity, cp932::FromUtf8(kFontCaption),
                                           name);
      !checked) {
    return checked;
  }
  // Name, size and style are all checked before anything is stored, so a refused font leaves the
  // record untouched; the height is then reset to what the new font gives, which replaces any
  // height set earlier.
  record.SetFontName(name);
  record.SetFontSize(size);
  record.SetFontStyle(*style);
  record.SetBarHeight(BarHeightForFont(size));
  return EditResult::Accepted();
}

struct BarField {
  std::string_view name;
  EditResult (*set)(StatusBarConf&, std::string_view);
};

// The field names of `--bar`, matched exactly against the requested field.
constexpr std::array kBarFields = {
    BarField{"visible", SetVisible}, BarField{"align", SetAlign}, BarField{"height", SetHeight},
    BarField{"width", SetWidth},     BarField{"text", SetText},   BarField{"font", SetFont},
};

}  // namespace

std::int32_t FontPixelHeight(std::int32_t points) {
  // The product is taken in 64 bits so that points * 96 cannot overflow for a large int32 size.
  const std::int64_t scaled = static_cast<std::int64_t>(points) * kScreenDotsPerInch;
  // Rounded half away from zero, as the window system scales font sizes.
  const std::int64_t half = kPointsPerInch / 2;
  // For 10 points: 960 + 36 = 996, and 996 / 72 = 13. Negative sizes subtract the half, so -10
  // gives -13.
  const std::int64_t rounded = scaled >= 0 ? (scaled + half) / kPointsPerInch : (scaled - half) / kPointsPerInch;
  // The clamp keeps the value in int32, because the result is 4/3 of the point size and can exceed
  // it.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

std::int32_t BarHeightForFont(std::int32_t points) {
  // For 10 points: 13 pixels x 1.5 = 19.5, which rounds to the even 20. The result is 0 when
  // RoundToInt32 yields no value.
  const Real height = RoundHalfEven(kBarHeightPerFontHeight * static_cast<Real>(FontPixelHeight(points)));
  return RoundToInt32(height).value_or(0);
}

StatusBarView ViewOfStatusBar(const StatusBarConf& record, const OptionsBlock& options) {
  // A default machine state, built on the first call, feeds every preview, so the preview shows no
  // running program.
  static const MachineState kSampleState;
  StatusBarView view;
  view.visible = record.BarVisible();
  // Any stored alignment other than top is shown as bottom.
  view.alignment = record.BarAlign() == kBarAlignTop ? kBarAlignTop : kBarAlignBottom;
  view.widthPad = record.BarWidth();
  view.itemTextSjis = record.BarText();
  view.fontNameSjis = record.FontName();
  view.fontSize = record.FontSize();
  const std::vector<std::string> styles = StyleNames();
  const std::int32_t style = record.FontStyle();
  // A style outside 0..kFontStyleCount - 1 leaves the style name empty instead of indexing past
  // the list.
  if (style >= 0 && style < kFontStyleCount) view.fontStyleSjis = styles[static_cast<std::size_t>(style)];
  view.fontPixelHeight = FontPixelHeight(record.FontSize());
  // A record with height 0 and a 10-point font shows a height of 20.
  view.height = record.BarHeight() != 0 ? record.BarHeight() : BarHeightForFont(record.FontSize());
  const StatusItemInputs inputs{kSampleState, options.NCDecimal(), options.Ono_Adress()};
  // The preview uses the view's computed pixel height and width pad rather than raw record values.
  view.preview = FillStatusPanels(view.itemTextSjis, view.widthPad, view.fontPixelHeight, inputs);
  return view;
}

std::optional<EditResult> SetStatusBarField(StatusBarConf& record, std::string_view field, std::string_view valueUtf8) {
  for (const BarField& barField : kBarFields) {
    // The first matching name wins. Nullopt, unlike a refusal, tells the caller the field itself
    // is unknown.
    if (barField.name == field) return barField.set(record, valueUtf8);
  }
  return std::nullopt;
}

}  // namespace osmet
