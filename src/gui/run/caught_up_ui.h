#pragma once
// The Ui of a run: before any box of the run opens, the window's displays
// catch up (status bars, picture), so that a message at the end of a
// program or at an error shows next to the state it is about, not to that
// of the last refresh. Everything else goes to the window's Ui as it is.

#include <functional>

#include "base/ui.h"

namespace osmet {

class CaughtUpUi final : public Ui {
 public:
  CaughtUpUi(Ui& ui, std::function<void()> catchUp) : ui_(ui), catchUp_(std::move(catchUp)) {}

  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis) override;
  ReCheckAnswer AskReCheck(const std::string& questionSjis, bool offerOtherNumber,
                           const std::string& captionSjis) override;
  NumberPromptResult AskProgramNumber(const std::string& captionSjis, std::int32_t source, bool offerAbort) override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  void BeginProgress(std::int64_t minimum, std::int64_t maximum) override { ui_.BeginProgress(minimum, maximum); }
  bool Progress(std::int64_t position) override { return ui_.Progress(position); }
  void EndProgress() override { ui_.EndProgress(); }

 private:
  Ui& ui_;
  std::function<void()> catchUp_;
};

}  // namespace osmet
