// Whole-program cases of `osmet run`: one folder per case under
// tests/data/run, each run through the command line as a user would run it
// and compared byte for byte.
//
// A case folder holds:
//   document.nc      the document run (its last argument)
//   args             optional: the arguments before it, one per line; "{case}"
//                    stands for the case folder, "{out}" for a fresh folder
//                    the run may write into
//   home/            optional: the program folder (OSMET_HOME), e.g. with a
//                    macro library "Macro.sys"; an empty folder otherwise
//   expected.out     what the run prints on standard output
//   expected.status  optional: the exit status (0 when missing)
//   expected/        optional: files the run writes into {out}, by name
// and, in a line or two, what the case is about in "about".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "cli/scoped_home.h"
#include "support/temp_dir.h"

namespace osmet::cli {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(OSMET_TEST_DATA_DIR) / "run";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Replaced(std::string text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

std::vector<std::string> CaseArguments(const fs::path& folder, const std::string& out) {
  std::vector<std::string> args = {"run"};
  std::ifstream in(folder / "args");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    args.push_back(Replaced(Replaced(line, "{case}", folder.string()), "{out}", out));
  }
  args.push_back((folder / "document.nc").string());
  return args;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RunFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(RunFixture, PrintsWhatIsExpected) {
  const fs::path folder = kCases / GetParam();
  test::TempDir scratch;
  const fs::path home = fs::exists(folder / "home") ? folder / "home" : fs::path(scratch.File("home"));
  fs::create_directories(home);
  const std::string out = scratch.File("out");
  fs::create_directories(out);
  const test::ScopedHome scopedHome(home.string());

  const test::CliResult run = test::RunCli(CaseArguments(folder, out));
  const std::string status = fs::exists(folder / "expected.status") ? ReadFile(folder / "expected.status") : "0";
  EXPECT_EQ(run.status, std::stoi(status)) << run.out << run.err;
  EXPECT_EQ(run.out, ReadFile(folder / "expected.out")) << run.err;
  if (fs::exists(folder / "expected")) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder / "expected")) {
      const fs::path written = fs::path(out) / file.path().filename();
      EXPECT_EQ(ReadFile(written), ReadFile(file.path())) << written;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunFixture, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace osmet::cli
