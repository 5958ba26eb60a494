#pragma once
// The workbench: the long-lived parts of the system, owned in one place and
// set up once, in the order of the start: the options with their companion
// files and the replace-post table, the scratch files of the instance, the
// history, the document (with the macro library "Macro.sys" merged at each
// open), the drawing state with its path store, the offsets and common
// variables, and run control over all of them.
//
// The window, the command line and the script host build on it; each
// supplies only its ports: the message boxes, the editor the document loads
// its programs into, the keys, the displays of a run and the live drawing.

#include <memory>
#include <optional>
#include <string>

#include "base/kstrings.h"
#include "base/ui.h"
#include "doc/document_history.h"
#include "doc/nc_document.h"
#include "doc/scratch_files.h"
#include "interp/persistent_store.h"
#include "options/editor_appearance.h"
#include "options/osmet_op.h"
#include "run/document_program_source.h"
#include "run/run_controller.h"
#include "run/run_ports.h"
#include "sim/drawing_state.h"
#include "sim/motion_drawing.h"

namespace osmet {

// Where the workbench keeps its files (UTF-8 paths).
struct WorkbenchFiles {
  // The macro library "Macro.sys" and the fixed files of the program.
  std::string programFolder;
  // The options; the companion files are those of its folder.
  std::string parameterFile;
  // "OsmetWin.Hst": documents opened and saved are listed there.
  std::string history;
  // "OsmetWin.Dat": offsets and common variables; empty: none.
  std::string offsetData;

  // The files of the program folder: "OsmetWin.Prm", "OsmetWin.Hst" and
  // "OsmetWin.Dat" there (existing ones found without regard to case).
  static WorkbenchFiles InProgramFolder(const std::string& programFolder);
};

// What a front end gives run control.
struct RunFrontEnd {
  Ui& ui;              // the run's message boxes
  KeyState& keys;      // Esc and Tab
  RunView& view;       // status bars, buffer strip, wait timer, marks
  MotionDrawing& motion;  // the live drawing (or one without a picture)
};

class Workbench {
 public:
  // `ui` takes the messages of the start and of the document.
  Workbench(WorkbenchFiles files, Ui& ui);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // ---- The start, in this order
  // Reads the parameter file and its companions. IoError when one cannot be
  // read; nothing has changed then.
  void LoadOptions();
  // The core's half of applying the options: NCDecimal 0 is taken as 3, the
  // replace-post table named by PstName is read (a failure is reported), and
  // run control takes what it copies. Again after the options changed.
  void ApplyOptions();
  // The scratch files of this instance, in `folder` (a lock shared with the
  // other instances there). IoError when they cannot be made.
  void OpenScratch(const std::string& folder);
  // The history, the document over `ports` (its editor, questions, file
  // times and events) and the drawing state. IoError when the path store's
  // scratch file cannot be made.
  void MakeDocument(DocumentPorts ports);
  // Run control over the document, the drawing state and the offsets.
  void MakeRun(RunFrontEnd frontEnd);
  // "OsmetWin.Dat", when it is named and exists. IoError when it cannot be
  // read; the offsets are then as before.
  void LoadOffsetData();

  // ---- The end
  // The parameter file and its companions, then "OsmetWin.Dat" (IoError).
  void SaveOptions() const;
  void SaveOffsetData() const;

  // ---- The parts
  const WorkbenchFiles& Files() const { return files_; }
  TOsmetOp& Op() { return op_; }
  const TOsmetOp& Op() const { return op_; }
  EditorAppearance& Appearance() { return appearance_; }
  TKStrings& Scripts() { return scripts_; }
  TKStrings& Atc() { return atc_; }
  TKStrings& Ctl() { return ctl_; }
  PersistentStore& Offsets() { return offsets_; }
  const PersistentStore& Offsets() const { return offsets_; }
  // Exist after OpenScratch.
  InstanceScratch& Scratch() { return *scratch_; }
  const std::string& ScratchFolder() const { return scratchFolder_; }
  // Exist after MakeDocument.
  DocumentHistory& History() { return *history_; }
  NcDocument& Document() { return *document_; }
  const NcDocument& Document() const { return *document_; }
  DrawingState& Drawing() { return *drawing_; }
  const DrawingState& Drawing() const { return *drawing_; }
  // Exist after MakeRun.
  bool HasRun() const { return run_ != nullptr; }
  RunController& Run() { return *run_; }
  const RunController& Run() const { return *run_; }
  DocumentProgramSource& RunSource() { return *runSource_; }

 private:
  WorkbenchFiles files_;
  Ui& ui_;
  TOsmetOp op_;
  EditorAppearance appearance_;
  TKStrings scripts_;
  TKStrings atc_;
  TKStrings ctl_;
  PersistentStore offsets_;
  std::string scratchFolder_;
  std::unique_ptr<InstanceScratch> scratch_;
  std::unique_ptr<DocumentHistory> history_;
  EditorPort* editor_ = nullptr;
  std::unique_ptr<NcDocument> document_;
  std::unique_ptr<DrawingState> drawing_;
  std::unique_ptr<DocumentProgramSource> runSource_;
  std::unique_ptr<RunController> run_;
};

}  // namespace osmet
