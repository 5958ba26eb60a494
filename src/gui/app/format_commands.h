#pragma once
// "ﾌｫｰﾏｯﾄﾁｪｯｸ" of the editor, of the caret row ("ｶｰｿﾙ行のみ") or of every row
// ("すべて", which holds the editor while it runs).

#include "base/ui.h"
#include "options/osmet_op.h"

namespace osmet {

class CommandRegistry;
class EditorGate;
class NcEditor;

class FormatCommands {
 public:
  FormatCommands(NcEditor& editor, EditorGate& gate, const TOsmetOp& op, Ui& ui)
      : editor_(editor), gate_(gate), op_(op), ui_(ui) {}

  void Register(CommandRegistry& registry);

  void CheckCaretRow();
  void CheckAll();

 private:
  NcEditor& editor_;
  EditorGate& gate_;
  const TOsmetOp& op_;
  Ui& ui_;
};

}  // namespace osmet
