/*
 * Maps the seven editor elements of the settings window onto fields of EditorAppearance, and looks
 * up grid colours and elements by name. ColoursOf reads an element's current pair, and
 * SetElementColour writes one side of it. Several elements share storage: the text element spreads
 * over every text class except selection and also drives the editor and caret-row backgrounds. The
 * comment element lives in the "(" ")" bracket pair, which is created on its first write.
 * SetEditorFont copies the font's style into every class and bracket pair.
 */
#include "settings/editor_colours.h"

#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::string_view kCommentOpen = "(";
constexpr std::string_view kCommentClose = ")";

TextColour& ClassColour(EditorAppearance& appearance, TextClass textClass) {
  // Indexes the class table directly by the TextClass value, so the enum values must be valid
  // positions in View.Colors.
  return appearance.View.Colors[static_cast<std::size_t>(textClass)];
}

// The bracket pair that colours NC comments; nullptr when there is none.
BracketItem* CommentBrackets(EditorAppearance& appearance) {
  for (BracketItem& item : appearance.View.Brackets) {
    // The first pair with exactly "(" and ")" is the one used; any later pair with the same
    // brackets is left alone.
    if (item.LeftBracket == kCommentOpen && item.RightBracket == kCommentClose) return &item;
  }
  return nullptr;
}

const BracketItem* CommentBrackets(const EditorAppearance& appearance) {
  // The const overload shares the search and only reads the pair it finds.
  return CommentBrackets(const_cast<EditorAppearance&>(appearance));
}

void SetSide(Colour& foreground, Colour& background, ColourSide side, Colour colour) {
  (side == ColourSide::Foreground ? foreground : background) = colour;
}

}  // namespace

std::optional<std::size_t> GridIndexOf(Colour colour) {
  for (std::size_t i = 0; i < kGridColours.size(); ++i) {
    // The first entry with that colour gives the cell, counted row by row over the 4 x 4 grid; for
    // example, red is 9.
    if (kGridColours[i].colour == colour) return i;
  }
  return std::nullopt;
}

std::optional<Colour> GridColourNamed(std::string_view name) {
  const std::string upper = sjis::UpperAscii(name);
  for (const GridColour& entry : kGridColours) {
    // Both sides are upper-cased in ASCII, so "Red" and "RED" both find red.
    if (sjis::UpperAscii(entry.name) == upper) return entry.colour;
  }
  return std::nullopt;
}

std::optional<EditorElement> EditorElementNamed(std::string_view name) {
  for (std::size_t i = 0; i < kEditorElementNames.size(); ++i) {
    // Either the command-line name or the UTF-8 caption matches, compared exactly; the array
    // position is the enum value.
    if (kEditorElementNames[i].name == name || kEditorElementNames[i].captionUtf8 == name) {
      return static_cast<EditorElement>(i);
    }
  }
  return std::nullopt;
}

ElementColours ColoursOf(const EditorAppearance& appearance, EditorElement element) {
  const auto& classes = appearance.View.Colors;
  switch (element) {
    case EditorElement::Text:
      // Text shows the Ank class foreground on the editor's own background, which is what
      // SetElementColour writes as the text background.
      return {classes[static_cast<std::size_t>(TextClass::Ank)].Color, appearance.Color};
    case EditorElement::Selection: {
      const TextColour& selection = classes[static_cast<std::size_t>(TextClass::Select)];
      return {selection.Color, selection.BkColor};
    }
    case EditorElement::Comment: {
      const BracketItem* brackets = CommentBrackets(appearance);
      // With no comment pair, the grid shows black on white, but nothing is stored until a colour
      // is set.
      if (brackets == nullptr) return {colours::kBlack, colours::kWhite};
      return {brackets->Color.Color, brackets->Color.BkColor};
    }
    case EditorElement::ReturnMark:
      return {appearance.Marks.RetMark.Color, std::nullopt};
    case EditorElement::CaretRow:
      return {appearance.CursorColor, appearance.CursorBkColor};
    case EditorElement::ExecutingLine:
      return {appearance.BCursorColor, appearance.BCursorBkColor};
    case EditorElement::LineNumbers:
      return {appearance.Leftbar.Color, appearance.Leftbar.BkColor};
  }
  // Reached only for a value outside the enum, giving black with no background.
  return {};
}

void SetElementColour(EditorAppearance& appearance, EditorElement element, ColourSide side, Colour colour) {
  switch (element) {
    case EditorElement::Text:
      for (std::size_t i = 0; i < kTextClassCount; ++i) {
        // The selection class is skipped so that it keeps its own colours under the Selection
        // element.
        if (i == static_cast<std::size_t>(TextClass::Select)) continue;
        TextColour& textClass = appearance.View.Colors[i];
        SetSide(textClass.Color, textClass.BkColor, side, colour);
      }
      // A text background also becomes the editor and caret-row background, so reading CaretRow
      // afterwards shows the new background.
      if (side == ColourSide::Background) {
        appearance.Color = colour;
        appearance.CursorBkColor = colour;
      }
      return;
    case EditorElement::Selection: {
      TextColour& selection = ClassColour(appearance, TextClass::Select);
      SetSide(selection.Color, selection.BkColor, side, colour);
      return;
    }
    case EditorElement::Comment: {
      BracketItem* brackets = CommentBrackets(appearance);
      if (brackets == nullptr) {
        // The new pair starts with default colours; only the chosen side is set here.
        appearance.View.Brackets.push_back({std::string(kCommentOpen), std::string(kCommentClose), {}});
        brackets = &appearance.View.Brackets.back();
      }
      SetSide(brackets->Color.Color, brackets->Color.BkColor, side, colour);
      return;
    }
    case EditorElement::ReturnMark:
      // A background for the return mark is ignored, matching HasBackground.
      if (side == ColourSide::Foreground) appearance.Marks.RetMark.Color = colour;
      return;
    case EditorElement::CaretRow:
      SetSide(appearance.CursorColor, appearance.CursorBkColor, side, colour);
      return;
    case EditorElement::ExecutingLine:
      SetSide(appearance.BCursorColor, appearance.BCursorBkColor, side, colour);
      return;
    case EditorElement::LineNumbers:
      SetSide(appearance.Leftbar.Color, appearance.Leftbar.BkColor, side, colour);
      return;
  }
}

void SetEditorFont(EditorAppearance& appearance, const FontSpec& font) {
  appearance.Font = font;
  // Only the style is spread; the colours of the classes and pairs are kept.
  for (TextColour& textClass : appearance.View.Colors) textClass.Style = font.Style;
  for (BracketItem& brackets : appearance.View.Brackets) brackets.Color.Style = font.Style;
}

}  // namespace osmet
