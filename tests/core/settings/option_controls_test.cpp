/*
 * Tests the table of option controls of the settings window over the raw options block. Each
 * control must write only the bytes of its own field, and options with no control are absent from
 * the table. Edits past a control's limits are refused with a message naming the control. Display
 * rules turn stored values the controls cannot show into shown ones, and dependent controls name a
 * Bool flag field. OtherValue picks, by field type, a text that differs from the current value so
 * that a write can be seen.
 */
#include "settings/option_controls.h"

#include <gtest/gtest.h>

#include <set>

#include "base/cp932.h"
#include "base/messages.h"
#include "options/option_defaults.h"
#include "options/option_text.h"
#include "options/value_text.h"
#include "settings/control_values.h"
#include "settings/display_rules.h"

namespace osmet {
namespace {

// A value the control takes that differs from what `options` holds.
std::string OtherValue(const OptionsBlock& options, const OptionControl& control) {
  // For every type but Byte, two fixed texts are offered and whichever differs from the current
  // text is taken.
  const std::string current = ControlValueText(options, control);
  switch (FieldOf(control).Type) {
    case FieldType::Bool:
      return current == "true" ? "false" : "true";
    case FieldType::Str:
      return current == "Zq" ? "Qz" : "Zq";
    case FieldType::I32: {
      // Controls with choices take the last choice index, and others take their high limit capped
      // at 1000. When that equals the current value, one less is used; e.g. four choices give "3",
      // or "2" when 3 is current.
      const std::int64_t high = ControlChoices(control).empty()
                                    ? std::min<std::int64_t>(control.high, 1000)
                                    : static_cast<std::int64_t>(ControlChoices(control).size()) - 1;
      const std::string text = IntegerText(high);
      return current == text ? IntegerText(high - 1) : text;
    }
    case FieldType::Ext:
      return current == "12.5" ? "7.25" : "12.5";
    case FieldType::Char:
      return current == "L" ? "Q" : "L";
    case FieldType::Colour:
      return current == "0x00123456" ? "0x00654321" : "0x00123456";
    case FieldType::Byte:
      // Byte fields fall through to an empty text.
      break;
  }
  return {};
}

TEST(OptionControlsTest, EveryControlReachesExactlyItsOwnField) {
  std::set<std::string_view> fields;
  for (const OptionControl& control : OptionControls()) {
    SCOPED_TRACE(std::string(control.option));
    ASSERT_NE(FindField(kOptionFields, control.option), nullptr);
    // The set insert fails if two controls share a field, and the edited value must read back
    // exactly.
    EXPECT_TRUE(fields.insert(FieldOf(control).Name).second);
    OptionsBlock options = SettingsDefaultOptions();
    const OptionsBlock before = options;
    const std::string value = OtherValue(options, control);
    ASSERT_TRUE(SetControlValue(options, control, value).accepted) << value;
    EXPECT_EQ(ControlValueText(options, control), value);
    const FieldDescriptor& field = FieldOf(control);
    bool changed = false;
    // Bytes outside [Offset, End()) must be untouched, and at least one byte must differ from
    // before.
    for (std::size_t i = 0; i < kOptionsBlockSize; ++i) {
      const bool inField = i >= field.Offset && i < field.End();
      if (!inField) {
        EXPECT_EQ(options.Bytes()[i], before.Bytes()[i]) << "byte " << i;
      }
      changed = changed || options.Bytes()[i] != before.Bytes()[i];
    }
    EXPECT_TRUE(changed);
  }
}

TEST(OptionControlsTest, OptionsNoControlShowsAreNotInTheTable) {
  // Window geometry, some colours, the printer footer and similar options live in the block but
  // have no control.
  for (const char* hidden : {"MACRO_Single", "Lib_Protect", "StpNo", "StpComment", "WinTop", "WinHeight", "WinLeft",
                             "WinWidth", "EditorWidth", "Color_ToolImage", "Color_EndPoint", "PrnFooter",
                             "FindWordOption"}) {
    EXPECT_EQ(FindOptionControl(hidden), nullptr) << hidden;
  }
}

struct LimitCase {
  const char* option;
  std::string value;  // UTF-8
  bool accepted;
  const char* stored;  // the control's text afterwards, when accepted
};

TEST(OptionControlsTest, EditsStayWithinTheControlsLimits) {
  // Limits come in several kinds. There are integer ranges and single letters upper-cased (l
  // becomes L). Text lengths are counted in Shift-JIS bytes, so 40 full-width characters fill 80.
  // Characters with no Shift-JIS form, line breaks and non-numeric reals are refused. Choices are
  // read by index or by caption text, which stores the index, and colours by name or 0x hex.
  const std::string eighty(80, 'x');
  const std::string longestPath(255, 'd');
  const std::string fullWidth40 = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "ア";
    return text;
  }();
  const LimitCase cases[] = {
      {"NormalCursor", "0", false, ""},
      {"NormalCursor", "1", true, "1"},
      {"ShiftCursor", "99", true, "99"},
      {"ShiftCursor", "100", false, ""},
      {"MolvenMode", "7", true, "7"},
      {"MolvenMode", "8", false, ""},
      {"FuncHeight", "0", true, "0"},
      {"FuncHeight", "100", false, ""},
      {"NCDecimal", "4", true, "4"},
      {"NCDecimal", "10", false, ""},
      {"NCDecimal", "x", false, ""},
      {"Ono_Adress", "l", true, "L"},
      {"Ono_Adress", "1", false, ""},
      {"Ono_Adress", "LO", false, ""},
      {"Ono_Adress", "", false, ""},
      {"OpenExt1", eighty, true, eighty.c_str()},
      {"OpenExt1", eighty + "x", false, ""},
      {"Puncher", fullWidth40, true, fullWidth40.c_str()},  // 80 bytes in Shift-JIS
      {"Puncher", fullWidth40 + "ア", false, ""},
      {"Reader", "send \xF0\x9F\x98\x80", false, ""},  // no Shift-JIS character for it
      {"BackUpDir", longestPath, true, longestPath.c_str()},
      {"TmpDir", std::string(256, 'd'), false, ""},
      {"LstName", "a\nb", false, ""},
      {"G0_F", "1200.5", true, "1200.5"},
      {"G0_F", "fast", false, ""},
      {"RKousa", "nan", false, ""},
      {"ATAN_Op", "4", true, "4"},
      {"ATAN_Op", "5", false, ""},
      {"ATAN_Op", "ATAN[i,j] or ATAN[i]", true, "3"},
      {"G10Type", "FANUC-A", true, "0"},
      {"EditOpen", "yes", false, ""},
      {"Color_Cut1", "navy", true, "0x00800000"},
      {"Color_Cut1", "0x0000FF00", true, "0x0000FF00"},
      {"Color_Cut1", "pink", false, ""},
      {"WaitMid", "-1", false, ""},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(c.option) + "=" + c.value);
    OptionsBlock options = SettingsDefaultOptions();
    const OptionsBlock before = options;
    const OptionControl& control = *FindOptionControl(c.option);
    const EditResult result = SetControlValue(options, control, c.value);
    // On refusal the block must equal its earlier state byte for byte, and refusalSjis must
    // contain the control's caption.
    ASSERT_EQ(result.accepted, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(ControlValueText(options, control), c.stored);
    } else {
      EXPECT_EQ(options, before);
      // The refusal names the control.
      EXPECT_NE(result.refusalSjis.find(ControlCaption(control)), std::string::npos) << cp932::ToUtf8(result.refusalSjis);
    }
  }
}

