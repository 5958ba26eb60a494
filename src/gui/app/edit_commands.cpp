/*
 * Binds the edit menu's command names to member functions through a static table, and carries out
 * each command on the NcEditor and the system clipboard. Add-cut and add-copy append the selection
 * to the clipboard's current text instead of replacing it. Before they do, a selection starting in
 * the number area is moved to start behind it. Copy and add-copy drop the selection afterwards,
 * leaving the caret where it was.
 */
#include "gui/app/edit_commands.h"

#include <QApplication>
#include <QClipboard>

#include "app/editor_rules.h"
#include "gui/app/command_registry.h"
#include "gui/editor/nc_editor.h"

namespace osmet {

void EditCommands::Register(CommandRegistry& registry) {
  // The names are the registry's keys; each entry binds one to the member it runs on this object.
  static constexpr FeatureCommand<EditCommands> kCommands[] = {
      {"EditUndo", &EditCommands::Undo},     {"EditRedo", &EditCommands::Redo},
      {"EditCut", &EditCommands::Cut},       {"EditCopy", &EditCommands::Copy},
      {"EditAddCut", &EditCommands::AddCut}, {"EditAddCopy", &EditCommands::AddCopy},
      {"EditPaste", &EditCommands::Paste},   {"EditDelete", &EditCommands::Delete},
      {"EditDeleteRow", &EditCommands::DeleteRow}, {"EditSelectAll", &EditCommands::SelectAll},
  };
  RegisterTable(registry, *this, kCommands);
}
namespace {

// The editor's caret without its selection, on the row it was on.
void DropSelection(NcEditor& editor) {
  QTextCursor cursor = editor.textCursor();
  cursor.clearSelection();
  editor.setTextCursor(cursor);
}

}  // namespace

EditCommands::EditCommands(NcEditor& editor, std::function<bool()> commit)
    : editor_(editor), commit_(std::move(commit)) {}

void EditCommands::Undo() { editor_.undo(); }

void EditCommands::Redo() { editor_.redo(); }

void EditCommands::Cut() { editor_.CutToClipboard(); }

void EditCommands::Copy() {
  editor_.copy();
  DropSelection(editor_);
}

void EditCommands::SelectBehindNumberArea() {
  const TextSelection selection = editor_.Selection();
  const TextSelection behind =
      SelectionBehindNumberArea(selection, editor_.NumberEnd(), editor_.LineCount() > 0 ? editor_.Line(0).size() : 0);
  if (behind != Ordered(selection)) editor_.SetSelection(behind);
}

void EditCommands::AddCut() {
  SelectBehindNumberArea();
  QClipboard* clipboard = QApplication::clipboard();
  const QString kept = clipboard->text();
  // QTextCursor::selectedText marks line breaks with U+2029, which is replaced here so the
  // clipboard gets plain newlines.
  const QString cut = editor_.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  // The texts are read before deleting; if the deletion is refused, the clipboard keeps its old
  // text.
  if (!editor_.DeleteSelection()) return;
  // For example, clipboard "G01\n" plus cut "X10" gives "G01\nX10".
  clipboard->setText(kept + cut);
}

void EditCommands::AddCopy() {
  SelectBehindNumberArea();
  QClipboard* clipboard = QApplication::clipboard();
  const QString kept = clipboard->text();
  const QString copied = editor_.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  clipboard->setText(kept + copied);
  DropSelection(editor_);
}

void EditCommands::Paste() { editor_.PasteFromClipboard(); }

void EditCommands::Delete() { editor_.DeleteSelection(); }

void EditCommands::DeleteRow() { editor_.DeleteRow(); }

void EditCommands::SelectAll() {
  // The program is committed first; a false result cancels the selection.
  if (!commit_()) return;
  editor_.SetSelection(SelectAllRange(editor_, editor_.NumberEnd()));
}

}  // namespace osmet
