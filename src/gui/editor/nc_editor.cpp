/*
 * Bridges the core's line model and a QPlainTextEdit. EditorPort calls turn rows and byte columns
 * into document positions through the column map. Key, mouse, paste and drop handlers work out
 * where each edit would start and refuse it inside the protected number area. The caret row, the
 * executing line and the sample rows are rebuilt together as extra selections, and return marks
 * are painted over the text after the base class paints. BeginUpdate and EndUpdate nest through a
 * depth counter, so only the outermost pair switches repainting.
 */
#include "gui/editor/nc_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/editor_rules.h"
#include "gui/editor/bracket_highlighter.h"
#include "gui/editor/column_map.h"
#include "gui/editor/line_number_area.h"
#include "gui/editor/nc_editor_colours.h"
#include "gui/editor/return_mark.h"

namespace osmet {
namespace {

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr;
}

bool IsTyping(const QKeyEvent* event) {
  // Chords with Control or Meta are not counted as typing; the edits they make are caught by the
  // key-sequence matches in EditStartOfKey.
  if ((event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0) return false;
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// Lines joined as the widget holds them.
QString WidgetText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << LineToWidget(line);
  // Joined with '\n' so that n lines become n blocks; an empty vector gives an empty text, which
  // is still one block.
  return text.join(QLatin1Char('\n'));
}

}  // namespace

NcEditor::NcEditor(QWidget* parent) : QPlainTextEdit(parent), colours_(std::make_unique<Colours>()) {
  // With input methods off, text comes in only through key events, which keyPressEvent checks
  // against the number protection.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  lineNumbers_ = new LineNumberArea(this);
  lineNumbers_->hide();
  brackets_ = new BracketHighlighter(document());
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &NcEditor::UpdateRowHighlight);
  // Keeps the line-number bar in step with the viewport: it scrolls by the same dy, or only the
  // changed strip is repainted.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy != 0) {
      lineNumbers_->scroll(0, dy);
    } else {
      lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    }
  });
  ApplyAppearance(EditorAppearance{});
}

NcEditor::~NcEditor() = default;

// ---- EditorPort

std::size_t NcEditor::LineCount() const { return static_cast<std::size_t>(document()->blockCount()); }

std::string NcEditor::Line(std::size_t row) const {
  const QTextBlock block = document()->findBlockByNumber(static_cast<int>(row));
  // A row past the end gives an empty line instead of failing.
  return block.isValid() ? LineFromWidget(block.text()) : std::string();
}

std::vector<std::string> NcEditor::Lines(std::size_t first, std::size_t count) const {
  std::vector<std::string> lines;
  // Block after block: looking each row up by number would search the
  // document per line.
  for (QTextBlock block = document()->findBlockByNumber(static_cast<int>(first));
       block.isValid() && lines.size() < count; block = block.next()) {
    lines.push_back(LineFromWidget(block.text()));
  }
  return lines;
}

void NcEditor::LoadLines(std::vector<std::string> lines) {
  setPlainText(WidgetText(lines));
  // Loading is not an edit: the modified flag is reset after setPlainText.
  document()->setModified(false);
  moveCursor(QTextCursor::Start);
}

void NcEditor::InsertLine(std::size_t row, std::string line) {
  QTextCursor cursor(document());
  // Inside the document the line goes in front of the row's block with its own break; at or past
  // the end it follows a new break, since the last block has none; e.g. with 3 rows, InsertLine(3,
  // x) makes row 3.
  if (row < LineCount()) {
    cursor.setPosition(document()->findBlockByNumber(static_cast<int>(row)).position());
    cursor.insertText(LineToWidget(line) + QLatin1Char('\n'));
  } else {
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QLatin1Char('\n') + LineToWidget(line));
  }
}

