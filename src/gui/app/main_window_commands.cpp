// The actions of the menu items that exist so far. Items without an action
// here stay in their menus, disabled.

#include <QApplication>
#include <QMessageBox>

#include "app/layout.h"
#include "base/messages.h"
#include "doc/document_history.h"
#include "doc/nc_document.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/edit_commands.h"
#include "gui/app/main_window.h"
#include "gui/app/panel_host.h"
#include "gui/app/tool_bar.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "sim/view_select.h"

namespace osmet {

void OsmetMainWindow::RegisterCommands() {
  RegisterDocumentCommands();
  RegisterEditCommands();
  RegisterViewCommands();
  RegisterRunCommands();
  RegisterDrawingCommands();
  RegisterFormatCommands();
  RegisterInteractionCommands();
  Handle("FileExit", [this] { close(); });
  Handle("LineNo", [this] { editor_->SetLineNumbersVisible(commands_->IsChecked("LineNo")); });
  Handle("Version", [this] { ShowAboutBox(); });
}

void OsmetMainWindow::RegisterDocumentCommands() {
  const auto open = [this](const OpenOutcome& outcome) {
    if (outcome.kind == OpenOutcome::Kind::OpenElsewhere) {
      launcher_.Start(environment_.workbenchProgram, {outcome.path}, false);
    }
  };
  Handle("FileNew", [this] { document_->NewDocumentCommand(); });
  Handle("FileOpen", [this, open] { open(document_->OpenCommand(OpenKind::Open)); });
  Handle("FileCloseOpen", [this, open] { open(document_->OpenCommand(OpenKind::CloseAndOpen)); });
  Handle("FileSave", [this] { document_->Save(); });
  Handle("FileSaveAs", [this] { document_->SaveAs(); });
  Handle("FileInsert", [this] { document_->InsertText(); });
  Handle("FileRead", [this] { document_->ReadProgramsCommand(); });
  for (std::size_t n = 1; n <= kHistoryItems; ++n) {
    Handle(HistoryItemName(n), [this, open, n] {
      const bool ctrlHeld = (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
      open(document_->OpenHistoryItem(n - 1, ctrlHeld));
    });
  }
  Handle("BeforePro", [this] { document_->ShowPreviousProgram(); });
  Handle("NextPro", [this] { document_->ShowNextProgram(); });
}

void OsmetMainWindow::RegisterEditCommands() {
  editCommands_ = std::make_unique<EditCommands>(*editor_, [this] { return document_->CommitProgram(); });
  EditCommands& edit = *editCommands_;
  Handle("EditUndo", [&edit] { edit.Undo(); });
  Handle("EditRedo", [&edit] { edit.Redo(); });
  Handle("EditCut", [&edit] { edit.Cut(); });
  Handle("EditCopy", [&edit] { edit.Copy(); });
  Handle("EditAddCut", [&edit] { edit.AddCut(); });
  Handle("EditAddCopy", [&edit] { edit.AddCopy(); });
  Handle("EditPaste", [&edit] { edit.Paste(); });
  Handle("EditDelete", [&edit] { edit.Delete(); });
  Handle("EditDeleteRow", [&edit] { edit.DeleteRow(); });
  Handle("EditSelectAll", [&edit] { edit.SelectAll(); });
}

void OsmetMainWindow::RegisterViewCommands() {
  for (const ViewItem& item : kViewItems) Handle(item.menuItem, [this, view = item.view] { ApplyView(view); });
  Handle("ByougaShow", [this] { SwitchScreen(); });
}

void OsmetMainWindow::ApplyView(ViewKind view) {
  const ViewControls controls = ViewControlsOf(view);
  for (const ViewItem& item : kViewItems) {
    if (item.view == controls.checkedItem) commands_->SetChecked(item.menuItem, true);
  }
  for (std::size_t button = 0; button < controls.buttonDown.size(); ++button) {
    QToolButton* tool = toolBar_->Button(kViewItems[button].button);
    tool->setChecked(controls.buttonDown[button]);
    tool->setVisible(controls.buttonsVisible);
  }
  SetCommandEnabled("ByougaRotate", controls.rotateEnabled);
  if (drawingPanel_ != nullptr) drawingPanel_->ShowView(view);
}

void OsmetMainWindow::SwitchScreen() {
  if (DrawingShown()) {
    bench_.Op().Options().SetEditorWidth(editorHost_->width());
    drawingHost_->hide();
  } else {
    drawingHost_->show();
    ApplyEditorWidth();
  }
}

void OsmetMainWindow::ApplyEditorWidth() {
  const int total = splitter_->width() > 0 ? splitter_->width() : width();
  const int editorWidth = StartEditorWidth(bench_.Op().Options().EditorWidth(), total);
  splitter_->setSizes({editorWidth, std::max(total - editorWidth - splitter_->handleWidth(), 1)});
}

void OsmetMainWindow::ShowAboutBox() {
  const std::string& caption = DialogCaption("TAboutBox");
  const QString title =
      caption.empty() ? QStringFromSjis(MessageText(MsgId::VersionCaption)) : QStringFromSjis(caption);
  const QString version = QStringFromSjis(MessageText(MsgId::VersionLine))
                              .replace(QStringLiteral("%s"), QApplication::applicationVersion());
  QMessageBox box(QMessageBox::NoIcon, title,
                  QStringFromSjis(MessageText(MsgId::ApplicationTitle)) + QLatin1Char('\n') + version, QMessageBox::Ok,
                  this);
  box.exec();
}

}  // namespace osmet
