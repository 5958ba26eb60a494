#pragma once
// The `osmet` command line: a table of commands, each a function over its
// arguments. Output is UTF-8; the core's Shift-JIS texts are converted here.

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace osmet::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Bad arguments or an unreadable file: one line on stderr, exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;  // UTF-8 text
};

struct Context {
  std::vector<std::string> args;  // the command's own arguments
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  std::string_view name;
  std::string_view usage;    // arguments, as shown by --help
  std::string_view summary;  // one line
  int (*run)(Context&);
  std::string_view details = {};  // more of `osmet NAME --help`, when there is more to say
};

std::span<const Command> Commands();

// "usage: osmet NAME ARGUMENTS" of a command of the table.
std::string UsageLine(std::string_view command);

int Main(int argc, char** argv, std::ostream& out, std::ostream& err);

// Shift-JIS bytes as UTF-8 for the terminal.
std::string Utf8(std::string_view sjis);

}  // namespace osmet::cli