void NcEditor::ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) {
  const QTextBlock first = document()->findBlockByNumber(static_cast<int>(firstRow));
  // Rows firstRow through firstRow + count - 1 are expected to exist.
  const QTextBlock last = document()->findBlockByNumber(static_cast<int>(firstRow + count - 1));
  QTextCursor cursor(document());
  // One edit block, so the replacement undoes as a single step.
  cursor.beginEditBlock();
  cursor.setPosition(first.position());
  // A block's length includes its separator, so minus one stops before the last row's line break;
  // the break after the range stays, and the new text needs none at its end.
  cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  cursor.insertText(WidgetText(lines));
  cursor.endEditBlock();
}

TextPosition NcEditor::Caret() const { return PortPosition(textCursor().position()); }

void NcEditor::SetCaret(TextPosition position) { SetSelection({position, position}); }

TextSelection NcEditor::Selection() const {
  const QTextCursor cursor = textCursor();
  return {PortPosition(cursor.anchor()), PortPosition(cursor.position())};
}

void NcEditor::SetSelection(TextSelection selection) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(DocumentPosition(selection.start));
  cursor.setPosition(DocumentPosition(selection.end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

std::size_t NcEditor::TopRow() const { return static_cast<std::size_t>(firstVisibleBlock().blockNumber()); }

void NcEditor::SetTopRow(std::size_t row) {
  // The vertical scroll bar of a QPlainTextEdit counts in lines, so the row is used as its value,
  // clamped to the line count.
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(row, LineCount())));
}

std::size_t NcEditor::VisibleRows() const {
  // Line height and row count are both at least 1, so a zero-height viewport still reports one row
  // and nothing divides by zero.
  const int lineHeight = std::max(fontMetrics().lineSpacing(), 1);
  return static_cast<std::size_t>(std::max(viewport()->height() / lineHeight, 1));
}

bool NcEditor::IsModified() const { return document()->isModified(); }

void NcEditor::SetModified(bool modified) { document()->setModified(modified); }

void NcEditor::SetExecutingLineMode(bool on) {
  executingLine_ = on;
  // The caret is hidden (width 0) while the executing line is shown.
  setCursorWidth(on ? 0 : 1);
  UpdateRowHighlight();
}

void NcEditor::SetExecutingLine(std::size_t row) {
  // The executing row is marked by moving the caret to its start; the row highlight follows
  // through cursorPositionChanged.
  SetCaret({row, 0});
  ensureCursorVisible();
}

void NcEditor::BeginUpdate() {
  // Only the outermost BeginUpdate turns repainting off.
  if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void NcEditor::EndUpdate() {
  // An unmatched EndUpdate is ignored instead of driving the depth negative.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0) {
    setUpdatesEnabled(true);
    // One repaint when the outermost update ends.
    viewport()->update();
  }
}

// ---- Behaviour

void NcEditor::SetNumberProtection(bool on, std::size_t numberEnd) {
  // Only stored here; the settings take effect at the next edit check or key or mouse release.
  protection_ = on;
  numberEnd_ = numberEnd;
}

void NcEditor::SetRowHighlight(bool on) {
  rowHighlight_ = on;
  UpdateRowHighlight();
}

void NcEditor::SetLineNumbersVisible(bool visible) {
  lineNumbers_->setVisible(visible);
  UpdateLineNumberBar();
}

// isHidden, not isVisible, so the answer does not depend on whether the editor itself is shown.
bool NcEditor::LineNumbersVisible() const { return !lineNumbers_->isHidden(); }

void NcEditor::SetNoMouse(bool on) { viewport()->setCursor(on ? Qt::BlankCursor : Qt::IBeamCursor); }

QRectF NcEditor::BlockBox(const QTextBlock& block) const {
  // Shifted by contentOffset to go from document to viewport coordinates.
  return blockBoundingGeometry(block).translated(contentOffset());
}

// ---- Positions

int NcEditor::DocumentPosition(TextPosition position) const {
  // The row is clamped to the last block and the column to the block's length minus its separator,
  // so an out-of-range position lands at the end of the document or line.
  const int last = document()->blockCount() - 1;
  const QTextBlock block = document()->findBlockByNumber(static_cast<int>(std::min<std::size_t>(position.row, last)));
  // The byte column is measured on the line's Shift-JIS bytes, then mapped to UTF-16 units.
  const int column = WidgetColumn(LineFromWidget(block.text()), position.column);
  return block.position() + std::min(column, block.length() - 1);
}

