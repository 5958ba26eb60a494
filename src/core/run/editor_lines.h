#pragma once
// The lines of the program in the editor, as the interpreter reads them.
#include <cstddef>
#include <string>

#include "doc/editor_port.h"
#include "interp/program_lines.h"

namespace osmet {

class EditorLines : public ProgramLines {
 public:
  explicit EditorLines(const EditorPort& editor) : editor_(editor) {}
  std::size_t LineCount() const override { return editor_.LineCount(); }
  std::string Line(std::size_t row) const override { return editor_.Line(row); }

 private:
  const EditorPort& editor_;
};

}  // namespace osmet
