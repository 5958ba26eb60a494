#pragma once
// A Ui that records every message and answers from a queue (Ok by default).

#include <deque>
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

class FakeUi : public Ui {
 public:
  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis) override {
    shown.push_back({kind, textSjis, buttons, captionSjis});
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;
};

}  // namespace osmet::test
