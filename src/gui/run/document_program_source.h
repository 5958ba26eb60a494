#pragma once
// The programs of the window's document as run control moves between them:
// the program list of the document (the loaded library included), showing a
// program through the document (which loads it into the editor), and the
// drawing program kept in the program index.

#include <functional>

#include "doc/nc_document.h"
#include "run/run_ports.h"

namespace osmet {

class DocumentProgramSource final : public RunProgramSource {
 public:
  // `beforeSwitch` runs before the document changes or commits the program
  // in the editor (the run's kept caret goes to the widget first).
  DocumentProgramSource(NcDocument& document, std::function<void()> beforeSwitch)
      : document_(document), beforeSwitch_(std::move(beforeSwitch)) {}

  std::optional<std::size_t> FindProgram(std::int32_t number) const override;
  std::size_t ShownProgram() const override;
  std::int32_t ProgramNumber(std::size_t index) const override;
  bool ShowProgram(std::size_t index) override {
    beforeSwitch_();
    return document_.ShowProgram(index);
  }
  bool CommitShownProgram() override {
    beforeSwitch_();
    return document_.CommitProgram();
  }
  bool LibraryLoaded() const override { return document_.LibraryLoaded(); }
  long DrawingProgram() const override { return document_.Index().DrawingProgram(); }
  void SetDrawingProgram(long index) override { document_.SetDrawingProgram(index); }

 private:
  NcDocument& document_;
  std::function<void()> beforeSwitch_;
};

}  // namespace osmet
