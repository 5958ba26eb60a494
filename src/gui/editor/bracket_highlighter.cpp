/*
 * Turns the editor appearance's bracket items into character formats and applies them line by
 * line. SetBrackets rebuilds the pair list and re-runs highlighting over the whole document.
 * highlightBlock, called by Qt once per text block, paints the spans of each pair in list order,
 * so where two pairs overlap the later one's format wins.
 */
#include "gui/editor/bracket_highlighter.h"

#include "gui/base/qt_colour.h"
#include "gui/base/qt_text.h"

namespace osmet {

BracketHighlighter::BracketHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void BracketHighlighter::SetBrackets(const std::vector<BracketItem>& brackets) {
  pairs_.clear();
  for (const BracketItem& item : brackets) {
    // An item without a left bracket gives no pair at all.
    if (item.LeftBracket.empty()) continue;
    Pair pair{QStringFromSjis(item.LeftBracket), QStringFromSjis(item.RightBracket), {}};
    pair.format.setForeground(QColorFromColour(item.Color.Color));
    pair.format.setBackground(QColorFromColour(item.Color.BkColor));
    pair.format.setFontWeight((item.Color.Style & kFontBold) != 0 ? QFont::Bold : QFont::Normal);
    pair.format.setFontItalic((item.Color.Style & kFontItalic) != 0);
    pairs_.push_back(std::move(pair));
  }
  rehighlight();
}

void BracketHighlighter::highlightBlock(const QString& text) {
  for (const Pair& pair : pairs_) {
    for (qsizetype start = text.indexOf(pair.left); start >= 0;) {
      // With an empty right bracket, or none found behind the left one, the span runs to the end
      // of the line; e.g. in "G01 (A" the span covers "(A".
      const qsizetype close = pair.right.isEmpty() ? -1 : text.indexOf(pair.right, start + pair.left.size());
      const qsizetype end = close < 0 ? text.size() : close + pair.right.size();
      setFormat(static_cast<int>(start), static_cast<int>(end - start), pair.format);
      // The next search starts behind this span, so brackets inside a span never start a nested
      // one.
      start = end < text.size() ? text.indexOf(pair.left, end) : -1;
    }
  }
}

}  // namespace osmet
