#pragma once
// Runs the osmet command line in-process and captures what it prints.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace osmet::test {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

inline CliResult RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "osmet");
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::Main(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace osmet::test
