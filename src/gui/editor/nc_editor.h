#pragma once
// The NC editor: the text widget in which the user edits the current program
// and in which the run shows the executing block. It implements EditorPort
// (lines as Shift-JIS bytes, byte columns) and adds
// - the caret-row highlight and the executing-line highlight (ByougaLine:
//   the caret row in the executing colours, the caret hidden);
// - protection of the program number: any edit whose range starts in the
//   number area of the first line (letter and four digits, and the "/" of
//   the second dialect) is refused, whether typed, deleted, cut, pasted or
//   dropped, and after a key or the mouse is released a selection or caret
//   inside the area is moved just behind it;
// - the return marks, drawn as a small down arrow at the end of each line
//   that is followed by a line break;
// - the NC word selected by a double click.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstddef>
#include <memory>
#include <optional>

#include "doc/editor_port.h"
#include "options/editor_appearance.h"

namespace osmet {

class LineNumberArea;
class BracketHighlighter;

class NcEditor : public QPlainTextEdit, public EditorPort {
  Q_OBJECT

 public:
  explicit NcEditor(QWidget* parent = nullptr);
  ~NcEditor() override;

  // ---- EditorPort
  std::size_t LineCount() const override;
  std::string Line(std::size_t row) const override;
  std::vector<std::string> Lines(std::size_t first, std::size_t count) const override;
  void LoadLines(std::vector<std::string> lines) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;
  TextPosition Caret() const override;
  void SetCaret(TextPosition position) override;
  TextSelection Selection() const override;
  void SetSelection(TextSelection selection) override;
  std::size_t TopRow() const override;
  void SetTopRow(std::size_t row) override;
  std::size_t VisibleRows() const override;
  bool IsModified() const override;
  void SetModified(bool modified) override;
  void SetExecutingLineMode(bool on) override;
  void SetExecutingLine(std::size_t row) override;
  void BeginUpdate() override;
  void EndUpdate() override;

  // ---- Appearance ("OsmetWin.edi") and behaviour
  void ApplyAppearance(const EditorAppearance& appearance);
  // The protection of the program number; `numberEnd` is 5, or 6 in the
  // second dialect.
  void SetNumberProtection(bool on, std::size_t numberEnd);
  std::size_t NumberEnd() const { return numberEnd_; }
  bool ExecutingLineMode() const { return executingLine_; }
  void SetRowHighlight(bool on);
  void SetLineNumbersVisible(bool visible);
  bool LineNumbersVisible() const;
  // Mouse-less mode: no mouse cursor over the text.
  void SetNoMouse(bool on);
  // Rows drawn as samples of the selection and of the executing line beside
  // the caret row (the settings program's preview of the colours).
  struct SampleRows {
    std::optional<std::size_t> selected;
    std::optional<std::size_t> executing;
  };
  void SetSampleRows(SampleRows rows);

  // ---- Editing with the protection applied; false when refused.
  // Whether an edit of the current selection (or at the caret) would touch
  // the number area.
  bool SelectionTouchesNumberArea() const;
  bool CutToClipboard();
  bool DeleteSelection();
  bool PasteFromClipboard();
  // Removes the caret row; on row 0 cuts the line back to its number area.
  void DeleteRow();

  // For the line-number bar: the first row shown and a row's box in
  // viewport coordinates.
  QTextBlock FirstVisibleBlock() const { return firstVisibleBlock(); }
  QRectF BlockBox(const QTextBlock& block) const;

 Q_SIGNALS:
  // The pop-up menu is asked for at a global position.
  void popupRequested(const QPoint& globalPosition);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Colours;

  // Document positions <-> EditorPort positions.
  int DocumentPosition(TextPosition position) const;
  TextPosition PortPosition(int documentPosition) const;
  // Where an edit by this key would start; nothing when the key edits nothing.
  std::optional<int> EditStartOfKey(QKeyEvent* event) const;
  bool RefusesEditAt(int documentPosition) const;
  int NumberAreaEnd() const;
  void MoveOutOfNumberArea();
  void EndExecutingLineMode();
  void UpdateRowHighlight();
  void UpdateLineNumberBar();
  void PaintReturnMarks();

  std::unique_ptr<Colours> colours_;
  LineNumberArea* lineNumbers_ = nullptr;
  BracketHighlighter* brackets_ = nullptr;
  bool protection_ = false;
  std::size_t numberEnd_ = 5;
  bool executingLine_ = false;
  bool rowHighlight_ = true;
  SampleRows sampleRows_;
  bool takesTab_ = false;
  bool softTab_ = true;
  int tabSpaces_ = 2;
  int updateDepth_ = 0;
};

}  // namespace osmet
