#pragma once
// A workbench without a window, for the command line and the tests: the
// document's editor holds its program without a widget, its questions and
// messages go to the Ui given, run control draws without a picture, no key
// is ever down and nothing is shown during a run.
//
// Everything it writes lives in its scratch folder, the history included,
// so that a run leaves the user's files alone. The options are given, not
// read; the macro library "Macro.sys" comes from the program folder.

#include <memory>
#include <string>

#include "app/workbench.h"
#include "doc/document_events.h"
#include "doc/file_times.h"
#include "doc/headless_editor.h"
#include "run/run_ports.h"
#include "sim/silent_motion_drawing.h"

namespace osmet {

class HeadlessWorkbench {
 public:
  // Applies `op` (the post table read, run control set up). IoError when a
  // scratch file cannot be made in `scratchFolder`.
  HeadlessWorkbench(const std::string& programFolder, TOsmetOp op, Ui& ui, const std::string& scratchFolder);
  HeadlessWorkbench(const HeadlessWorkbench&) = delete;
  HeadlessWorkbench& operator=(const HeadlessWorkbench&) = delete;

  Workbench& Bench() { return bench_; }
  const Workbench& Bench() const { return bench_; }
  NcDocument& Document() { return bench_.Document(); }
  RunController& Run() { return bench_.Run(); }
  const RunController& Run() const { return bench_.Run(); }
  DrawingState& Drawing() { return bench_.Drawing(); }
  EditorPort& Editor() { return *editor_; }

 private:
  // The ports first: the workbench, which holds on to them, goes first.
  std::unique_ptr<HeadlessEditor> editor_;
  SystemFileTimes fileTimes_;
  DocumentEvents events_;  // nothing follows the document
  std::unique_ptr<SilentMotionDrawing> motion_;
  NoKeysDown keys_;
  NullRunView view_;
  Workbench bench_;
};

}  // namespace osmet
