/*
 * Drives the drawing's save, open and reload through the UI's file dialogs and the drawing panel,
 * starting each dialog in the document folder. A cancelled dialog ends the command quietly. An
 * IoError from the panel is shown as an error message instead of propagating. Open remembers the
 * chosen path so that Reload can read it again while the file exists.
 */
#include "gui/app/drawing_file_commands.h"

#include <optional>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/program_folder.h"
#include "gui/app/drawing_panel.h"

namespace osmet {
namespace {

FileDialogRequest SaveRequest(std::string folder) {
  FileDialogRequest request;
  request.folder = std::move(folder);
  request.filterSjis = cp932::FromUtf8("DXFﾌｧｲﾙ(*.dxf)|*.dxf|ﾌﾟﾛｯﾄﾌｧｲﾙ (*.lpt)|*.lpt|すべてのﾌｧｲﾙ (*.*)|*.*");
  request.defaultExtension = "dxf";
  request.overwritePrompt = true;
  return request;
}

FileDialogRequest OpenRequest(std::string folder) {
  FileDialogRequest request;
  request.folder = std::move(folder);
  request.filterSjis = cp932::FromUtf8("ﾌﾟﾛｯﾄﾌｧｲﾙ(*lpt)|*lpt|DXFﾌｧｲﾙ(*.dxf)|*.dxf|すべてのﾌｧｲﾙ (*.*)|*.*");
  request.defaultExtension = "lpt";
  return request;
}

// A file that cannot be written or read abandons the command with its text.
template <typename Operation>
void Reported(Ui& ui, Operation operation) {
  // Only IoError is caught; any other exception leaves the command.
  try {
    operation();
  } catch (const IoError& error) {
    ui.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
  }
}

}  // namespace

void DrawingFileCommands::Save() {
  const std::optional<std::string> path = ui_.ChooseFileToSave(SaveRequest(documentFolder_()));
  if (!path) return;
  Reported(ui_, [&] { panel_.SaveDrawingTo(*path, programFolder_); });
}

void DrawingFileCommands::Open() {
  const std::optional<std::string> path = ui_.ChooseFileToOpen(OpenRequest(documentFolder_()));
  if (!path) return;
  // The path is remembered before the read, so a file that fails to open can still be reloaded
  // later.
  lastOpened_ = *path;
  Reported(ui_, [&] { panel_.OpenDrawingFrom(*path); });
}

bool DrawingFileCommands::CanSave() const { return panel_.ToolMarkShown(); }

bool DrawingFileCommands::CanReload() const { return !lastOpened_.empty() && FileExists(lastOpened_); }

void DrawingFileCommands::Reload() {
  // Checks the file again, since it may have gone after the menu enabled the item.
  if (!CanReload()) return;
  Reported(ui_, [&] { panel_.ReloadPlotFrom(lastOpened_); });
}

}  // namespace osmet
