/*
 * Builds the main window's widgets, menus, status bars and key routing, and keeps the menu items'
 * enabled and visible states in step with the editor, clipboard and document. Every menu or key
 * command goes through CommandActions, then RunCommand, then the registry's handler, inside
 * Guarded, so core errors are shown instead of escaping. Many members exist only after StartUp, so
 * handlers check them for null or test started_. Construction order matters: commands_ exists
 * before BuildWidgets, which the menus and bars use, and the key router is removed first on
 * destruction.
 */
#include "gui/app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QVBoxLayout>

#include "app/commands.h"
#include "app/nesting_dump.h"
#include "app/startup.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"
#include "doc/nc_document.h"
#include "gui/app/buffer_strip.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_box.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_file_commands.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/document_commands.h"
#include "gui/app/drawing_commands.h"
#include "gui/app/edit_commands.h"
#include "gui/app/format_commands.h"
#include "gui/app/interaction_commands.h"
#include "gui/app/nesting_dump_key.h"
#include "gui/app/window_keys.h"
#include "gui/run/run_commands.h"
#include "gui/app/editor_gate.h"
#include "gui/app/function_bar.h"
#include "gui/app/key_router.h"
#include "gui/app/panel_host.h"
#include "gui/app/status_bar_widget.h"
#include "gui/app/tool_bar.h"
#include "gui/base/core_guard.h"
#include "gui/base/key_state.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"

