#pragma once
// The editor colours of the settings window: seven elements of the editor
// appearance, each with a foreground and (all but the return mark) a
// background, chosen from a grid of the 16 standard colours.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "options/colours.h"
#include "options/editor_appearance.h"

namespace osmet {

struct GridColour {
  std::string_view name;  // as the command line names it
  Colour colour;
};

// The grid in its order: 4 x 4, row by row.
inline constexpr std::size_t kGridColourCount = 16;
inline constexpr std::array<GridColour, kGridColourCount> kGridColours = {{
    {"black", colours::kBlack},
    {"maroon", colours::kMaroon},
    {"green", colours::kGreen},
    {"olive", colours::kOlive},
    {"navy", colours::kNavy},
    {"purple", colours::kPurple},
    {"teal", colours::kTeal},
    {"silver", colours::kSilver},
    {"gray", colours::kGray},
    {"red", colours::kRed},
    {"lime", colours::kLime},
    {"yellow", colours::kYellow},
    {"blue", colours::kBlue},
    {"fuchsia", colours::kFuchsia},
    {"aqua", colours::kAqua},
    {"white", colours::kWhite},
}};

// The grid cell of a colour; nullopt for a colour outside the 16.
std::optional<std::size_t> GridIndexOf(Colour colour);
// The grid colour of that name (ASCII letters in any case); nullopt for none.
std::optional<Colour> GridColourNamed(std::string_view name);

enum class EditorElement : std::uint8_t {
  Text,           // "ﾃｷｽﾄ文字"
  Selection,      // "選択文字"
  Comment,        // "ｺﾒﾝﾄ文字"
  ReturnMark,     // "ﾘﾀｰﾝ"
  CaretRow,       // "ｶｰｿﾙ行"
  ExecutingLine,  // "描画ｶｰｿﾙ行"
  LineNumbers,    // "行番号"
};

inline constexpr std::size_t kEditorElementCount = 7;

struct EditorElementName {
  std::string_view captionUtf8;
  std::string_view name;  // as the command line names it
};

inline constexpr std::array<EditorElementName, kEditorElementCount> kEditorElementNames = {{
    {"ﾃｷｽﾄ文字", "text"},
    {"選択文字", "selection"},
    {"ｺﾒﾝﾄ文字", "comment"},
    {"ﾘﾀｰﾝ", "return"},
    {"ｶｰｿﾙ行", "caret-row"},
    {"描画ｶｰｿﾙ行", "executing-line"},
    {"行番号", "line-numbers"},
}};

// The element named by its command-line name or its caption (UTF-8).
std::optional<EditorElement> EditorElementNamed(std::string_view name);

enum class ColourSide : std::uint8_t { Foreground, Background };

inline bool HasBackground(EditorElement element) { return element != EditorElement::ReturnMark; }

// The element's current colours as the grid marks them: its foreground, and
// its background (none for the return mark).
struct ElementColours {
  Colour foreground = colours::kBlack;
  std::optional<Colour> background;
};
ElementColours ColoursOf(const EditorAppearance& appearance, EditorElement element);

// Sets one side of an element:
// - text: the colour of every text class but the selection; its background
//   is also the background of those classes, of the editor and of the caret
//   row;
// - selection: the selection class;
// - comment: the bracket pair "(" ")" (added when the appearance has none);
// - return mark: its colour (it has no background: nothing changes);
// - caret row, executing line: their own two colours;
// - line numbers: the line-number bar.
void SetElementColour(EditorAppearance& appearance, EditorElement element, ColourSide side, Colour colour);

// The style of the font chosen for the editor also becomes the style of
// every text class and of every bracket pair.
void SetEditorFont(EditorAppearance& appearance, const FontSpec& font);

}  // namespace osmet