struct DisplayRuleCase {
  const char* option;
  const char* stored;
  const char* shown;
};

TEST(OptionControlsTest, DisplayRulesShowWhatTheControlsCanShow) {
  // Values a control cannot show are displayed as a default. NCDecimal or G0_F at 0 or below show
  // 3 and 5000, a ZoomScale of 0 shows 1.5, and ATAN_Op or MolvenType outside their choices show
  // 0; valid values stay as stored.
  const DisplayRuleCase cases[] = {
      {"NCDecimal", "0", "3"},   {"NCDecimal", "-2", "3"},   {"NCDecimal", "5", "5"},
      {"G0_F", "0", "5000"},     {"G0_F", "-3", "5000"},     {"G0_F", "800", "800"},
      {"ZoomScale", "0", "1.5"}, {"ZoomScale", "2", "2"},    {"ATAN_Op", "7", "0"},
      {"ATAN_Op", "-1", "0"},    {"ATAN_Op", "3", "3"},      {"MolvenType", "2", "0"},
      {"MolvenType", "1", "1"},  {"MolvenType", "-1", "0"},
  };
  for (const DisplayRuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.option) + "=" + c.stored);
    // Each case starts from settings defaults in a fresh TOsmetOp, sets the stored text, applies
    // the rules to its block and reads the shown text.
    TOsmetOp op;
    op.SetSettingsDefaults();
    SetOptionFromText(op, c.option, c.stored);
    ApplyDisplayRules(op.Options());
    EXPECT_EQ(OptionValueText(op, c.option), c.shown);
  }
}

TEST(OptionControlsTest, DependantsNameTheirFlag) {
  // enabledBy names the option that enables the control, and every non-empty name must exist in
  // kOptionFields with a Bool type.
  EXPECT_EQ(FindOptionControl("NormalCursor")->enabledBy, "NoMouse");
  EXPECT_EQ(FindOptionControl("ShiftCursor")->enabledBy, "NoMouse");
  EXPECT_EQ(FindOptionControl("BackUpDir")->enabledBy, "BackUp");
  for (const OptionControl& control : OptionControls()) {
    if (control.enabledBy.empty()) continue;
    SCOPED_TRACE(std::string(control.option));
    const FieldDescriptor* flag = FindField(kOptionFields, control.enabledBy);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Type, FieldType::Bool);
  }
}

}  // namespace
}  // namespace osmet
