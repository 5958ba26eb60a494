/*
 * RunFixture owns every port the RunController needs, and its members are declared so that temp,
 * the options, the fakes and the path store exist before the controller, its last member, is built
 * from them. AddProgram stores lines in Shift-JIS in FakePrograms, whose ShowProgram loads them
 * into the fake editor. RunToRest rewinds to the shown program and runs it headless. CaretRow,
 * Position, Variable and MessagesUtf8 read the outcome back from the editor, the controller state,
 * the persistent store and the recording Ui.
 */
#pragma once
// A run controller over a fake editor and a list of programs, with a
// recording Ui and view and a drawing without a picture: runs programs
// written in UTF-8 and reports where the run came to rest.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "interp/persistent_store.h"
#include "options/osmet_op.h"
#include "run/run_controller.h"
#include "sim/colours_line.h"
#include "sim/motion_drawing.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"
#include "support/fake_editor.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet::test {

struct TestProgram {
  std::int32_t number = 0;
  std::vector<std::string> lines;  // Shift-JIS
};

// Programs are looked up by a linear scan; with duplicate numbers, the first match wins.
class FakePrograms : public RunProgramSource {
 public:
  explicit FakePrograms(EditorPort& editor) : editor_(editor) {}

  std::optional<std::size_t> FindProgram(std::int32_t number) const override {
    for (std::size_t index = 0; index < programs.size(); ++index) {
      if (programs[index].number == number) return index;
    }
    return std::nullopt;
  }
  std::size_t ShownProgram() const override { return shown; }
  // at throws for an index past the list instead of reading beyond it.
  std::int32_t ProgramNumber(std::size_t index) const override { return programs.at(index).number; }
  // An out-of-range index returns false and leaves shown, the count and the editor untouched.
  bool ShowProgram(std::size_t index) override {
    if (index >= programs.size()) return false;
    shown = index;
    ++showCount;
    editor_.LoadLines(programs[index].lines);
    return true;
  }
  bool CommitShownProgram() override { return true; }
  bool LibraryLoaded() const override { return libraryLoaded; }
  long DrawingProgram() const override { return drawingProgram; }
  void SetDrawingProgram(long index) override { drawingProgram = index; }

  std::vector<TestProgram> programs;
  std::size_t shown = 0;
  int showCount = 0;
  bool libraryLoaded = false;
  long drawingProgram = -1;

 private:
  EditorPort& editor_;
};

// Records what the controller asks of the view, such as every timer interval in order and the last
// frozen and enabled states.
class RecordingRunView : public NullRunView {
 public:
  void SetRunCommandsEnabled(bool enabled) override { runCommandsEnabled = enabled; }
  void StartWaitTimer(int milliseconds) override { timerIntervals.push_back(milliseconds); }
  void RefreshMonitor() override { ++monitorRefreshes; }
  void SetEditorFrozen(bool frozen) override { editorFrozen = frozen; }
  void ShowBufferLines(const std::vector<BufferLine>& lines) override {
    bufferLines = lines;
    ++bufferUpdates;
  }

  bool runCommandsEnabled = false;
  std::vector<BufferLine> bufferLines;
  int bufferUpdates = 0;
  std::vector<int> timerIntervals;
  int monitorRefreshes = 0;
  bool editorFrozen = false;
};

// Draws nothing; a scale of 1 pixel per unit decides the arc steps.
class BlankDrawing : public MotionDrawing {
 public:
  // One pixel per unit fixes the step size the drawing uses for arcs.
  Real Scale() const override { return 1; }
  Vec3 ViewCentre() const override { return {}; }
  // Every machine point offered to the drawing widens the extents.
  void TakeInExtents(const Vec3& machine) override { extents.UpdateExtents(machine); }
  void SetLinePen(Colour, MoveLineStyle) override {}
  void LineTo(const Vec3&, bool) override {}
  void EraseToolMark() override {}

  DrawingExtents extents;
};

class RunFixture {
 public:
  // temp is declared first, so the path file inside it can be named before the path store is
  // built; a lathe fixture switches the view kind.
  explicit RunFixture(bool lathe = false)
      : paths(temp.File("path.dat")),
        controller(RunPorts{ops, data, editor, programs, ui, keys, view},
                   RunDrawing{paths, drawing, drawing.extents, redrawOrigin, lineColours, viewState}) {
    if (lathe) viewState.View = ViewKind::Lathe;
  }

  // Used in the member initialiser, so the options carry their defaults before the controller sees
  // them.
  static TOsmetOp DefaultOptions() {
    TOsmetOp op;
    op.SetSettingsDefaults();
    return op;
  }

  // A program of UTF-8 lines; the first program added is shown.
  void AddProgram(std::int32_t number, const std::vector<std::string>& utf8Lines) {
    TestProgram program{number, {}};
    for (const std::string& line : utf8Lines) program.lines.push_back(cp932::FromUtf8(line));
    programs.programs.push_back(std::move(program));
    if (programs.programs.size() == 1) programs.ShowProgram(0);
  }

  // Rewind to the shown program, then a continuous run to its rest.
  RunEnd RunToRest(std::uint64_t maxBlocks = 100000) {
    // A refused rewind returns None, without starting a run.
    if (!controller.Rewind(RewindKind::ShownProgram)) return RunEnd::None;
    controller.Run();
    // maxBlocks caps the headless run; 100000 is enough for any program here unless a test passes
    // a smaller cap.
    controller.RunHeadless(maxBlocks);
    return controller.LastEnd();
  }

  std::size_t CaretRow() const { return editor.Caret().row; }
  // A local variable of the main program (#1..#33) or a common variable.
  Real Variable(std::int32_t number) const {
    // #1..#33 are read from the main program's level 0, index number - 1, so #1 is [0][0]; any
    // other number goes to the persistent store.
    if (number >= 1 && number <= 33) return controller.State().LocalVariables[0][number - 1].value;
    return data.CommonVariable(number).value;
  }
  Vec3 Position() const { return controller.State().EndPosMachine; }
  std::vector<std::string> MessagesUtf8() const {
    std::vector<std::string> texts;
    for (const ShownMessage& message : ui.shown) texts.push_back(cp932::ToUtf8(message.text));
    return texts;
  }

  TempDir temp;
  TOsmetOp ops = DefaultOptions();
  PersistentStore data;
  FakeEditor editor;
  FakePrograms programs{editor};
  FakeUi ui;
  NoKeysDown keys;
  RecordingRunView view;
  PathStore paths;
  BlankDrawing drawing;
  PathRecord redrawOrigin;
  LineColourState lineColours;
  ViewState viewState;
  RunController controller;
};

}  // namespace osmet::test