TextPosition NcEditor::PortPosition(int documentPosition) const {
  const QTextBlock block = document()->findBlock(documentPosition);
  // The offset inside the block is in UTF-16 units and is turned back into a byte column.
  return {static_cast<std::size_t>(block.blockNumber()),
          ByteColumn(LineFromWidget(block.text()), documentPosition - block.position())};
}

// ---- Number protection

bool NcEditor::RefusesEditAt(int documentPosition) const {
  // Refuses only with protection on; the decision is made on the row and byte column against
  // numberEnd_.
  return protection_ && documentPosition >= 0 && TouchesNumberArea(PortPosition(documentPosition), numberEnd_);
}

// Worked out on row 0 only, as the number area belongs to the first line.
int NcEditor::NumberAreaEnd() const { return DocumentPosition(BehindNumberArea({0, 0}, numberEnd_, Line(0).size())); }

bool NcEditor::SelectionTouchesNumberArea() const {
  const QTextCursor cursor = textCursor();
  // With a selection the edit starts at its lower end, so a selection reaching into the area from
  // behind counts as touching it.
  return RefusesEditAt(cursor.hasSelection() ? cursor.selectionStart() : cursor.position());
}

std::optional<int> NcEditor::EditStartOfKey(QKeyEvent* event) const {
  const QTextCursor cursor = textCursor();
  const bool selected = cursor.hasSelection();
  const int start = selected ? cursor.selectionStart() : cursor.position();
  // Cut edits only when something is selected.
  if (event->matches(QKeySequence::Cut)) return selected ? std::optional(start) : std::nullopt;
  if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Delete) ||
      event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteEndOfLine)) {
    return start;
  }
  // Deleting the whole line starts at the block's start whatever the caret column.
  if (event->matches(QKeySequence::DeleteCompleteLine)) return cursor.block().position();
  if (event->matches(QKeySequence::DeleteStartOfWord)) {
    if (selected) return start;
    QTextCursor word = cursor;
    // Without a selection the deletion reaches back to the start of the previous word.
    word.movePosition(QTextCursor::PreviousWord);
    return word.position();
  }
  if (event->key() == Qt::Key_Backspace) {
    if (selected) return start;
    // Backspace removes the unit before the caret; at the document start it edits nothing.
    return cursor.position() > 0 ? std::optional(cursor.position() - 1) : std::nullopt;
  }
  // Return and Enter split the line at the caret, so they count as edits there.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || IsTyping(event)) return start;
  // Navigation and other keys pass unchecked.
  return std::nullopt;
}

