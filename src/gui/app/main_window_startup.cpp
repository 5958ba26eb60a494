// The start of the workbench (window show) and its end (close query).

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>

#include "app/caption_file.h"
#include "app/key_file.h"
#include "app/layout.h"
#include "app/menu_stream.h"
#include "app/startup.h"
#include "base/atomic_file.h"
#include "base/fixed_files.h"
#include "base/program_folder.h"
#include "doc/document_history.h"
#include "doc/nc_document.h"
#include "doc/scratch_files.h"
#include "gui/app/command_actions.h"
#include "gui/app/main_window.h"
#include "gui/app/panel_host.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "gui/app/drawing_commands.h"
#include "gui/run/run_commands.h"
#include "gui/run/window_run.h"
#include "sim/view_select.h"

namespace osmet {
namespace {

// The window's size when no saved place is used: most of the screen.
constexpr double kDefaultScreenShare = 0.8;

// The parameter file exists (its name matched without regard to case, as
// the options reader does).
bool ParameterFileExists(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  return FileExists(FindFixedFile(folder, file.filename().string()));
}

}  // namespace

std::string OsmetMainWindow::ProgramFile(std::string_view name) const {
  return FindFixedFile(environment_.programFolder, name);
}

OsmetMainWindow::StartOutcome OsmetMainWindow::StartUp() {
  if (!ApplyCaptionFile()) return StartOutcome::Terminate;
  LoadKeyFile();
  const StartupArguments arguments = ReadStartupArguments(environment_.arguments);
  const bool parameterFileExisted = ParameterFileExists(bench_.Files().parameterFile);
  LoadOptionsReported();
  ApplyOptionsStep1();
  if (!MakeScratchFiles()) return StartOutcome::Terminate;
  if (!parameterFileExisted && MakeMissingParameterFile() == StartOutcome::Terminate) return StartOutcome::Terminate;

  // The function bar's captions, known from step 2 on, set the narrowest the
  // window may be; the window is placed after it.
  ApplyOptionsStep2();
  PlaceWindow();
  if (bench_.Op().Options().EditorWidth() <= 0) bench_.Op().Options().SetEditorWidth(StartEditorWidth(0, width()));

  if (!Guarded([this] {
        bench_.MakeDocument({*editor_, ui_, fileTimes_, *this});
        history_ = &bench_.History();
        document_ = &bench_.Document();
        MakeRunParts();
        RegisterFeatureCommands();
      })) {
    return StartOutcome::Terminate;
  }
  editor_->SetNumberProtection(true, document_->Dialect().NumberEndColumn());

  ApplyEditorWidth();
  const OptionsBlock& options = bench_.Op().Options();
  const std::pair<std::string_view, bool> switches[] = {
      {"Op_Stop", options.OP_Stop()},   {"Op_Skip", options.OP_Skip()},       {"St_Path", options.ST_Path()},
      {"DNC_Path", options.Dnc_Path()}, {"ResultMode", options.ResultMode()},
  };
  for (const auto& [name, checked] : switches) commands_->SetChecked(name, checked);
  runCommands_->ApplySwitches();
  drawingCommands_->ShowView(ViewOfOption(bench_.Op().Options().BView()));
  if (FileExists(history_->File())) Guarded([this] { history_->Load(); });
  OpenStartDocument(arguments.document);
  if (bench_.Op().Options().EditOpen()) SwitchScreen();
  LoadOffsetData();
  started_ = true;
  RefreshStatusTexts();
  UpdateEditEnabling();
  return StartOutcome::Running;
}

bool OsmetMainWindow::ApplyCaptionFile() {
  const std::string path = ProgramFile(fixed_files::kCaptionFile);
  // Anything of that name is read: one that cannot be (a folder) is reported.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return true;
  return Guarded([&] {
    const CaptionOverrides overrides = ReadCaptionFile(path);
    for (const MenuCaptionOverride& item : overrides.menuItems) {
      commands_->SetCaption(item.command->name, QStringFromSjis(item.captionSjis));
    }
    for (const DialogCaptionOverride& dialog : overrides.dialogs) {
      dialogCaptions_[std::string(dialog.dialog->dialog)] = dialog.captionSjis;
    }
  });
}

void OsmetMainWindow::LoadKeyFile() {
  const std::string path = ProgramFile(fixed_files::kKeyFile);
  if (FileExists(path)) Guarded([&] { LoadKeys(shortcuts_, path, ui_); });
}

void OsmetMainWindow::LoadOptionsReported() {
  Guarded([this] { bench_.LoadOptions(); });
  editor_->ApplyAppearance(bench_.Appearance());
}

bool OsmetMainWindow::MakeScratchFiles() {
  return Guarded([this] { bench_.OpenScratch(ScratchFolder(bench_.Op().Options(), environment_.programFolder)); });
}

OsmetMainWindow::StartOutcome OsmetMainWindow::MakeMissingParameterFile() {
  const FirstStartFiles files{bench_.Files().parameterFile, environment_.settingsProgram,
                              bench_.Scratch().Files().Path(ScratchRole::MenuStream)};
  Guarded([&] {
    WriteFileAtomic(files.menuStream,
                    MenuStreamText(shortcuts_, [this](std::string_view name) { return commands_->CaptionSjis(name); }));
  });
  FirstStartOutcome outcome = FirstStartOutcome::DefaultsWritten;
  // Writing the defaults may fail (a folder without write permission); the
  // start goes on with the defaults in memory then.
  if (!Guarded([&] { outcome = HandleMissingParameterFile(files, ui_, launcher_); })) bench_.Op().SetSettingsDefaults();
  if (outcome == FirstStartOutcome::SettingsProgramRan) return StartOutcome::Terminate;
  LoadOptionsReported();
  ApplyOptionsStep1();
  return StartOutcome::Running;
}

void OsmetMainWindow::PlaceWindow() {
  if (const auto saved = SavedWindowGeometry(bench_.Op().Options())) {
    setGeometry(saved->left, saved->top, saved->width, saved->height);
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize available = screen->availableGeometry().size();
  const QSize share(static_cast<int>(available.width() * kDefaultScreenShare),
                    static_cast<int>(available.height() * kDefaultScreenShare));
  // The size the window keeps when shown, so that a third of it is known now.
  resize(share.expandedTo(minimumSizeHint()));
}

void OsmetMainWindow::OpenStartDocument(const std::optional<std::string>& document) {
  const bool opened = document && Guarded([&] { document_->OpenOrNew(*document); });
  if (!opened) Guarded([this] { document_->NewDocument(); });
}

void OsmetMainWindow::LoadOffsetData() {
  Guarded([this] { bench_.LoadOffsetData(); });
}

void OsmetMainWindow::closeEvent(QCloseEvent* event) {
  if (!started_) {
    event->accept();
    return;
  }
  // No block runs on behind the close query.
  if (run_->Going()) run_->Do(&RunController::Stop);
  bool mayClose = false;
  Guarded([&] { mayClose = document_->AskSaveChanges(); });
  if (!mayClose) {
    event->ignore();
    return;
  }
  const QRect window = geometry();
  SaveWindowLayout(bench_.Op().Options(), {window.left(), window.top(), window.width(), window.height()},
                   DrawingShown() ? std::optional(editorHost_->width()) : std::nullopt);
  bench_.Appearance().Leftbar.Visible = editor_->LineNumbersVisible();
  // A file that cannot be written is reported; the window closes all the same.
  Guarded([this] { bench_.SaveOptions(); });
  Guarded([this] { bench_.SaveOffsetData(); });
  event->accept();
}

}  // namespace osmet
