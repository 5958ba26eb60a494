#pragma once
// The answer of a control to an edit: taken, or refused with the message that
// says why.

#include <string>
#include <utility>

namespace osmet {

struct EditResult {
  bool accepted = true;
  std::string refusalSjis;  // the message when refused

  static EditResult Accepted() { return {}; }
  static EditResult Refused(std::string messageSjis) { return {false, std::move(messageSjis)}; }
  explicit operator bool() const { return accepted; }
};

}  // namespace osmet
