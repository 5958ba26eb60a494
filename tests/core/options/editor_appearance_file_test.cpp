// The editor file "OsmetWin.edi" in its text form.

#include "options/editor_appearance_file.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp932.h"

namespace osmet {
namespace {

// Changes at least one member of every group the file stores, so a round trip that drops or mixes
// up a group shows as an inequality. ByougaLine is left at its default so that the result can
// serve as the expected value after loading.
EditorAppearance Customised() {
  EditorAppearance a;
  a.Color = colours::kNavy;
  a.Caret.FreeCaret = true;
  a.Caret.TabSpaceCount = 8;
  a.Font = {cp932::FromUtf8("ＭＳ ゴシック"), 11, kFontBold | kFontItalic};
  a.Margin.Left = 3;
  a.Marks.Underline = {true, colours::kFuchsia};
  a.ReserveWordList = {"IF", "GOTO", "WHILE"};
  a.ScrollBars = ScrollBarSet::Both;
  a.View.Brackets = {{"(", ")", {colours::kTeal, colours::kWhite, 0}}, {"[", "]", {colours::kRed, colours::kBlack, 1}}};
  a.View.ColorOf(TextClass::Comment) = {colours::kLime, colours::kBlack, kFontItalic};
  a.View.Commenter = ";";
  a.View.HexPrefix = "$";
  a.View.Quotation = "'";
  a.WordWrap = true;
  a.WrapOption.WrapByte = 120;
  a.WrapOption.LeadStr = cp932::FromUtf8("（「");
  a.Leftbar.Visible = true;
  a.CursorColor = colours::kAqua;
  a.BCursorBkColor = colours::kGray;
  return a;
}

// ByougaLine is set to true before writing, yet the text must hold false and the loaded value must
// equal Customised(). Whatever the appearance holds for this member, the file keeps its default.
TEST(EditorAppearanceFile, WriteThenReadGivesTheSameAppearanceWithoutTheExecutingLine) {
  EditorAppearance saved = Customised();
  saved.ByougaLine = true;
  const std::string text = EditorAppearanceText(saved);
  EXPECT_TRUE(text.starts_with("OsmetEditorAppearance 1\r\n"));
  EXPECT_NE(text.find("\r\nByougaLine=false\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n"));
  // Every line ends in CR LF with no empty line between them, and the text starts with the header
  // line.
  EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);

  EditorAppearance loaded;
  ASSERT_TRUE(ApplyEditorAppearanceText(text, loaded));
  EditorAppearance expected = Customised();
  EXPECT_EQ(loaded, expected);
}

// Four inputs are tried: empty text, a binary stream, key lines with no header, and a header whose
// first word differs. Each must return false and leave the target exactly as it was.
TEST(EditorAppearanceFile, FilesThatAreNotOfThisFormatCountAsAbsent) {
  const std::string contents[] = {"", std::string("TPF0\x0cTKEditorProp\x05Color", 23), "Color=0x000000FF\r\n",
                                  "OsmetEditorAppearanceX\r\nColor=0x000000FF\r\n"};
  for (const std::string& content : contents) {
    EditorAppearance a = Customised();
    EXPECT_FALSE(ApplyEditorAppearanceText(content, a));
    EXPECT_EQ(a, Customised());
  }
}

// Only Margin.Left is named, yet the word list, brackets and the four strings end up empty.
// Loading clears these before applying the file, so a file that omits them cannot leave old
// entries behind.
TEST(EditorAppearanceFile, ListsAndStringsTheFileDecidesAreClearedFirst) {
  EditorAppearance a = Customised();
  ASSERT_TRUE(ApplyEditorAppearanceText("OsmetEditorAppearance 1\r\nMargin.Left=5\r\n", a));
  EXPECT_TRUE(a.ReserveWordList.empty());
  EXPECT_TRUE(a.View.Brackets.empty());
  EXPECT_EQ(a.View.HexPrefix, "");
  EXPECT_EQ(a.View.Quotation, "");
  EXPECT_EQ(a.View.Commenter, "");
  EXPECT_EQ(a.WrapOption.LeadStr, "");
  // Everything else keeps its value unless the file names it.
  EXPECT_EQ(a.Margin.Left, 5);
  EXPECT_EQ(a.Font, Customised().Font);
  EXPECT_EQ(a.Color, colours::kNavy);
}

// A header with version 2 is still accepted. Unknown names, lines without '=', non-numeric or
// out-of-range values and a non-numeric bracket index are each skipped, and the members they name
// keep their prior values. SoftTab keeps a default that the expectation shows is true.
TEST(EditorAppearanceFile, UnknownNamesAndUnreadableValuesAreIgnored) {
  EditorAppearance a;
  const std::string text =
      "OsmetEditorAppearance 2\r\n"
      "Gutter.Width=30\r\n"
      "Margin.Left=abc\r\n"
      "Margin.Top=12\r\n"
      "ScrollBars=7\r\n"
      "Caret.SoftTab=maybe\r\n"
      "no separator here\r\n"
      "View.Brackets.x.LeftBracket={\r\n"
      "View.Brackets.1.LeftBracket=<\r\n"
      "View.Brackets.1.RightBracket=>\r\n"
      "ReserveWordList=END\r\n"
      "ByougaLine=true\r\n";
  ASSERT_TRUE(ApplyEditorAppearanceText(text, a));
  EXPECT_EQ(a.Margin.Left, EditorAppearance{}.Margin.Left);
  EXPECT_EQ(a.Margin.Top, 12);
  EXPECT_EQ(a.ScrollBars, ScrollBarSet::None);
  EXPECT_TRUE(a.Caret.SoftTab);
  // Bracket index 1 yields a single entry at position 0, while the entry with index x is dropped.
  ASSERT_EQ(a.View.Brackets.size(), 1u);
  EXPECT_EQ(a.View.Brackets[0].LeftBracket, "<");
  EXPECT_EQ(a.View.Brackets[0].RightBracket, ">");
  EXPECT_EQ(a.ReserveWordList, std::vector<std::string>{"END"});
  EXPECT_FALSE(a.ByougaLine);
}

// The writer strips CR and LF from a value, so "A\r\nB" is read back as "AB". The Font check shows
// the lines after it were still read in step.
TEST(EditorAppearanceFile, LineBreaksInsideAValueAreNotStored) {
  EditorAppearance a;
  a.View.Commenter = "A\r\nB";
  EditorAppearance loaded;
  ASSERT_TRUE(ApplyEditorAppearanceText(EditorAppearanceText(a), loaded));
  EXPECT_EQ(loaded.View.Commenter, "AB");
  EXPECT_EQ(loaded.Font, a.Font);
}

}  // namespace
}  // namespace osmet
