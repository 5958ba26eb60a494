#pragma once
// The document's commands of the file and program menus: new, open, close
// and open, save, save as, insert text, read programs, the history items,
// and the previous and next program. An open that goes to a new instance
// starts the workbench again on the file.

#include <cstddef>
#include <string>

#include "app/process_launcher.h"
#include "doc/nc_document.h"

namespace osmet {

class CommandRegistry;

// The history items "Hist1".."Hist9" of the file menu.
inline constexpr std::size_t kHistoryItems = 9;
std::string HistoryItemName(std::size_t n);

class DocumentCommands {
 public:
  // `workbenchProgram` is this program, started on a document to open it in
  // a new instance.
  DocumentCommands(NcDocument& document, ProcessLauncher& launcher, std::string workbenchProgram)
      : document_(document), launcher_(launcher), workbenchProgram_(std::move(workbenchProgram)) {}

  void Register(CommandRegistry& registry);

  void New() { document_.NewDocumentCommand(); }
  void Open() { Follow(document_.OpenCommand(OpenKind::Open)); }
  void CloseAndOpen() { Follow(document_.OpenCommand(OpenKind::CloseAndOpen)); }
  void Save() { document_.Save(); }
  void SaveAs() { document_.SaveAs(); }
  void InsertText() { document_.InsertText(); }
  void ReadPrograms() { document_.ReadProgramsCommand(); }
  // History item `item` (0 = "&1"); Ctrl held opens it here.
  void OpenHistoryItem(std::size_t item);
  void PreviousProgram() { document_.ShowPreviousProgram(); }
  void NextProgram() { document_.ShowNextProgram(); }

 private:
  void Follow(const OpenOutcome& outcome);

  NcDocument& document_;
  ProcessLauncher& launcher_;
  std::string workbenchProgram_;
};

}  // namespace osmet
