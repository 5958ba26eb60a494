// Options as text, by name.

#include "options/option_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

// Joins count copies with commas. Repeat("0", 3) gives "0,0,0", and a count of 0 gives an empty
// string.
std::string Repeat(const std::string& item, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + item;
  return text;
}

// Shows how each kind of value is printed: bools as true or false, reals without trailing zeros,
// colours as eight upper-case hex digits, grids as 40 comma-separated cells, and status bar fields
// as StatusBarN.Field.
TEST(OptionText, SettingsDefaultsReadAsDocumented) {
  TOsmetOp op;
  op.SetSettingsDefaults();
  const std::pair<const char*, std::string> cases[] = {
      {"LstLoad", "false"},
      {"StpZahyou", "true"},
      {"Ono_Adress", "O"},
      {"G0_F", "5000"},
      {"RKousa", "0.001"},
      {"ZoomScale", "1.5"},
      {"NCDecimal", "3"},
      {"Color_Cut1", "0x000000FF"},
      {"Color_BackGround", "0x00000000"},
      {"Color_PlaneMesh", "0x00808000"},
      {"PrnHeader", "%F %y/%m/%d"},
      {"MacroCallNo", Repeat("0", 40)},
      {"MacroCallOn", Repeat("false", 40)},
      {"StatusBar0.BarVisible", "true"},
      {"StatusBar0.BarAlign", "1"},
      {"StatusBar0.BarText", "O0O1X0Y0Z0T0S0F0M0$0"},
      {"StatusBar0.FontName", cp932::FromUtf8("ＭＳ ゴシック")},
      {"StatusBar8.BarVisible", "false"},
      {"StatusBar8.BarText", ""},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(OptionValueText(op, name), text) << name;
}

TEST(OptionText, SetFromTextThenReadBack) {
  struct Case {
    const char* name;
    std::string text;
    std::string readBack;
  };
  // Input is looser than output. "1" and "FALSE" are read as bools, a plus sign is accepted,
  // colours may be short, lower-case hex or decimal, and -0 prints as 0. An empty text gives an
  // empty character.
  const Case cases[] = {
      {"LstLoad", "true", "true"},
      {"LstLoad", "1", "true"},
      {"LstLoad", "FALSE", "false"},
      {"NCDecimal", "-5", "-5"},
      {"NCDecimal", "+7", "7"},
      {"NCDecimal", "2147483647", "2147483647"},
      {"Color_Cut1", "0x00FF8000", "0x00FF8000"},
      {"Color_Cut1", "0xabcdef", "0x00ABCDEF"},
      {"Color_Cut1", "255", "0x000000FF"},
      {"G0_F", "1e3", "1000"},
      {"G0_F", "-0.25", "-0.25"},
      {"G0_F", "-0", "0"},
      {"G0_F", "0.1", "0.1"},
      {"Ono_Adress", "L", "L"},
      {"Ono_Adress", "", ""},
      {"OpenExt1", "*.NC", "*.NC"},
      {"OpenExt1", std::string(80, 'x'), std::string(80, 'x')},
      {"PstName", cp932::FromUtf8("置換.pst"), cp932::FromUtf8("置換.pst")},
      {"MacroCallOn", "1," + Repeat("0", 38) + ",true", "true," + Repeat("false", 38) + ",true"},
      {"MacroCallNo", Repeat("-9", 40), Repeat("-9", 40)},
      {"StatusBar3.BarAlign", "255", "255"},
      {"StatusBar8.FontSize", "12", "12"},
  };
  for (const Case& c : cases) {
    TOsmetOp op;
    SetOptionFromText(op, c.name, c.text);
    EXPECT_EQ(OptionValueText(op, c.name), c.readBack) << c.name << "=" << c.text;
  }
}

// The grids need exactly 40 cells that all parse. Integers reject trailing spaces, fractions and
// values past the int32 range, and a status bar index above 8 or a missing dot makes the name
// unknown.
TEST(OptionText, UnknownNamesAndBadValuesAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::string text;
    MsgId message;
  };
  const Case cases[] = {
      {"NoSuchOption", "1", MsgId::UnknownOptionName},
      {"lstload", "1", MsgId::UnknownOptionName},
      {"StatusBar9.BarText", "", MsgId::UnknownOptionName},
      {"StatusBar0.Nothing", "", MsgId::UnknownOptionName},
      {"StatusBar0BarText", "", MsgId::UnknownOptionName},
      {"LstLoad", "yes", MsgId::BadOptionValue},
      {"LstLoad", "", MsgId::BadOptionValue},
      {"NCDecimal", "2147483648", MsgId::BadOptionValue},
      {"NCDecimal", "1.5", MsgId::BadOptionValue},
      {"NCDecimal", "3 ", MsgId::BadOptionValue},
      {"Color_Cut1", "0x1FFFFFFFF", MsgId::BadOptionValue},
      {"Color_Cut1", "-1", MsgId::BadOptionValue},
      {"G0_F", "abc", MsgId::BadOptionValue},
      {"G0_F", "inf", MsgId::BadOptionValue},
      {"G0_F", "1,5", MsgId::BadOptionValue},
      {"Ono_Adress", "LL", MsgId::BadOptionValue},
      {"StatusBar0.BarAlign", "256", MsgId::BadOptionValue},
      {"OpenExt1", std::string(81, 'x'), MsgId::OptionTextTooLong},
      {"MacroCallNo", Repeat("1", 39), MsgId::BadOptionValue},
      {"MacroCallNo", Repeat("1", 41), MsgId::BadOptionValue},
      {"MacroCallNo", Repeat("1", 20) + ",x," + Repeat("1", 19), MsgId::BadOptionValue},
  };
  for (const Case& c : cases) {
    TOsmetOp op;
    op.SetSettingsDefaults();
    // A copy taken before the call lets the test check that a refused value leaves both the
    // options and the status bars unchanged.
    const TOsmetOp before = op;
    try {
      SetOptionFromText(op, c.name, c.text);
      ADD_FAILURE() << c.name << "=" << c.text << " was taken";
    } catch (const ConversionError& e) {
      // The exception text must begin with the message for the expected MsgId. Anything after that
      // prefix is not checked.
      EXPECT_TRUE(std::string(e.Text()).starts_with(MessageText(c.message))) << c.name << "=" << c.text;
    }
    EXPECT_TRUE(op.Options() == before.Options() && op.StatusBars() == before.StatusBars()) << c.name;
  }
  EXPECT_THROW(OptionValueText(TOsmetOp(), "NoSuchOption"), ConversionError);
}

// Reading every name and setting the same text back must reproduce the same bytes, so each printed
// form is exact enough to parse back without loss.
TEST(OptionText, EveryOptionNameReadsAndItsTextSetsTheSameBytes) {
  TOsmetOp op;
  op.SetSettingsDefaults();
  const std::vector<std::string> names = OptionNames();
  // Eight fields for each of the nine status bars come first, ordered bar by bar, followed by the
  // 157 option fields. That makes names[8] the first field of bar 1.
  ASSERT_EQ(names.size(), 9u * 8u + 157u);
  EXPECT_EQ(names.front(), "StatusBar0.BarVisible");
  EXPECT_EQ(names[8], "StatusBar1.BarVisible");
  EXPECT_EQ(names.back(), "DrawOriginRpt");
  for (const std::string& name : names) {
    TOsmetOp copy = op;
    SetOptionFromText(copy, name, OptionValueText(op, name));
    EXPECT_TRUE(copy.Options() == op.Options() && copy.StatusBars() == op.StatusBars()) << name;
  }
}

}  // namespace
}  // namespace osmet
