// The pages of the settings window with rules of their own: the special-code
// table, the editor colours, the status bars and the script registry.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp932.h"
#include "options/option_defaults.h"
#include "settings/editor_colours.h"
#include "settings/script_page.h"
#include "settings/special_code_page.h"
#include "settings/status_bar_page.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Under the default options, row 0 hides O9000 and shows nine cells, and rows 1 and 2 show ten
// each. Row 3 shows O9040 to O9049 rather than O9030 onward.
TEST(SpecialCodePageTest, CaptionsFollowThePatternsBase) {
  const OptionsBlock options = SettingsDefaultOptions();
  struct Case {
    int row;
    const char* first;  // the first shown caption
    const char* last;
    int shown;
  };
  for (const Case& c : {Case{0, "O9001 =", "O9009 =", 9}, Case{1, "O9010 =", "O9019 =", 10},
                        Case{2, "O9020 =", "O9029 =", 10}, Case{3, "O9040 =", "O9049 =", 10}}) {
    SCOPED_TRACE(c.row);
    std::vector<std::string> shown;
    for (const SpecialCodeCell& cell : SpecialCodeCells(options, c.row)) {
      // Only visible cells count here, because SpecialCodeCells also returns the hidden ones.
      if (cell.visible) shown.push_back(cell.captionSjis);
    }
    ASSERT_EQ(static_cast<int>(shown.size()), c.shown);
    EXPECT_EQ(shown.front(), c.first);
    EXPECT_EQ(shown.back(), c.last);
  }
}

TEST(SpecialCodePageTest, EveryChangeIsStoredAtOnceInItsCell) {
  OptionsBlock options = SettingsDefaultOptions();
  // The setters take row and column and write straight into the block, where MacroCallNo and
  // MacroCallOn read them back.
  ASSERT_TRUE(SetSpecialCode(options, 1, 1, "123").accepted);
  ASSERT_TRUE(SetSpecialOn(options, 1, 1, true).accepted);
  ASSERT_TRUE(SetSpecialCode(options, 3, 9, "999").accepted);
  EXPECT_EQ(options.MacroCallNo(1, 1), 123);
  EXPECT_TRUE(options.MacroCallOn(1, 1));
  EXPECT_EQ(options.MacroCallNo(3, 9), 999);
  // SpecialCodeTableText lists a row as caption, code and on or off, one cell per line.
  EXPECT_EQ(SpecialCodeTableText(options, 1).substr(0, 31), "O9010 = 0 off\nO9011 = 123 on\nO9");

  // The hidden O9000 cell, codes above three digits, negative codes and row 4 are all refused, and
  // none of them may touch the block.
  const OptionsBlock before = options;
  EXPECT_FALSE(SetSpecialCode(options, 0, 0, "5").accepted);  // O9000 is hidden
  EXPECT_FALSE(SetSpecialOn(options, 0, 0, true).accepted);
  EXPECT_FALSE(SetSpecialCode(options, 2, 3, "1000").accepted);  // three digits
  EXPECT_FALSE(SetSpecialCode(options, 2, 3, "-1").accepted);
  EXPECT_FALSE(SetSpecialCode(options, 4, 0, "1").accepted);
  EXPECT_EQ(options, before);
}

TEST(EditorColoursTest, GridHasTheSixteenStandardColoursInOrder) {
  // The grid is in this fixed sixteen-colour order. GridIndexOf maps each colour back to its
  // position and gives nullopt for any other colour, and GridColourNamed matches 'Teal' to the
  // name 'teal'.
  const char* names[] = {"black", "maroon", "green", "olive", "navy", "purple", "teal", "silver",
                         "gray",  "red",    "lime",  "yellow", "blue", "fuchsia", "aqua", "white"};
  for (std::size_t i = 0; i < kGridColourCount; ++i) {
    EXPECT_EQ(kGridColours[i].name, names[i]);
    EXPECT_EQ(GridIndexOf(kGridColours[i].colour), i);
  }
  EXPECT_EQ(GridColourNamed("Teal"), colours::kTeal);
  EXPECT_EQ(GridIndexOf(0x00123456), std::nullopt);
}

TEST(EditorColoursTest, EachElementSetsItsPropertiesAndMarksThem) {
  // For every element the foreground reads back, and a background reads back only where
  // HasBackground holds; otherwise ColoursOf has none.
  for (std::size_t e = 0; e < kEditorElementCount; ++e) {
    const auto element = static_cast<EditorElement>(e);
    SCOPED_TRACE(kEditorElementNames[e].name);
    EditorAppearance appearance;
    SetElementColour(appearance, element, ColourSide::Foreground, colours::kOlive);
    SetElementColour(appearance, element, ColourSide::Background, colours::kGreen);
    const ElementColours shown = ColoursOf(appearance, element);
    EXPECT_EQ(shown.foreground, colours::kOlive);
    EXPECT_EQ(shown.background.has_value(), HasBackground(element));
    if (shown.background) {
      EXPECT_EQ(*shown.background, colours::kGreen);
    }
  }
}

