/*
 * Each FakeUi question appends its arguments to a public vector and answers by popping the front
 * of the matching queue through Next. Tests fill the deques before the code under test runs, and
 * any answers left over stay queued. Progress calls only count, and the numbered one in
 * stopAtProgressCall answers stop.
 */
#pragma once
// A Ui that records every call and answers from queues: message boxes Ok,
// confirmation boxes Abort, number prompts Cancel and file choosers "no
// file" when their queue is empty. Progress goes on until `stopAtProgressCall`.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"

namespace osmet::test {

struct ShownMessage {
  MessageKind kind;
  std::string text;  // Shift-JIS
  MessageButtons buttons;
  std::string caption;
};

struct AskedReCheck {
  std::string question;  // Shift-JIS
  bool offerOtherNumber;
  std::string caption;
};

struct AskedNumber {
  std::string caption;  // Shift-JIS
  std::int32_t source;
  bool offerAbort;
};

class FakeUi : public Ui {
 public:
  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis) override {
    shown.push_back({kind, textSjis, buttons, captionSjis});
    // The kind, buttons and caption do not affect the answer; only the queue does.
    return Next(answers, MessageAnswer::Ok);
  }

  ReCheckAnswer AskReCheck(const std::string& questionSjis, bool offerOtherNumber,
                           const std::string& captionSjis) override {
    reChecks.push_back({questionSjis, offerOtherNumber, captionSjis});
    return Next(reCheckAnswers, ReCheckAnswer::Abort);
  }

  NumberPromptResult AskProgramNumber(const std::string& captionSjis, std::int32_t source, bool offerAbort) override {
    numberPrompts.push_back({captionSjis, source, offerAbort});
    return Next(numberAnswers, NumberPromptResult{});
  }

  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override {
    openRequests.push_back(request);
    return Next(openChoices, std::optional<std::string>());
  }

  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    return Next(saveChoices, std::optional<std::string>());
  }

  // The range arguments are ignored; only the number of progress dialogs shown is counted.
  void BeginProgress(std::int64_t, std::int64_t) override { ++progressShown; }
  // The counter is bumped before the comparison. With stopAtProgressCall 3, calls 1 and 2 answer
  // true and call 3 answers false. The default of -1 is never reached, since counting starts at 1.
  bool Progress(std::int64_t) override { return ++progressCalls != stopAtProgressCall; }
  void EndProgress() override { ++progressEnded; }

  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;

  std::vector<AskedReCheck> reChecks;
  std::deque<ReCheckAnswer> reCheckAnswers;

  std::vector<AskedNumber> numberPrompts;
  std::deque<NumberPromptResult> numberAnswers;

  std::vector<FileDialogRequest> openRequests;
  std::deque<std::optional<std::string>> openChoices;
  std::vector<FileDialogRequest> saveRequests;
  std::deque<std::optional<std::string>> saveChoices;

  int progressShown = 0;
  int progressEnded = 0;
  int progressCalls = 0;
  int stopAtProgressCall = -1;  // the Progress() call (1-based) that answers "stop"

 private:
  // First in, first out: each queued answer is moved out and used once.
  template <typename T>
  static T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }
};

}  // namespace osmet::test