namespace osmet {

namespace {

// The workbench's files: those of the program folder, the parameter file
// named on the command line (with its companions) instead of its own.
WorkbenchFiles FilesOf(const WorkbenchEnvironment& environment) {
  WorkbenchFiles files = WorkbenchFiles::InProgramFolder(environment.programFolder);
  // The parameter file named by the start-up arguments replaces the program folder's default; the
  // other files stay in the program folder.
  files.parameterFile = ParameterFilePath(ReadStartupArguments(environment.arguments), environment.programFolder);
  return files;
}

}  // namespace

OsmetMainWindow::OsmetMainWindow(WorkbenchEnvironment environment, Ui& ui, ProcessLauncher& launcher)
    : environment_(std::move(environment)), ui_(ui), launcher_(launcher), bench_(FilesOf(environment_), ui) {
  setObjectName(QStringLiteral("OsmetWin"));
  setWindowTitle(QStringFromSjis(MessageText(MsgId::ApplicationTitle)));
  setAcceptDrops(true);
  // Must exist before BuildWidgets: the function bar, the tool bar and the menu bar are all filled
  // from it.
  commands_ = new CommandActions(this, [this](const std::string& name) { RunCommand(name); });
  BuildWidgets();
  // History items stay hidden until UpdateHistoryItems gives them captions when the File menu
  // opens.
  for (std::size_t n = 1; n <= kHistoryItems; ++n) commands_->SetVisible(HistoryItemName(n), false);
  // The wheel over the whole window, the editor panel's width in mouse-less
  // mode, and the dump of the nesting counters by the alphanumeric key.
  new WindowKeys({*this, *editor_, *editorGate_, *splitter_, bench_.Op()});
  nestingDumpKey_ = new NestingDumpKey(this, [this] {
    // run_ is made during StartUp, so a key pressed before then does nothing.
    if (run_ == nullptr) return;  // not started yet
    Guarded([this] { WriteNestingDump(NestingDumpPath(bench_.Files().parameterFile), run_->Controller().State()); });
  });

  keyRouter_ = new KeyRouter(this, {
                                       [this](const std::string& name) {
                                         // Recomputes the edit items first, so a shortcut is
                                         // checked against the editor's current hold, selection
                                         // and undo state rather than a stale enabled flag.
                                         UpdateEditEnabling();
                                         return commands_->IsEnabled(name);
                                       },
                                       [this](const std::string& name) { Invoke(name); },
                                       [this](FunctionKeySet set) { ShowFunctionKeys(set); },
                                   });
  keyRouter_->SetShortcuts(shortcuts_);
  // Seeds the flag once, because dataChanged reports only later clipboard changes.
  clipboardHasText_ = !QApplication::clipboard()->text().isEmpty();
  UpdateEditEnabling();
}

OsmetMainWindow::~OsmetMainWindow() {
  // Keys and application events reach nothing of the window from now on.
  delete keyRouter_;
  keyRouter_ = nullptr;
  drawingInput_.reset();
  run_.reset();
  // history_ exists only after StartUp, so the history is saved only if the start completed;
  // clearing started_ makes the remaining window events ignore the document.
  if (started_) Guarded([this] { history_->Save(); });
  started_ = false;
}

void OsmetMainWindow::BuildWidgets() {
  editor_ = new NcEditor;
  editorGate_ = new EditorGate(*editor_);
  keys_ = new KeyStateTracker(this);
  editorHost_ = new PanelHost(editor_);
  drawing_ = new DrawingBox;
  drawingHost_ = new PanelHost(drawing_);
  bufferStrip_ = new BufferStrip;
  drawingHost_->PlaceAboveContent(bufferStrip_);
  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->addWidget(editorHost_);
  splitter_->addWidget(drawingHost_);
  // Only the drawing side takes extra width when the window grows; the editor keeps its width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  mainHost_ = new PanelHost(splitter_);
  functionBar_ = new FunctionBar(*commands_);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(mainHost_, 1);
  layout->addWidget(functionBar_);
  setCentralWidget(central);

  commands_->FillMenuBar(*menuBar());
  toolBar_ = new MainToolBar(*commands_, this);
  addToolBar(toolBar_);
  const std::array<PanelHost*, 3> hosts = {mainHost_, editorHost_, drawingHost_};
  // Each host takes three consecutive bars: for example bar 4 gives 4 / 3 = 1, so it goes to
  // editorHost_, while bars 0 to 2 go to mainHost_ and 6 to 8 to drawingHost_.
  for (std::size_t bar = 0; bar < statusBars_.size(); ++bar) {
    statusBars_[bar] = new StatusBarWidget;
    statusBars_[bar]->setObjectName(QStringLiteral("CodeStatus%1").arg(bar));
    hosts[bar / 3]->Place(statusBars_[bar]);
  }

  connect(functionBar_, &FunctionBar::clicked, this, [this](int tag) {
    // After any click the plain set is shown again, since the modifiers that picked another set
    // are usually released by then.
    if (const auto& item = functionBar_->ItemOfTag(tag)) Invoke(*item);
    ShowFunctionKeys(FunctionKeySet::Plain);
  });
  // Selection, undo and redo changes each refresh the edit items so menus, tool bar and function
  // bar agree.
  connect(editor_, &QPlainTextEdit::selectionChanged, this, &OsmetMainWindow::UpdateEditEnabling);
  connect(editor_, &QPlainTextEdit::undoAvailable, this, &OsmetMainWindow::UpdateEditEnabling);
  connect(editor_, &QPlainTextEdit::redoAvailable, this, &OsmetMainWindow::UpdateEditEnabling);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    clipboardHasText_ = !QApplication::clipboard()->text().isEmpty();
    UpdateEditEnabling();
  });
  connect(editor_, &NcEditor::popupRequested, this, [this](const QPoint& at) {
    // Enabling is refreshed before the popup's items are shown or hidden, so they mirror the
    // current editor state.
    UpdateEditEnabling();
    UpdateEditorPopup();
    commands_->EditorPopup()->popup(at);
  });
  connect(drawing_, &DrawingBox::popupRequested, this,
          [this](const QPoint& at) { commands_->DrawingPopup()->popup(at); });
  connect(drawing_, &DrawingBox::resized, this, [this] {
    // drawingPanel_ is null until StartUp makes the run parts; earlier resizes are ignored.
    if (drawingPanel_ != nullptr) Guarded([this] { drawingPanel_->Redraw(); });
  });
  connect(commands_->DrawingPopup(), &QMenu::aboutToShow, this, [this] {
    for (const Command* item : ChildrenOf(TreeRoot(MenuTree::DrawingPopup))) {
      // A popup item that runs another command takes that command's enabled state each time the
      // popup opens.
      if (!item->runs.empty()) commands_->SetEnabled(item->name, commands_->IsEnabled(item->runs));
    }
  });
  connect(commands_->Menu("DrawMenu"), &QMenu::aboutToShow, this, [this] {
    // runCommands_ and drawingCommands_ are created together in RegisterFeatureCommands, so one
    // null check covers both.
    if (runCommands_ == nullptr) return;
    runCommands_->SyncSpeedChecks();
    drawingCommands_->SyncLineColourChecks();
  });
  connect(commands_->Menu("EditMenu"), &QMenu::aboutToShow, this, &OsmetMainWindow::UpdateEditEnabling);
  connect(commands_->Menu("FileMenu"), &QMenu::aboutToShow, this, [this] {
    UpdateHistoryItems();
    if (drawingCommands_ != nullptr) drawingCommands_->UpdateFileItems();
  });
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // document_ exists only after a successful start.
    if (!started_) return;
    Guarded([this, state] {
      if (state == Qt::ApplicationActive) {
        // Becoming active restores the normal caption and lets the document react to activation;
        // losing focus shows the inactive caption only.
        setWindowTitle(QStringFromSjis(document_->Caption()));
        document_->Activated();
      } else {
        setWindowTitle(QStringFromSjis(document_->InactiveCaption()));
      }
    });
  });
}

