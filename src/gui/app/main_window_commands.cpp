// The menu items' actions: each feature registers its own table; the window
// registers only what acts on the window itself.

#include <QApplication>
#include <QMessageBox>

#include "app/commands.h"
#include "app/layout.h"
#include "base/messages.h"
#include "doc/nc_document.h"
#include "gui/app/command_actions.h"
#include "gui/app/document_commands.h"
#include "gui/app/drawing_commands.h"
#include "gui/app/edit_commands.h"
#include "gui/app/format_commands.h"
#include "gui/app/interaction_commands.h"
#include "gui/app/main_window.h"
#include "gui/app/panel_host.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/run_commands.h"

namespace osmet {

// Needs document_, the run control, the drawing panel, the drawing input and the drawing file
// commands, all dereferenced here, so it can run only after StartUp has made them.
void OsmetMainWindow::RegisterFeatureCommands() {
  documentCommands_ = std::make_unique<DocumentCommands>(*document_, launcher_, environment_.workbenchProgram);
  editCommands_ = std::make_unique<EditCommands>(*editor_, [this] { return document_->CommitProgram(); });
  runCommands_ = std::make_unique<RunCommands>(*run_, *commands_);
  drawingCommands_ = std::make_unique<DrawingCommands>(DrawingCommands::Parts{
      *drawingPanel_, *drawingInput_, *drawingFiles_, *run_, *commands_, *toolBar_, [this] { RefreshStatusTexts(); }});
  formatCommands_ = std::make_unique<FormatCommands>(*editor_, *editorGate_, bench_.Op(), ui_);
  interactionCommands_ = std::make_unique<InteractionCommands>(InteractionCommands::Parts{
      *this, *drawingHost_, *drawingInput_, *commands_, [this](std::string_view dialog, MsgId standard) {
        const std::string& named = DialogCaption(dialog);
        // The caption file's name for the dialog wins; when it names none, the standard message is
        // used.
        return QStringFromSjis(named.empty() ? MessageText(standard) : named);
      }});
  connect(commands_->Menu("OptionMenu"), &QMenu::aboutToShow, this,
          [this] { interactionCommands_->EnableRulerProperties(); });

  documentCommands_->Register(registry_);
  editCommands_->Register(registry_);
  runCommands_->Register(registry_);
  drawingCommands_->Register(registry_);
  formatCommands_->Register(registry_);
  interactionCommands_->Register(registry_);
  // Window-level actions are registered after the features' tables.
  registry_.Register("FileExit", [this] { close(); });
  registry_.Register("LineNo", [this] { editor_->SetLineNumbersVisible(commands_->IsChecked("LineNo")); });
  registry_.Register("Version", [this] { ShowAboutBox(); });
  registry_.Register("ByougaShow", [this] { SwitchScreen(); });

  // Every item is in its menu; those without an action yet are disabled.
  for (const Command& command : AllCommands()) {
    // Skips unnamed entries, separators and submenus, which have no action of their own.
    if (command.name.empty() || command.Has(kSeparator) || !ChildrenOf(command).empty()) continue;
    // An item that runs another command counts as having an action when that command is
    // registered; otherwise its own name is looked up.
    const std::string_view runs = command.runs.empty() ? command.name : command.runs;
    if (!registry_.Has(runs)) commands_->SetEnabled(command.name, false);
  }
}

void OsmetMainWindow::SwitchScreen() {
  if (DrawingShown()) {
    // The editor width is saved before hiding, so showing the drawing again restores the same
    // split.
    bench_.Op().Options().SetEditorWidth(editorHost_->width());
    drawingHost_->hide();
  } else {
    drawingHost_->show();
    ApplyEditorWidth();
  }
}

void OsmetMainWindow::ApplyEditorWidth() {
  // Before layout the splitter's width is 0, so the window's width is used instead.
  const int total = splitter_->width() > 0 ? splitter_->width() : width();
  const int editorWidth = StartEditorWidth(bench_.Op().Options().EditorWidth(), total);
  // The drawing gets the rest minus the handle, at least 1: with a total of 1000, an editor of 400
  // and a handle of 5, it gets 595.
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
