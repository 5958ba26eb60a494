// Command lines split into argument vectors.

#include "base/argument_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace osmet {
namespace {

// Spaces and tabs separate arguments. Double quotes group blanks, join with the text on either
// side and may stay open to the end of the line. A quoted empty pair is an argument only when it
// stands alone. Single quotes and backslashes are plain characters.
TEST(ArgumentSplitTest, BlanksSeparateAndQuotesGroup) {
  const struct {
    std::string line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"a", {"a"}},
      {"  a  b\tc ", {"a", "b", "c"}},
      {"\"C:\\My Files\\a.nc\" -x", {"C:\\My Files\\a.nc", "-x"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" x \"\"", {"", "x", ""}},
      {"\"open to the end", {"open to the end"}},
      {"a\"\"", {"a"}},
      {"\x83\x41 \"\x83\x41 \x83\x41\"", {"\x83\x41", "\x83\x41 \x83\x41"}},  // ア
      {"'single quotes' stay", {"'single", "quotes'", "stay"}},
      {"back\\ slash", {"back\\", "slash"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitArguments(c.line), c.arguments) << c.line;
}

}  // namespace
}  // namespace osmet
