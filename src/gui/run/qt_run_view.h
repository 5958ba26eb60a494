#pragma once
// The window's side of a run: the status bars, the editor taken from the
// user and frozen, the run commands' enabled state, the wait timer of a
// paced run, and the drawing's tool mark at Rewind.
//
// The status bars are refreshed at most once per pass of the event loop:
// a refresh asked for while blocks run is done by Flush, which the run's
// driver calls when it yields and the commands when they return.

#include <QObject>
#include <QTimer>
#include <functional>

#include "run/run_ports.h"

namespace osmet {

class BufferStrip;
class CommandActions;
class DrawingPanel;
class EditorGate;
class FunctionBar;
class NcEditor;

class QtRunView final : public QObject, public RunView {
  Q_OBJECT

 public:
  struct Parts {
    NcEditor& editor;
    EditorGate& gate;
    CommandActions& commands;
    FunctionBar& functionBar;
    DrawingPanel& drawing;
    std::function<void()> refreshStatusBars;
    BufferStrip& bufferStrip;
  };

  explicit QtRunView(Parts parts, QObject* parent = nullptr);
  ~QtRunView() override;

  // Does the refresh asked for since the last call.
  void Flush();
  const QTimer& WaitTimer() const { return waitTimer_; }

  // ---- RunView
  void RefreshDisplays() override { displaysDue_ = true; }
  void ShowBufferLines(const std::vector<BufferLine>& lines) override;
  void SetRunCommandsEnabled(bool enabled) override;
  void SetEditorEnabled(bool enabled) override;
  void SetHighlightRepaint(bool on) override;
  void SetEditorFrozen(bool frozen) override;
  void StartWaitTimer(int milliseconds) override { waitTimer_.start(milliseconds); }
  void StopWaitTimer() override { waitTimer_.stop(); }
  void DrawingRewound(const PathRecord& start) override;
  void DrawToolCircle(const PathRecord& record) override;
  void WorkCoordinateShown() override;
  // The window shows no block words, and has no tool list yet.
  bool ShowsBlockWords() const override { return false; }
  Real ToolListDiameter(std::int32_t) const override { return 0; }

 Q_SIGNALS:
  // The wait timer of a paced run fired: the run may go on.
  void waitTimerFired();

 private:
  // Holds or releases one level of the editor's repainting.
  void HoldEditor(bool& held, bool hold);

  Parts parts_;
  QTimer waitTimer_;
  bool displaysDue_ = false;
  bool highlightHeld_ = false;
  bool frozen_ = false;
};

}  // namespace osmet
