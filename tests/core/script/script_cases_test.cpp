// Whole scripts with their expected output written inside them: every
// tests/data/script/*.pas runs with the Print routines of the harness and
// must print exactly its "// expect: TEXT" lines, in order, and end with its
// "// expect error: TEXT" (or without an error when it has none). A
// "// define: WORD" line adds a Define line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp932.h"
#include "script_harness.h"

namespace osmet::test {
namespace {

struct Expectations {
  std::vector<std::string> printed;
  std::optional<std::string> error;  // UTF-8
  std::vector<std::string> defines;
};

Expectations ReadExpectations(const std::string& text) {
  constexpr std::string_view kPrinted = "// expect: ";
  constexpr std::string_view kError = "// expect error: ";
  constexpr std::string_view kDefine = "// define: ";
  Expectations expected;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t at = line.find("// ");
    if (at == std::string::npos) continue;
    const std::string_view directive = std::string_view(line).substr(at);
    if (directive.starts_with(kPrinted)) expected.printed.emplace_back(directive.substr(kPrinted.size()));
    if (directive.starts_with(kError)) expected.error = std::string(directive.substr(kError.size()));
    if (directive.starts_with(kDefine)) expected.defines.emplace_back(directive.substr(kDefine.size()));
  }
  return expected;
}

std::vector<std::filesystem::path> CaseFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(OSMET_TEST_DATA_DIR) + "/script")) {
    if (entry.path().extension() == ".pas") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ScriptCases, EveryCasePrintsAndEndsAsItsCommentsSay) {
  const auto files = CaseFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Expectations expected = ReadExpectations(text);

    ScriptHarness harness;
    for (const std::string& define : expected.defines) harness.pascal.Define().push_back(cp932::FromUtf8(define));
    const ScriptOutcome outcome = harness.Run(text);
    EXPECT_EQ(outcome.printed, expected.printed);
    const std::optional<std::string> error =
        outcome.error ? std::optional<std::string>(cp932::ToUtf8(*outcome.error)) : std::nullopt;
    EXPECT_EQ(error, expected.error);
  }
}

}  // namespace
}  // namespace osmet::test
