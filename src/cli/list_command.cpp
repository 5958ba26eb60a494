// osmet list: the display entries of a document, in the order of the
// program list.

#include "base/messages.h"
#include "cli/commands.h"
#include "cli/document_arguments.h"
#include "doc/program_index.h"

namespace osmet::cli {

int RunList(Context& context) {
  const DocumentArguments arguments = ReadDocumentArguments(context, UsageLine("list"));
  const IndexResult result = arguments.Index();
  if (!result.Ok()) {
    context.err << arguments.document << ": " << MessageTextUtf8(MsgId::DocumentFormatError) << '\n';
    return kExitFailure;
  }
  std::vector<ProgramEntry> entries;
  for (const IndexedProgram& program : result.programs) {
    entries.push_back({program.entry, DisplayEntry(program.entry, arguments.Dialect()), program.offset});
  }
  ProgramIndex index;
  index.Assign(std::move(entries));
  for (const ProgramEntry& entry : index.Entries()) context.out << Utf8(entry.displayEntry) << '\n';
  return kExitOk;
}

}  // namespace osmet::cli
