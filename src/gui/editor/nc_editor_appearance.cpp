// The editor appearance ("OsmetWin.edi") applied to the editor widget.

#include <QScrollBar>

#include "gui/base/qt_colour.h"
#include "gui/base/qt_fonts.h"
#include "gui/editor/bracket_highlighter.h"
#include "gui/editor/line_number_area.h"
#include "gui/editor/nc_editor.h"
#include "gui/editor/nc_editor_colours.h"

namespace osmet {
namespace {

// The enum's value is the index into View.Colors, so the order of TextClass has to match the order
// of that array.
const TextColour& ColourOf(const EditorAppearance& appearance, TextClass textClass) {
  return appearance.View.Colors[static_cast<std::size_t>(textClass)];
}

// A shown bar appears only when the text overflows the view; a hidden bar never appears, however
// long or wide the text.
Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

}  // namespace

void NcEditor::ApplyAppearance(const EditorAppearance& appearance) {
  setFont(FontFromOptions(appearance.Font.Name, appearance.Font.Size, appearance.Font.Style));

  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColorFromColour(appearance.Color));
  // Plain text takes the foreground of the Ank class, and the base colour comes from the
  // appearance's own Color.
  colours.setColor(QPalette::Text, QColorFromColour(ColourOf(appearance, TextClass::Ank).Color));
  const TextColour& selection = ColourOf(appearance, TextClass::Select);
  // The selection's background and foreground go to the Qt palette here and are copied again into
  // colours_ below, for the marks the editor paints itself.
  colours.setColor(QPalette::Highlight, QColorFromColour(selection.BkColor));
  colours.setColor(QPalette::HighlightedText, QColorFromColour(selection.Color));
  setPalette(colours);

  // Qt applies one document margin to all four sides, so the left margin sets the others too.
  document()->setDocumentMargin(appearance.Margin.Left);
  setLineWrapMode(appearance.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // ScrollBars is read as a bit set: with both the Horizontal and Vertical bits set, both bars may
  // show; with neither set, both stay off.
  const auto bars = static_cast<std::int32_t>(appearance.ScrollBars);
  setHorizontalScrollBarPolicy(Policy((bars & static_cast<std::int32_t>(ScrollBarSet::Horizontal)) != 0));
  setVerticalScrollBarPolicy(Policy((bars & static_cast<std::int32_t>(ScrollBarSet::Vertical)) != 0));

  takesTab_ = appearance.Caret.InTab;
  softTab_ = appearance.Caret.SoftTab;
  // A count below 1 is raised to 1, so a tab stop is never zero wide; for example, 0 or -3 gives
  // one space.
  tabSpaces_ = std::max(appearance.Caret.TabSpaceCount, 1);
  // This must follow setFont: the width of a space is measured with the new font's metrics.
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * tabSpaces_);

  colours_->cursorText = QColorFromColour(appearance.CursorColor);
  colours_->cursorBack = QColorFromColour(appearance.CursorBkColor);
  colours_->executingText = QColorFromColour(appearance.BCursorColor);
  colours_->executingBack = QColorFromColour(appearance.BCursorBkColor);
  colours_->returnMark = QColorFromColour(appearance.Marks.RetMark.Color);
  colours_->returnMarkVisible = appearance.Marks.RetMark.Visible;
  colours_->selectionText = QColorFromColour(selection.Color);
  colours_->characterSpacing = appearance.Margin.Character;

  brackets_->SetBrackets(appearance.View.Brackets);
  // The line number area takes the font set above, so its rows line up with the text rows.
  lineNumbers_->setFont(font());
  lineNumbers_->Configure(appearance.Leftbar);
  SetLineNumbersVisible(appearance.Leftbar.Visible);
  // The row highlight is updated last, after the font, palette and colours it may depend on have
  // been set.
  UpdateRowHighlight();
}

}  // namespace osmet
