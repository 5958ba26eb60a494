#pragma once
// What the block lexer found wrong in a block, as values. The lexer never
// shows a message itself: it hands its messages to the caller (block
// execution in pass 0), which shows them through the host. The look-ahead
// passes and the line searches lex silently: they never get a message and
// never record an error.

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "interp/interp_host.h"

namespace osmet {

enum class LexReporting {
  Report,  // pass 0: faults are messages and make the block an error
  Silent,  // passes 1 and 2, line searches: faults only stop what they stop
};

// Pass 0 reports; the look-ahead passes are silent.
LexReporting ReportingForPass(std::size_t pass);

// The catalogue text of `id` with `argumentSjis` standing for its "%s".
InterpreterMessage LexMessage(MsgId id, std::string_view argumentSjis = {});

struct LexFault {
  InterpreterMessage message;
  // The block is abandoned: no further token of it is handled. Otherwise the
  // rest of the block is still processed and the run stops after it.
  bool abandonsBlock = false;
};

// The lexer's outcome of one block. The first fault makes the block an error
// (ProgramControlCode -4) for good: nothing later in the block takes that
// back, whatever its words say ("X1.2.3 M3" stops the run).
class BlockOutcome {
 public:
  explicit BlockOutcome(LexReporting reporting) : reporting_(reporting) {}

  // Records a fault: when reporting, its message is kept (in order) and the
  // block becomes an error; an abandoning fault abandons the block in every
  // mode.
  void Record(const LexFault& fault);
  // The calculator failed while a token was pre-evaluated. It has shown its
  // own message (when reporting) and the block is abandoned.
  void RecordCalculatorError();

  LexReporting Reporting() const { return reporting_; }
  bool Abandoned() const { return abandoned_; }
  // ProgramControlCode is -4 from here to the end of the block.
  bool Failed() const { return failed_; }
  // The lexer's messages to show, in the order the faults were found.
  const std::vector<InterpreterMessage>& Messages() const { return messages_; }

 private:
  LexReporting reporting_;
  bool abandoned_ = false;
  bool failed_ = false;
  std::vector<InterpreterMessage> messages_;
};

}  // namespace osmet