void NcEditor::MoveOutOfNumberArea() {
  if (!protection_) return;
  const int end = NumberAreaEnd();
  QTextCursor cursor = textCursor();
  // Nothing to do when both ends already lie behind the area.
  if (cursor.anchor() >= end && cursor.position() >= end) return;
  // Each end is pushed to the area's end separately, so a selection reaching beyond the area keeps
  // its far end.
  const int anchor = std::max(cursor.anchor(), end);
  const int position = std::max(cursor.position(), end);
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

bool NcEditor::CutToClipboard() {
  if (!textCursor().hasSelection() || SelectionTouchesNumberArea()) return false;
  cut();
  return true;
}

bool NcEditor::DeleteSelection() {
  if (!textCursor().hasSelection() || SelectionTouchesNumberArea()) return false;
  textCursor().removeSelectedText();
  return true;
}

bool NcEditor::PasteFromClipboard() {
  if (SelectionTouchesNumberArea()) return false;
  // paste goes through insertFromMimeData, which runs the same check again.
  paste();
  return true;
}

void NcEditor::DeleteRow() {
  QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  cursor.beginEditBlock();
  // Row 0 is never removed: the line is cut back to what FirstLineAfterDeleteRow keeps, and the
  // rest of it is deleted.
  if (block.blockNumber() == 0) {
    const std::string first = Line(0);
    const std::string kept = FirstLineAfterDeleteRow(first, numberEnd_);
    // kept.size() is a byte count; WidgetColumn turns it into a widget offset.
    cursor.setPosition(block.position() + WidgetColumn(first, kept.size()));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  } else if (block.next().isValid()) {
    // A middle row goes together with its own line break.
    cursor.setPosition(block.position());
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    // The last row has no break of its own, so the break before it is taken instead.
    cursor.setPosition(block.position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
  cursor.endEditBlock();
  setTextCursor(cursor);
}

// ---- Events

void NcEditor::keyPressEvent(QKeyEvent* event) {
  // Any non-modifier key ends the executing-line display; Shift or Control held alone keep it.
  if (!IsModifierKey(event->key())) EndExecutingLineMode();
  // Plain Insert only toggles overwrite mode and goes no further.
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    setOverwriteMode(!overwriteMode());
    return;
  }
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    // Tab is text only when the appearance says so; a soft tab is blanks.
    if (takesTab_ && event->key() == Qt::Key_Tab && !SelectionTouchesNumberArea()) {
      insertPlainText(softTab_ ? QString(tabSpaces_, QLatin1Char(' ')) : QStringLiteral("\t"));
    }
    return;
  }
  // The key is dropped when its edit would start inside the number area.
  if (const auto start = EditStartOfKey(event); start && RefusesEditAt(*start)) return;
  QPlainTextEdit::keyPressEvent(event);
}

void NcEditor::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  // Navigation may have left the caret in the area; it is moved out once the key is released.
  MoveOutOfNumberArea();
}

void NcEditor::mousePressEvent(QMouseEvent* event) {
  EndExecutingLineMode();
  QPlainTextEdit::mousePressEvent(event);
}

void NcEditor::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // Only a left-button release can have placed the caret or selection.
  if (event->button() == Qt::LeftButton) MoveOutOfNumberArea();
}

void NcEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  const QTextCursor at = cursorForPosition(event->position().toPoint());
  const auto row = static_cast<std::size_t>(at.blockNumber());
  const std::string line = Line(row);
  // positionInBlock is in UTF-16 units; it becomes a byte column for NcWordAt, whose byte span
  // becomes the selection.
  const ByteSpan word = NcWordAt(line, ByteColumn(line, at.positionInBlock()));
  SetSelection({{row, word.start}, {row, word.end}});
  // Accepted without the base class, so Qt's own word selection does not replace this one.
  event->accept();
}

void NcEditor::contextMenuEvent(QContextMenuEvent* event) {
  // The owner shows the menu; the widget's own context menu is never built.
  Q_EMIT popupRequested(event->globalPos());
  event->accept();
}

bool NcEditor::canInsertFromMimeData(const QMimeData* source) const {
  // Only text can be pasted or dropped.
  return source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void NcEditor::insertFromMimeData(const QMimeData* source) {
  if (SelectionTouchesNumberArea()) return;
  QPlainTextEdit::insertFromMimeData(source);
}

void NcEditor::dropEvent(QDropEvent* event) {
  const int at = cursorForPosition(event->position().toPoint()).position();
  // Moving text out of the editor removes its selection: that is an edit too.
  const bool movesOwnText = event->source() == this && event->dropAction() != Qt::CopyAction;
  // A drop is refused if it lands in the area, or if it moves the editor's own text out of a
  // selection that touches the area.
  if (RefusesEditAt(at) || (movesOwnText && SelectionTouchesNumberArea())) {
    // A synthetic leave clears the base class's drag caret before the drop is ignored.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    event->ignore();
    return;
  }
  QPlainTextEdit::dropEvent(event);
}

void NcEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect contents = contentsRect();
  // The bar is kept over the left margin of the contents at its reported width.
  lineNumbers_->setGeometry(QRect(contents.left(), contents.top(), lineNumbers_->WidthForText(), contents.height()));
}

