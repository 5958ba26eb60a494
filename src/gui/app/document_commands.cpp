/*
 * Registers the document commands: a fixed table maps item names to members, and the history items
 * are added by number, each one opening its zero-based entry. When an open's outcome says the file
 * goes elsewhere, the workbench program is started on that path.
 */
#include "gui/app/document_commands.h"

#include <QGuiApplication>

#include "gui/app/command_registry.h"

namespace osmet {

// Builds a single digit from n, so 3 gives Hist3. It only holds for n from 0 to 9, and
// kHistoryItems is 9.
std::string HistoryItemName(std::size_t n) { return "Hist" + std::string(1, static_cast<char>('0' + n)); }

void DocumentCommands::Register(CommandRegistry& registry) {
  static constexpr FeatureCommand<DocumentCommands> kCommands[] = {
      {"FileNew", &DocumentCommands::New},
      {"FileOpen", &DocumentCommands::Open},
      {"FileCloseOpen", &DocumentCommands::CloseAndOpen},
      {"FileSave", &DocumentCommands::Save},
      {"FileSaveAs", &DocumentCommands::SaveAs},
      {"FileInsert", &DocumentCommands::InsertText},
      {"FileRead", &DocumentCommands::ReadPrograms},
      {"BeforePro", &DocumentCommands::PreviousProgram},
      {"NextPro", &DocumentCommands::NextProgram},
  };
  RegisterTable(registry, *this, kCommands);
  for (std::size_t n = 1; n <= kHistoryItems; ++n) {
    registry.Register(HistoryItemName(n), [this, n] { OpenHistoryItem(n - 1); });
  }
}

void DocumentCommands::OpenHistoryItem(std::size_t item) {
  // Ctrl is read from the keyboard state when the handler runs, not from the event that chose the
  // item.
  const bool ctrlHeld = (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
  Follow(document_.OpenHistoryItem(item, ctrlHeld));
}

void DocumentCommands::Follow(const OpenOutcome& outcome) {
  if (outcome.kind == OpenOutcome::Kind::OpenElsewhere) launcher_.Start(workbenchProgram_, {outcome.path}, false);
}

}  // namespace osmet
