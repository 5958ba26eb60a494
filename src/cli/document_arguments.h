#pragma once
// The arguments of the commands that read an NC document: [--prm FILE]
// DOCUMENT. The options that matter for indexing (Ono_Adress, UnixOption)
// come from the parameter file, or are the settings program's defaults.

#include <string>
#include <string_view>

#include "cli/cli.h"
#include "doc/index_file.h"
#include "options/osmet_op.h"

namespace osmet::cli {

struct DocumentArguments {
  std::string document;
  TOsmetOp op;

  ProgramDialect Dialect() const { return ProgramDialect::FromOptions(op.Options()); }
  // The document's index, as opening it would build it (no copy written).
  IndexResult Index() const;
};

// Raises UsageError (with `usage`) for bad arguments or a missing parameter file.
DocumentArguments ReadDocumentArguments(const Context& context, std::string_view usage);

}  // namespace osmet::cli
