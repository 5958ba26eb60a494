#pragma once
// The commands of the edit menu, acting on the editor and the clipboard. The
// program number is never cut, deleted or pasted over: every command that
// would change the number area does nothing.

#include <functional>

namespace osmet {

class CommandRegistry;
class NcEditor;

class EditCommands {
 public:
  // `commit` writes the editor's program back into the document first
  // (select-all needs it); false stops the command.
  EditCommands(NcEditor& editor, std::function<bool()> commit);

  // "元に戻す(&U)" .. "すべて選択(&A)" of the edit menu.
  void Register(CommandRegistry& registry);

  void Undo();
  void Redo();
  void Cut();
  void Copy();
  void AddCut();
  void AddCopy();
  void Paste();
  void Delete();
  void DeleteRow();
  void SelectAll();

 private:
  // Moves a selection that starts in the number area to start behind it.
  void SelectBehindNumberArea();

  NcEditor& editor_;
  std::function<bool()> commit_;
};

}  // namespace osmet
