/*
 * Each dialog call first runs the catch-up callback, then forwards its arguments unchanged to the
 * wrapped Ui and returns that Ui's answer. The progress calls in the header forward without
 * catching up.
 */
#include "gui/run/caught_up_ui.h"

namespace osmet {

MessageAnswer CaughtUpUi::ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                                      const std::string& captionSjis) {
  // The box blocks until it is answered, so the catch-up has to come first, or the box would sit
  // over stale displays.
  catchUp_();
  return ui_.ShowMessage(kind, textSjis, buttons, captionSjis);
}

ReCheckAnswer CaughtUpUi::AskReCheck(const std::string& questionSjis, bool offerOtherNumber,
                                     const std::string& captionSjis) {
  catchUp_();
  return ui_.AskReCheck(questionSjis, offerOtherNumber, captionSjis);
}

NumberPromptResult CaughtUpUi::AskProgramNumber(const std::string& captionSjis, std::int32_t source, bool offerAbort) {
  catchUp_();
  return ui_.AskProgramNumber(captionSjis, source, offerAbort);
}

std::optional<std::string> CaughtUpUi::ChooseFileToOpen(const FileDialogRequest& request) {
  catchUp_();
  return ui_.ChooseFileToOpen(request);
}

std::optional<std::string> CaughtUpUi::ChooseFileToSave(const FileDialogRequest& request) {
  catchUp_();
  return ui_.ChooseFileToSave(request);
}

}  // namespace osmet