QWidget& OsmetMainWindow::EditorPanel() const { return *editorHost_; }

bool OsmetMainWindow::DrawingShown() const { return !drawingHost_->isHidden(); }

const std::string& OsmetMainWindow::DialogCaption(std::string_view dialog) const {
  // A static empty string keeps the returned reference valid when the caption file names no
  // caption for the dialog; callers treat empty as "use the standard text".
  static const std::string kNone;
  const auto it = dialogCaptions_.find(dialog);
  return it == dialogCaptions_.end() ? kNone : it->second;
}

// ---- Commands

bool OsmetMainWindow::Invoke(std::string_view name) { return commands_->Invoke(name); }

void OsmetMainWindow::RunCommand(const std::string& name) {
  const CommandRegistry::Handler* handler = registry_.Find(name);
  // Names with no registered handler are ignored silently.
  if (handler == nullptr) return;
  // The enabled states are recomputed after every command, even one whose core code failed and was
  // reported by Guarded.
  Guarded(*handler);
  UpdateEditEnabling();
}

bool OsmetMainWindow::Guarded(const std::function<void()>& action) { return GuardCore(ui_, action); }

void OsmetMainWindow::SetCommandEnabled(std::string_view name, bool enabled) {
  // An item is enabled only if a handler is registered for it, so items without an action stay
  // disabled whatever the caller asks.
  commands_->SetEnabled(name, enabled && registry_.Has(name));
}

// ---- Enabling

void OsmetMainWindow::UpdateEditEnabling() {
  const bool selected = editor_->textCursor().hasSelection();
  // While a run (or the drawing's keyboard cursor) holds the editor, nothing
  // changes its text: the run reads it.
  editorHeld_ = editorGate_->Blocked();
  // The held state is stored and read once here, so every item below is judged by the same value.
  const bool editable = !editorHeld_;
  SetCommandEnabled("EditUndo", editable && editor_->document()->isUndoAvailable());
  SetCommandEnabled("EditRedo", editable && editor_->document()->isRedoAvailable());
  for (std::string_view name : {"EditCut", "EditAddCut", "EditDelete"}) SetCommandEnabled(name, editable && selected);
  // Copying does not change the text, so these stay enabled while the editor is held.
  for (std::string_view name : {"EditCopy", "EditAddCopy"}) SetCommandEnabled(name, selected);
  SetCommandEnabled("EditPaste", editable && clipboardHasText_);
  for (std::string_view name : {"EditDeleteRow", "FCheck", "FCheckAll"}) SetCommandEnabled(name, editable);
  // Redraws the function bar with its current set so its buttons pick up the new enabled states.
  functionBar_->Refresh(functionBar_->ShownSet());
}