TEST(EditorColoursTest, ElementsReachTheAppearanceProperties) {
  // One element can drive several properties. The Text background sets the editor colour, the
  // cursor background and other text classes' backgrounds such as Comment. Its foreground sets the
  // Int class, while the Select class keeps its default.
  EditorAppearance appearance;
  SetElementColour(appearance, EditorElement::Text, ColourSide::Background, colours::kNavy);
  SetElementColour(appearance, EditorElement::Text, ColourSide::Foreground, colours::kYellow);
  EXPECT_EQ(appearance.Color, colours::kNavy);
  EXPECT_EQ(appearance.CursorBkColor, colours::kNavy);
  EXPECT_EQ(appearance.View.ColorOf(TextClass::Int).Color, colours::kYellow);
  EXPECT_EQ(appearance.View.ColorOf(TextClass::Comment).BkColor, colours::kNavy);
  EXPECT_EQ(appearance.View.ColorOf(TextClass::Select), EditorAppearance{}.View.ColorOf(TextClass::Select));

  // Comment colours go to the first bracket pair; the other elements each reach a property of
  // their own.
  SetElementColour(appearance, EditorElement::Comment, ColourSide::Foreground, colours::kRed);
  EXPECT_EQ(appearance.View.Brackets.at(0).Color.Color, colours::kRed);
  SetElementColour(appearance, EditorElement::ReturnMark, ColourSide::Foreground, colours::kLime);
  EXPECT_EQ(appearance.Marks.RetMark.Color, colours::kLime);
  SetElementColour(appearance, EditorElement::CaretRow, ColourSide::Foreground, colours::kBlue);
  EXPECT_EQ(appearance.CursorColor, colours::kBlue);
  SetElementColour(appearance, EditorElement::ExecutingLine, ColourSide::Background, colours::kPurple);
  EXPECT_EQ(appearance.BCursorBkColor, colours::kPurple);
  SetElementColour(appearance, EditorElement::LineNumbers, ColourSide::Background, colours::kWhite);
  EXPECT_EQ(appearance.Leftbar.BkColor, colours::kWhite);

  // Without a comment pair one is added.
  EditorAppearance bare;
  // With the bracket list empty, setting a comment colour creates one pair whose left bracket is
  // '(' and colours it.
  bare.View.Brackets.clear();
  SetElementColour(bare, EditorElement::Comment, ColourSide::Background, colours::kAqua);
  ASSERT_EQ(bare.View.Brackets.size(), 1u);
  EXPECT_EQ(bare.View.Brackets[0].LeftBracket, "(");
  EXPECT_EQ(bare.View.Brackets[0].Color.BkColor, colours::kAqua);
}

TEST(EditorColoursTest, FontStyleBecomesTheStyleOfTextAndBrackets) {
  // The style is copied into the Ank text class and the first bracket pair as well as into the
  // font.
  EditorAppearance appearance;
  SetEditorFont(appearance, {"IPAGothic", 12, kFontBold});
  EXPECT_EQ(appearance.Font.Name, "IPAGothic");
  EXPECT_EQ(appearance.View.ColorOf(TextClass::Ank).Style, kFontBold);
  EXPECT_EQ(appearance.View.Brackets[0].Color.Style, kFontBold);
}

TEST(StatusBarPageTest, FontGivesTheHeightOneAndAHalfTimesItsPixelHeight) {
  // The bar height is 1.5 times the pixel height of the point size: 12 points is 16 px, giving 24,
  // and 9 points is 12 px, giving 18.
  EXPECT_EQ(FontPixelHeight(12), 16);
  EXPECT_EQ(BarHeightForFont(12), 24);
  EXPECT_EQ(BarHeightForFont(9), 18);
  EXPECT_EQ(BarHeightForFont(10), 20);  // 13 px, 19.5 rounded to even

  StatusBarConf record = SettingsDefaultStatusBars()[1];
  // The font field is read as name, size and style caption. The bold caption is stored as style 1,
  // and the bar height follows the new size.
  ASSERT_TRUE(SetStatusBarField(record, "font", "IPAGothic,12,ﾎﾞｰﾙﾄﾞ")->accepted);
  EXPECT_EQ(record.FontName(), "IPAGothic");
  EXPECT_EQ(record.FontSize(), 12);
  EXPECT_EQ(record.FontStyle(), 1);
  EXPECT_EQ(record.BarHeight(), 24);
}

struct BarFieldCase {
  const char* field;
  std::string value;
  bool accepted;
};

