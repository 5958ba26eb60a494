#pragma once
// The main window of the workbench: the NC editor on the left, the drawing on
// the right, the tool bar, the function bar and the nine status bars, and
// every command of the command table in its menus. The window wires the
// core's parts together; the rules live in the core.

#include <QMainWindow>
#include <QSplitter>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/function_keys.h"
#include "app/process_launcher.h"
#include "app/shortcut_map.h"
#include "app/workbench.h"
#include "gui/app/command_registry.h"
#include "base/kstrings.h"
#include "base/ui.h"
#include "doc/document_events.h"
#include "doc/file_times.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "options/editor_appearance.h"
#include "options/osmet_op.h"
#include "sim/view_state.h"

namespace osmet {

class BufferStrip;
class CommandActions;
class DocumentCommands;
class DrawingCommands;
class FormatCommands;
class InteractionCommands;
class RunCommands;
class DrawingBox;
class DrawingInput;
class DrawingFileCommands;
class DrawingPanel;
class EditCommands;
class EditorGate;
class FunctionBar;
class KeyRouter;
class NestingDumpKey;
class KeyStateTracker;
class MainToolBar;
class NcDocument;
class NcEditor;
class PanelHost;
class StatusBarWidget;
class WindowRun;

// Where the workbench runs and what it was started with.
struct WorkbenchEnvironment {
  std::string programFolder;           // option, data and history files
  std::vector<std::string> arguments;  // [parameter file ".prm"] [NC file]
  std::string settingsProgram;         // the settings program's executable
  std::string workbenchProgram;        // this program, to open a document in a new instance
};

class OsmetMainWindow : public QMainWindow, private DocumentEvents {
  Q_OBJECT

 public:
  OsmetMainWindow(WorkbenchEnvironment environment, Ui& ui, ProcessLauncher& launcher);
  ~OsmetMainWindow() override;

  enum class StartOutcome { Running, Terminate };
  // Reads the caption, key, parameter and data files, applies the options,
  // places the window and opens the document of the command line. Run once,
  // before the window is shown; Terminate means the program ends without
  // showing it (and without writing any file).
  StartOutcome StartUp();

  // Chooses a menu item by name, as from its menu; false when it is unknown
  // or disabled.
  bool Invoke(std::string_view name);

  // The parts, for the wiring tests.
  NcEditor& Editor() const { return *editor_; }
  FunctionBar& FunctionKeys() const { return *functionBar_; }
  CommandActions& Commands() const { return *commands_; }
  const CommandRegistry& Handlers() const { return registry_; }
  MainToolBar& Tools() const { return *toolBar_; }
  DrawingBox& Drawing() const { return *drawing_; }
  QWidget& EditorPanel() const;
  StatusBarWidget& StatusBar(int bar) const { return *statusBars_.at(static_cast<std::size_t>(bar)); }
  NcDocument* Document() const { return document_; }
  Workbench& Bench() { return bench_; }
  // Run control and the drawing state; they exist once StartUp has run.
  WindowRun& Run() const { return *run_; }
  DrawingPanel& DrawingState() const { return *drawingPanel_; }
  const DrawingInput& DrawingMouse() const { return *drawingInput_; }
  const EditorGate& EditorInput() const { return *editorGate_; }
  const TOsmetOp& Options() const { return bench_.Op(); }
  bool DrawingShown() const;
  const std::string& DialogCaption(std::string_view dialog) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // DocumentEvents
  void NameChanged() override;
  void ProgramShown() override;
  void PathOutputFolderChanged(const std::string& folder) override;

  // Building the window
  void BuildWidgets();
  // Each feature's commands, once the parts they act on exist; items
  // without an action stay disabled.
  void RegisterFeatureCommands();
  void RunCommand(const std::string& name);
  // Runs core code; a core error is shown and gives false.
  bool Guarded(const std::function<void()>& action);

  // Start-up steps
  bool ApplyCaptionFile();
  void LoadKeyFile();
  void LoadOptionsReported();
  bool MakeScratchFiles();
  StartOutcome MakeMissingParameterFile();
  void PlaceWindow();
  void OpenStartDocument(const std::optional<std::string>& document);
  void LoadOffsetData();
  // The drawing state and run control over the document (after it exists).
  void MakeRunParts();

  // Applying the options (at start, and later after the settings program)
  void ApplyOptionsStep1();
  void ApplyOptionsStep2();
  void ApplyScriptCaptions();
  void ApplyStatusBarLayouts();
  void RefreshStatusTexts();
  // The machine state the status bars show: run control's once it exists.
  const MachineState& ShownState() const;
  void AfterRunSteps();

  // Enabling, layout and views
  void UpdateEditEnabling();
  void SetCommandEnabled(std::string_view name, bool enabled);
  void UpdateEditorPopup();
  void UpdateHistoryItems();
  void ShowFunctionKeys(FunctionKeySet set);
  void ApplyEditorWidth();
  void SwitchScreen();
  void ShowAboutBox();
  std::string ProgramFile(std::string_view name) const;

  WorkbenchEnvironment environment_;
  Ui& ui_;
  ProcessLauncher& launcher_;

  // What lives from start to end.
  Workbench bench_;
  ShortcutMap shortcuts_;
  SystemFileTimes fileTimes_;
  std::map<std::string, std::string, std::less<>> dialogCaptions_;
  // The workbench's, once StartUp made them.
  DocumentHistory* history_ = nullptr;
  NcDocument* document_ = nullptr;
  std::unique_ptr<DrawingPanel> drawingPanel_;
  std::unique_ptr<WindowRun> run_;
  std::unique_ptr<DrawingInput> drawingInput_;
  std::unique_ptr<DrawingFileCommands> drawingFiles_;
  bool started_ = false;
  bool editorWidthPlaced_ = false;
  bool clipboardHasText_ = false;
  bool editorHeld_ = false;  // the edit items were last enabled for a held editor

  // Widgets and wiring
  CommandActions* commands_ = nullptr;
  NcEditor* editor_ = nullptr;
  DrawingBox* drawing_ = nullptr;
  BufferStrip* bufferStrip_ = nullptr;
  QSplitter* splitter_ = nullptr;
  PanelHost* mainHost_ = nullptr;
  PanelHost* editorHost_ = nullptr;
  PanelHost* drawingHost_ = nullptr;
  MainToolBar* toolBar_ = nullptr;
  FunctionBar* functionBar_ = nullptr;
  std::array<StatusBarWidget*, kStatusBarCount> statusBars_{};
  KeyRouter* keyRouter_ = nullptr;
  NestingDumpKey* nestingDumpKey_ = nullptr;
  KeyStateTracker* keys_ = nullptr;
  EditorGate* editorGate_ = nullptr;
  CommandRegistry registry_;
  std::unique_ptr<DocumentCommands> documentCommands_;
  std::unique_ptr<EditCommands> editCommands_;
  std::unique_ptr<RunCommands> runCommands_;
  std::unique_ptr<DrawingCommands> drawingCommands_;
  std::unique_ptr<FormatCommands> formatCommands_;
  std::unique_ptr<InteractionCommands> interactionCommands_;
};

}  // namespace osmet