void OsmetMainWindow::UpdateEditorPopup() {
  const bool selected = editor_->textCursor().hasSelection();
  for (std::string_view name :
       {"PopEditorCut", "PopEditorCopy", "PopEditorAddCut", "PopEditorAddCopy", "PopEditorDelete"}) {
    commands_->SetVisible(name, selected);
  }
  commands_->SetVisible("PopEditorSelectAll", !selected);
  commands_->SetVisible("PopEditorPaste", clipboardHasText_);
  // The search items need a document with at least one program in its index.
  const bool programs = document_ != nullptr && !document_->Index().Empty();
  commands_->SetVisible("PopFrontSeach", programs);
  commands_->SetVisible("PopNextSearch", programs);
  const bool straightPath = commands_->IsChecked("St_Path");
  const bool dncPath = commands_->IsChecked("DNC_Path");
  commands_->SetVisible("PopStpSave", straightPath);
  commands_->SetVisible("PopDncSave", dncPath);
  // The bar shows whenever either save item does.
  commands_->SetVisible("PopStpBar", straightPath || dncPath);
  for (const Command* item : ChildrenOf(TreeRoot(MenuTree::EditorPopup))) {
    if (!item->runs.empty()) commands_->SetEnabled(item->name, commands_->IsEnabled(item->runs));
  }
}

void OsmetMainWindow::UpdateHistoryItems() {
  // history_ is null until StartUp.
  if (history_ == nullptr) return;
  // The history is reloaded from its file each time the File menu opens; if loading fails, the
  // error is shown and the captions are built from whatever the history still holds.
  Guarded([this] { history_->Load(); });
  const std::vector<std::string> captions = history_->MenuCaptions();
  for (std::size_t n = 1; n <= kHistoryItems; ++n) {
    // Slots beyond the list get an empty caption and so are hidden below.
    const std::string caption = n <= captions.size() ? captions[n - 1] : std::string();
    const std::string name = HistoryItemName(n);
    commands_->SetCaption(name, QString::fromStdString(caption));
    commands_->SetVisible(name, !caption.empty());
  }
}

void OsmetMainWindow::ShowFunctionKeys(FunctionKeySet set) { functionBar_->Refresh(set); }

// ---- Document events

void OsmetMainWindow::NameChanged() { setWindowTitle(QStringFromSjis(document_->Caption())); }

void OsmetMainWindow::ProgramShown() {
  RefreshStatusTexts();
  UpdateEditEnabling();
}

// ---- Window events

void OsmetMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Applied once, on the first show after start, when the splitter has a real width; later shows
  // keep the user's split.
  if (!editorWidthPlaced_ && started_) {
    editorWidthPlaced_ = true;
    ApplyEditorWidth();
  }
}

void OsmetMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Only URL drags are accepted, and only once the document exists.
  if (started_ && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void OsmetMainWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Non-local URLs are skipped.
    if (url.isLocalFile()) paths.push_back(PathFromQString(url.toLocalFile()));
  }
  // With no local file the drop is not accepted.
  if (paths.empty()) return;
  event->acceptProposedAction();
  activateWindow();
  raise();
  editor_->setFocus();
  // Shift is read at drop time from the keyboard itself and passed to the document with the paths.
  const bool shiftHeld = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  Guarded([&] { document_->DropFiles(paths, shiftHeld); });
}

}  // namespace osmet