void NcEditor::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  // Marks are painted after the text so they sit on top of it.
  PaintReturnMarks();
}

// ---- Highlights and marks

void NcEditor::EndExecutingLineMode() {
  if (executingLine_) SetExecutingLineMode(false);
}

void NcEditor::SetSampleRows(SampleRows rows) {
  sampleRows_ = rows;
  UpdateRowHighlight();
}

void NcEditor::UpdateRowHighlight() {
  QList<QTextEdit::ExtraSelection> selections;
  // Each highlight spans its whole row; fullWidth also colours the space right of the text.
  const auto rowSelection = [&](QTextCursor cursor, const QColor& back, const QColor& text, bool fullWidth) {
    QTextEdit::ExtraSelection row;
    row.format.setProperty(QTextFormat::FullWidthSelection, fullWidth);
    row.format.setBackground(back);
    row.format.setForeground(text);
    row.cursor = cursor;
    row.cursor.movePosition(QTextCursor::StartOfBlock);
    row.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    selections << row;
  };
  const auto rowCursor = [this](std::size_t row) {
    return QTextCursor(document()->findBlockByNumber(static_cast<int>(row)));
  };
  // The executing colours take precedence over the caret-row colours when both are on.
  if (rowHighlight_ || executingLine_) {
    rowSelection(textCursor(), executingLine_ ? colours_->executingBack : colours_->cursorBack,
                 executingLine_ ? colours_->executingText : colours_->cursorText, true);
  }
  if (sampleRows_.selected) {
    // The selected sample uses the palette's highlight colour and is not full width, like a real
    // selection.
    rowSelection(rowCursor(*sampleRows_.selected), palette().color(QPalette::Highlight), colours_->selectionText,
                 false);
  }
  if (sampleRows_.executing) {
    rowSelection(rowCursor(*sampleRows_.executing), colours_->executingBack, colours_->executingText, true);
  }
  setExtraSelections(selections);
  viewport()->update();
}

void NcEditor::UpdateLineNumberBar() {
  // The bar's width becomes the viewport's left margin; when hidden, the margin is 0.
  setViewportMargins(LineNumbersVisible() ? lineNumbers_->WidthForText() : 0, 0, 0, 0);
  const QRect contents = contentsRect();
  lineNumbers_->setGeometry(QRect(contents.left(), contents.top(), lineNumbers_->WidthForText(), contents.height()));
}

void NcEditor::PaintReturnMarks() {
  if (!colours_->returnMarkVisible) return;
  QPainter painter(viewport());
  const QTextCursor caret = textCursor();
  // The mark's cell is the width of '0' plus the appearance's character spacing.
  const int cellWidth = fontMetrics().horizontalAdvance(QLatin1Char('0')) + colours_->characterSpacing;
  const bool rowHighlighted = rowHighlight_ || executingLine_;
  // Only blocks followed by another block get a mark, since the last line has no line break.
  for (QTextBlock block = firstVisibleBlock(); block.isValid() && block.next().isValid(); block = block.next()) {
    const QRectF box = BlockBox(block);
    // Stops at the first block starting below the viewport.
    if (box.top() > viewport()->height()) break;
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect cell = cursorRect(end);
    const int lineBreak = end.position();
    QColor colour = colours_->returnMark;
    // The mark takes the selection text colour when its line break lies inside the selection,
    // otherwise the row-highlight text colour on the caret row.
    if (caret.hasSelection() && lineBreak >= caret.selectionStart() && lineBreak < caret.selectionEnd()) {
      colour = colours_->selectionText;
    } else if (rowHighlighted && block.blockNumber() == caret.blockNumber()) {
      colour = executingLine_ ? colours_->executingText : colours_->cursorText;
    }
    painter.setPen(QPen(colour, 1));
    // Drawn one pixel right of the caret rectangle at the end of the line.
    DrawReturnMark(painter, cell.left() + 1, cell.top(), cellWidth, colours_->characterSpacing, cell.height());
  }
}

}  // namespace osmet