TEST(StatusBarPageTest, FieldsAreWrittenWithinTheirLimits) {
  // Visible takes only Bool texts, and align takes only 上 or 下. Height 1000, a negative width, a
  // 61-character text, and fonts with size 0, style 5 or only a name are refused; 'A,B,9,2' is
  // accepted.
  const BarFieldCase cases[] = {
      {"visible", "true", true},     {"visible", "maybe", false}, {"align", "上", true},
      {"align", "下", true},         {"align", "左", false},      {"height", "30", true},
      {"height", "1000", false},     {"width", "-1", false},      {"text", "O0X0", true},
      {"text", std::string(61, 'X'), false},                      {"font", "Mono,0,0", false},
      {"font", "Mono,10,5", false},  {"font", "Mono", false},     {"font", "A,B,9,2", true},
  };
  for (const BarFieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.value);
    StatusBarConf record = SettingsDefaultStatusBars()[2];
    const StatusBarConf before = record;
    const auto result = SetStatusBarField(record, c.field, c.value);
    // A known field always returns a result, while an unknown field such as colour returns
    // nullopt.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->accepted, c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(record, before);
    }
  }
  StatusBarConf record;
  EXPECT_FALSE(SetStatusBarField(record, "colour", "red").has_value());
  // 上 is stored as align 1 and 下 as align 2.
  ASSERT_TRUE(SetStatusBarField(record, "align", "上")->accepted);
  EXPECT_EQ(record.BarAlign(), 1);
  ASSERT_TRUE(SetStatusBarField(record, "align", "下")->accepted);
  EXPECT_EQ(record.BarAlign(), 2);
}

TEST(StatusBarPageTest, ViewShowsTheRecordAndItsPreview) {
  OptionsBlock options = SettingsDefaultOptions();
  StatusBarConf record = SettingsDefaultStatusBars()[0];
  record.SetBarText("O0X0");
  record.SetBarHeight(0);
  // The preview is built from the bar text together with the options, so the O item shows the
  // program number from the defaults.
  const StatusBarView view = ViewOfStatusBar(record, options);
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(view.alignment, kBarAlignTop);
  EXPECT_EQ(view.height, 18);  // a stored 0 shows what the 9-point font gives
  EXPECT_EQ(cp932::ToUtf8(view.fontStyleSjis), "ﾉｰﾏﾙ");
  ASSERT_EQ(view.preview.size(), 3u);  // two items and the closing empty panel
  EXPECT_EQ(view.preview[0].text, "O:1000");
  EXPECT_EQ(view.preview[2].text, "");
}

TEST(ScriptPageTest, GroupsShowTheirLinesAndLabels) {
  TKStrings registry;
  for (int i = 0; i < 63; ++i) registry.Add("L" + std::to_string(i));
  registry.Put(21, "");
  const ScriptGroupView second = ViewOfScriptGroup(registry, 1);
  EXPECT_EQ(second.nameSjis, "");
  ASSERT_EQ(second.rows.size(), 10u);
  EXPECT_EQ(cp932::ToUtf8(second.rows[0].labelSjis), "ｽｸﾘﾌﾟﾄ :011");
  EXPECT_EQ(second.rows[0].titleSjis, "L22");
  EXPECT_EQ(second.rows[9].fileSjis, "L41");
  EXPECT_FALSE(second.rows[0].enabled);
  const ScriptGroupView third = ViewOfScriptGroup(registry, 2);
  EXPECT_EQ(third.nameSjis, "L42");
  EXPECT_EQ(third.rows[9].titleSjis, "L52");
  EXPECT_EQ(cp932::ToUtf8(third.rows[9].labelSjis), "ｽｸﾘﾌﾟﾄ :030");
  EXPECT_TRUE(third.rows[9].enabled);
}

TEST(ScriptPageTest, EditsGoToTheirLinesWhileTheGroupHasAName) {
  TKStrings registry;
  for (int i = 0; i < 63; ++i) registry.Add({});
  EXPECT_FALSE(SetScriptTitle(registry, 1, "Drill").accepted);  // group 1 has no name
  ASSERT_TRUE(SetScriptGroupName(registry, 0, "穴あけ").accepted);
  ASSERT_TRUE(SetScriptTitle(registry, 1, "Drill").accepted);
  ASSERT_TRUE(SetScriptFile(registry, 10, "drill.pas").accepted);
  EXPECT_EQ(cp932::ToUtf8(registry.Get(0)), "穴あけ");
  EXPECT_EQ(registry.Get(1), "Drill");
  EXPECT_EQ(registry.Get(20), "drill.pas");
  EXPECT_FALSE(SetScriptTitle(registry, 31, "x").accepted);
  EXPECT_FALSE(SetScriptGroupName(registry, 1, "a\r\nb").accepted);
}

TEST(ScriptPageTest, FileChoicesAreThePasFilesOfTheScriptFolder) {
  // Without a Script folder there are no choices. With one, only .pas files count in either letter
  // case, and A.PAS is listed before b.pas.
  test::TempDir dir;
  EXPECT_TRUE(ScriptFileChoices(dir.Path()).empty());
  std::filesystem::create_directory(dir.File("Script"));
  dir.Write("Script/b.pas", "");
  dir.Write("Script/A.PAS", "");
  dir.Write("Script/notes.txt", "");
  EXPECT_EQ(ScriptFileChoices(dir.Path()), (std::vector<std::string>{"A.PAS", "b.pas"}));
}

}  // namespace
}  // namespace osmet
