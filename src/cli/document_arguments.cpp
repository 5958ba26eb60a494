/*
 * Reads the option arguments, then exactly one document operand, and indexes that document under
 * the resulting options' dialect and Unix option.
 */
#include "cli/document_arguments.h"

#include "cli/option_arguments.h"

namespace osmet::cli {

IndexResult DocumentArguments::Index() const {
  return IndexFile(document, {}, Dialect(), op.Options().UnixOption());
}

DocumentArguments ReadDocumentArguments(const Context& context, std::string_view usage) {
  std::vector<std::string> args = context.args;
  DocumentArguments arguments{{}, TakeOptionArguments(args)};
  // Any word left that starts with "--", including a bare "--", is rejected with the usage text.
  if (args.size() != 1 || args[0].starts_with("--")) throw UsageError(std::string(usage));
  arguments.document = args[0];
  return arguments;
}

}  // namespace osmet::cli
