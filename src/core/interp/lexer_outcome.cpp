/*
 * Turns lexer faults into outcomes. Only pass 0 reports; messages fill their first "%s" with an
 * argument. An outcome keeps the abandon and error states separately, so a silent pass still stops
 * on an abandoning fault.
 */
#include "interp/lexer_outcome.h"

#include <string>

#include "interp/machine_state.h"

namespace osmet {

LexReporting ReportingForPass(std::size_t pass) {
  return pass == kExecutingPass ? LexReporting::Report : LexReporting::Silent;
}

InterpreterMessage LexMessage(MsgId id, std::string_view argumentSjis) {
  InterpreterMessage message{id, MessageText(id)};
  // Only the first "%s" is replaced; a text without one stays unchanged.
  if (const std::size_t slot = message.textSjis.find("%s"); slot != std::string::npos) {
    message.textSjis.replace(slot, 2, argumentSjis);
  }
  return message;
}

void BlockOutcome::Record(const LexFault& fault) {
  if (fault.abandonsBlock) abandoned_ = true;
  // A silent outcome records the abandonment above but never the error or the message.
  if (reporting_ == LexReporting::Silent) return;
  failed_ = true;
  messages_.push_back(fault.message);
}

void BlockOutcome::RecordCalculatorError() {
  abandoned_ = true;
  if (reporting_ == LexReporting::Report) failed_ = true;
}

}  // namespace osmet
