#pragma once
// EditorAppearance: the persistent property set of the NC editor (the
// editor file "OsmetWin.edi"): background colour, caret options, font,
// margins, marks, reserved words, scroll bars, view settings (colours of the
// text classes, brackets), word wrap and its options, the line-number bar,
// and the editor's own highlight colours. Texts are Shift-JIS bytes.
//
// The defaults are the main window's editor: a fixed-pitch font, return marks
// in purple, margins of 8, no line-number bar, no scroll bars, soft tabs of
// 2, the caret confined to the text, and one bracket pair "(" ")" in teal on
// white so that NC comments stand out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "options/colours.h"

namespace osmet {

// Font style bits.
inline constexpr std::int32_t kFontBold = 1;
inline constexpr std::int32_t kFontItalic = 2;

struct CaretOptions {
  bool AutoIndent = true;
  bool BackSpaceUnIndent = false;
  bool FreeCaret = false;  // caret may stand beyond the end of a line
  bool FreeRow = false;    // caret may stand below the last line
  bool InTab = false;      // the Tab key is taken as text
  bool KeepCaret = false;  // caret column kept when moving between rows
  bool RowSelect = false;
  bool SelMove = true;  // a selection may be dragged
  bool SoftTab = true;
  std::int32_t TabSpaceCount = 2;

  bool operator==(const CaretOptions&) const = default;
};

struct FontSpec {
  std::string Name = "FixedSys";
  std::int32_t Size = 14;  // points; 19 pixels high at 96 dots per inch
  std::int32_t Style = 0;  // kFontBold | kFontItalic

  bool operator==(const FontSpec&) const = default;
};

struct Margins {
  std::int32_t Character = 0;  // extra pixels between characters
  std::int32_t Left = 8;
  std::int32_t Line = 0;  // extra pixels between lines
  std::int32_t Top = 8;

  bool operator==(const Margins&) const = default;
};

struct Mark {
  bool Visible = false;
  Colour Color = colours::kBlack;

  bool operator==(const Mark&) const = default;
};

struct EditorMarks {
  Mark EofMark{false, colours::kNavy};
  Mark RetMark{true, colours::kPurple};
  Mark WrapMark{false, colours::kNavy};
  Mark Underline{false, colours::kWhite};

  bool operator==(const EditorMarks&) const = default;
};

enum class ScrollBarSet : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// The colouring of one class of text.
struct TextColour {
  Colour Color = colours::kBlack;
  Colour BkColor = colours::kWhite;
  std::int32_t Style = 0;

  bool operator==(const TextColour&) const = default;
};

enum class TextClass : std::size_t { Ank, Comment, Dbcs, Hit, Int, Mail, Reserve, Select, Str, Symbol, Url, Count };
inline constexpr std::size_t kTextClassCount = static_cast<std::size_t>(TextClass::Count);
// Names of the text classes in the editor file, in TextClass order.
inline constexpr std::array<std::string_view, kTextClassCount> kTextClassNames = {
    "Ank", "Comment", "DBCS", "Hit", "Int", "Mail", "Reserve", "Select", "Str", "Symbol", "Url"};

struct BracketItem {
  std::string LeftBracket;
  std::string RightBracket;
  TextColour Color;

  bool operator==(const BracketItem&) const = default;
};

// Black on white, the selection white on navy.
inline std::array<TextColour, kTextClassCount> DefaultTextColours() {
  std::array<TextColour, kTextClassCount> result{};
  result[static_cast<std::size_t>(TextClass::Select)] = {colours::kWhite, colours::kNavy, 0};
  return result;
}

struct EditorView {
  std::vector<BracketItem> Brackets{{"(", ")", {colours::kTeal, colours::kWhite, 0}}};
  std::array<TextColour, kTextClassCount> Colors = DefaultTextColours();
  std::string Commenter;  // starts a comment running to the line end
  bool ControlCode = false;
  std::string HexPrefix;
  bool Mail = false;
  std::string Quotation;
  bool Url = false;

  TextColour& ColorOf(TextClass textClass) { return Colors[static_cast<std::size_t>(textClass)]; }
  bool operator==(const EditorView&) const = default;
};

struct WrapOptions {
  bool FollowRetMark = false;
  bool FollowPunctuation = false;
  bool Leading = false;
  bool WordBreak = false;
  std::int32_t WrapByte = 80;
  std::string FollowStr;
  std::string LeadStr;
  std::string PunctuationStr;

  bool operator==(const WrapOptions&) const = default;
};

struct LineNumberBar {
  bool Visible = false;
  std::int32_t Column = 4;  // digits shown
  bool Edge = true;
  bool ZeroBase = false;
  bool ZeroLead = false;
  Colour Color = colours::kBlack;
  Colour BkColor = colours::kSilver;

  bool operator==(const LineNumberBar&) const = default;
};

struct EditorAppearance {
  Colour Color = colours::kWhite;  // background
  CaretOptions Caret;
  FontSpec Font;
  Margins Margin;
  EditorMarks Marks;
  std::vector<std::string> ReserveWordList;
  ScrollBarSet ScrollBars = ScrollBarSet::None;
  EditorView View;
  bool WordWrap = false;
  WrapOptions WrapOption;
  LineNumberBar Leftbar;
  // The editor's own properties: the executing-line display flag (always
  // stored false) and the colours of the caret row and the executing line.
  bool ByougaLine = false;
  Colour CursorColor = colours::kMaroon;
  Colour CursorBkColor = colours::kWhite;
  Colour BCursorColor = colours::kWhite;
  Colour BCursorBkColor = colours::kRed;

  bool operator==(const EditorAppearance&) const = default;
};

}  // namespace osmet
