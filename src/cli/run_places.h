#pragma once
// Where a run of `osmet run` is: the block a stop happened on and the
// blocks that called its program ("at: O:0001 line 12: G1X10.", "called
// from: ..."), and the trace of every block executed ("trace: O:0001 12:
// G1X10.", "trace: O:0001 12 (cycle): G0Z2.").

#include <ostream>
#include <string>

#include "doc/nc_document.h"
#include "run/document_program_source.h"
#include "run/run_controller.h"

namespace osmet::cli {

// The document's programs as the run reads them, for naming places.
class RunPlaces {
 public:
  RunPlaces(const NcDocument& document, const DocumentProgramSource& programs)
      : document_(document), programs_(programs) {}

  // "O:0001", the program as the program list shows it, before its comment.
  std::string ProgramName(std::size_t program) const;
  // The text of the place's row (UTF-8), cut to 200 characters.
  std::string RowText(const BlockPlace& place) const;

  // After a run that did not reach the end of its program: the "at:" line
  // and one "called from:" line per call level, innermost first.
  void PrintStop(std::ostream& out, const RunController& controller) const;
  // The trace line of a block about to execute.
  void PrintTrace(std::ostream& out, const BlockPlace& place, std::string_view textSjis) const;

 private:
  std::string Where(const BlockPlace& place) const;

  const NcDocument& document_;
  const DocumentProgramSource& programs_;
};

}  // namespace osmet::cli
