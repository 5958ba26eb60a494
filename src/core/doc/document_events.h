#pragma once
// What the document tells the rest of the application (window caption,
// status bars, report, tool list, path outputs, list search). The main
// window implements the calls it needs; the defaults do nothing.

#include <string>

namespace osmet {

class DocumentEvents {
 public:
  virtual ~DocumentEvents() = default;

  // The document name changed: window caption and application title.
  virtual void NameChanged() {}
  // Another program is in the editor: status bars, undo and redo buttons.
  virtual void ProgramShown() {}
  // A document was opened or made new: the report text is cleared.
  virtual void DocumentReplaced() {}
  // The results of the list search no longer apply.
  virtual void ListSearchCleared() {}
  // The tool list (UTF-8 path) to load after an open.
  virtual void LoadToolList([[maybe_unused]] const std::string& path) {}
  // The folder in which the straight-path and DNC-path files now go.
  virtual void PathOutputFolderChanged([[maybe_unused]] const std::string& folder) {}
};

}  // namespace osmet
