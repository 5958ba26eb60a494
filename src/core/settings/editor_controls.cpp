/*
 * Holds a fixed table of editor-appearance controls, each with its limits and a get/set pair of
 * plain functions over EditorAppearance, and reads or writes them as text. Lookups search the
 * table by property name. EditorControlText renders the getter's value, while SetEditorControl
 * parses the typed text, checks it, and calls the setter only when the value is accepted.
 */
#include "settings/editor_controls.h"

#include <array>

#include "base/cp932.h"
#include "options/value_text.h"
#include "settings/control_values.h"

namespace osmet {
namespace {

using A = EditorAppearance;

// The limits also serve as the choice range: ScrollBars 0..3 matches its four captions. The
// lambdas capture nothing, so they convert to the function pointers the struct holds.
constexpr std::array kControls = {
    EditorControl{"ScrollBars", "ｽｸﾛｰﾙﾊﾞｰ", false, 0, 3, "なし|水平|垂直|両方",
                  [](const A& a) { return static_cast<std::int32_t>(a.ScrollBars); },
                  [](A& a, std::int32_t v) { a.ScrollBars = static_cast<ScrollBarSet>(v); }},
    EditorControl{"Marks.Underline.Visible", "ｶｰｿﾙ行にｱﾝﾀﾞｰﾗｲﾝ", true, 0, 1, {},
                  [](const A& a) { return static_cast<std::int32_t>(a.Marks.Underline.Visible); },
                  [](A& a, std::int32_t v) { a.Marks.Underline.Visible = v != 0; }},
    EditorControl{"Margin.Left", "左ﾏｰｼﾞﾝ", false, 0, 99, {}, [](const A& a) { return a.Margin.Left; },
                  [](A& a, std::int32_t v) { a.Margin.Left = v; }},
    EditorControl{"Margin.Top", "上ﾏｰｼﾞﾝ", false, 0, 999, {}, [](const A& a) { return a.Margin.Top; },
                  [](A& a, std::int32_t v) { a.Margin.Top = v; }},
    EditorControl{"Margin.Line", "行間", false, 0, 999, {}, [](const A& a) { return a.Margin.Line; },
                  [](A& a, std::int32_t v) { a.Margin.Line = v; }},
    EditorControl{"Margin.Character", "文字間", false, 0, 999, {}, [](const A& a) { return a.Margin.Character; },
                  [](A& a, std::int32_t v) { a.Margin.Character = v; }},
    EditorControl{"Leftbar.Visible", "行番号表示", true, 0, 1, {},
                  [](const A& a) { return static_cast<std::int32_t>(a.Leftbar.Visible); },
                  [](A& a, std::int32_t v) { a.Leftbar.Visible = v != 0; }},
};

}  // namespace

std::span<const EditorControl> EditorControls() { return kControls; }

const EditorControl* FindEditorControl(std::string_view name) {
  for (const EditorControl& control : kControls) {
    // An exact, case-sensitive match on the property name; nullptr when no control has it.
    if (control.name == name) return &control;
  }
  return nullptr;
}

std::string EditorControlText(const EditorAppearance& appearance, const EditorControl& control) {
  const std::int32_t value = control.get(appearance);
  // A flag reads as "true" for any nonzero value; a number is written in decimal.
  return control.flag ? BoolText(value != 0) : IntegerText(value);
}

EditResult SetEditorControl(EditorAppearance& appearance, const EditorControl& control, std::string_view valueUtf8) {
  const std::string caption = cp932::FromUtf8(control.captionUtf8);
  if (control.flag) {
    const auto flag = ParseBool(valueUtf8);
    if (!flag) return RefuseValue(caption, valueUtf8);
    // A flag skips the range check, and its setter receives exactly 1 or 0.
    control.set(appearance, *flag ? 1 : 0);
    return EditResult::Accepted();
  }
  std::int64_t value = 0;
  if (EditResult checked = CheckedInteger(valueUtf8, control.low, control.high, caption, value); !checked) {
    return checked;
  }
  // The cast to 32 bits keeps the value, because CheckedInteger has already held it within the
  // control's 32-bit low and high.
  control.set(appearance, static_cast<std::int32_t>(value));
  return EditResult::Accepted();
}

}  // namespace osmet
