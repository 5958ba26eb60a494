// Program-number lines, index entries and display entries.

#include "doc/program_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/cp932.h"
#include "options/osmet_op.h"

namespace osmet {
namespace {

// kL is the second dialect, in which a program line carries a "/".
constexpr ProgramDialect kO{'O'};
constexpr ProgramDialect kL{'L'};

// Short numbers are padded to four digits, and leading spaces after the letter are skipped, which
// marks the line rewritten. O12345 takes 1234 from its four characters and keeps its entry. Zero,
// letters, a sign or no digits are refused.
TEST(ProgramNumberLine, NumbersAreReadFromTheFourCharactersAfterTheLetter) {
  struct Case {
    std::string line;
    std::optional<std::string> entry;  // nothing: refused
    std::int32_t number;
    bool rewritten;
  };
  const Case cases[] = {
      {"O0012(BRACKET)", "O0012(BRACKET)", 12, false},
      {"O12(A)", "O0012(A)", 12, true},
      {"O1", "O0001", 1, true},
      {"O 12", "O0012", 12, true},
      {"O  12X", "O0012X", 12, true},
      {"O12345", "O12345", 1234, false},
      {"o0007", "o0007", 7, false},
      {"L10/ABC", "L0010/ABC", 10, true},
      {"O0", std::nullopt, 0, false},
      {"O0000(ZERO)", std::nullopt, 0, false},
      {"OA1", std::nullopt, 0, false},
      {"O-5", std::nullopt, 0, false},
      {"O", std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto read = ReadProgramNumberLine(c.line);
    ASSERT_EQ(read.has_value(), c.entry.has_value());
    // A refused line has no entry, number or rewritten flag to check.
    if (!read) continue;
    EXPECT_EQ(read->entry, *c.entry);
    EXPECT_EQ(read->number, c.number);
    EXPECT_EQ(read->rewritten, c.rewritten);
  }
}

// The letter must start the line, in either case. The second dialect also needs the slash, so L5
// is not a program line, and O0001/ fails because its letter is not L.
TEST(ProgramNumberLine, TheLetterInEitherCaseAndTheSlashOfTheSecondDialect) {
  EXPECT_TRUE(IsProgramNumberLine("O0001", kO));
  EXPECT_TRUE(IsProgramNumberLine("o0001", kO));
  EXPECT_FALSE(IsProgramNumberLine("G0 O1", kO));
  EXPECT_FALSE(IsProgramNumberLine("", kO));
  EXPECT_TRUE(IsProgramNumberLine("L10/ABC", kL));
  EXPECT_FALSE(IsProgramNumberLine("L5", kL));
  EXPECT_FALSE(IsProgramNumberLine("O0001/", kL));
}

// The display shows the upper-case letter, a colon, four digits and the first comment. An unclosed
// comment is kept as it stands. In the second dialect, the text after the slash becomes the
// comment, and nothing after it means no comment.
TEST(DisplayEntry, LetterColonDigitsAndTheCommentOfTheFirstLine) {
  struct Case {
    std::string entry;
    ProgramDialect dialect;
    std::string display;
  };
  const Case cases[] = {
      {"O0012(BRACKET)", kO, "O:0012 (BRACKET)"},
      {"O0013", kO, "O:0013"},
      {"O0014 G90(A)(B)", kO, "O:0014 (A)"},
      {"O0015(OPEN", kO, "O:0015 (OPEN"},
      {"o0016(x)", kO, "O:0016 (x)"},
      {"L0010/ABC", kL, "L:0010 (ABC)"},
      {"L0010/", kL, "L:0010"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayEntry(c.entry, c.dialect), c.display) << c.entry;
}

// Double-byte characters in the comment are kept whole in the display.
TEST(DisplayEntry, JapaneseCommentsStayWhole) {
  const std::string entry = cp932::FromUtf8("O0001(ﾒｲﾝ 加工)");
  EXPECT_EQ(cp932::ToUtf8(DisplayEntry(entry, kO)), "O:0001 (ﾒｲﾝ 加工)");
}

TEST(NewProgramEntry, FourDigitsAndTheSlashOfTheSecondDialect) {
  EXPECT_EQ(NewProgramEntry(kO, 15), "O0015");
  EXPECT_EQ(NewProgramEntry(kL, 1), "L0001/");
  EXPECT_EQ(ProgramLabel(kO, 12), "O:0012");
  EXPECT_EQ(FourDigits(9999), "9999");
}

TEST(CompareEntries, SingleByteLettersFoldDoubleByteCharactersDoNot) {
  EXPECT_EQ(CompareEntries("O0001(abc)", "o0001(ABC)"), 0);
  EXPECT_LT(CompareEntries("O0001", "O0001(A)"), 0);
  EXPECT_LT(CompareEntries("O0009", "O0010"), 0);
  // 0x82 0x61 and 0x82 0x41 are two different characters; folding the trail
  // byte would make them equal.
  EXPECT_NE(CompareEntries("O0001\x82\x61", "O0001\x82\x41"), 0);
}

// A lower-case 'l' is taken as 'L', marks the second dialect and gives a number end column of 6.
// '\0' falls back to 'O'.
TEST(ProgramDialect, TakenFromOnoAdress) {
  TOsmetOp op;
  op.Options().SetOno_Adress('l');
  EXPECT_EQ(ProgramDialect::FromOptions(op.Options()).letter, 'L');
  EXPECT_TRUE(ProgramDialect::FromOptions(op.Options()).Second());
  EXPECT_EQ(ProgramDialect::FromOptions(op.Options()).NumberEndColumn(), 6u);
  op.Options().SetOno_Adress('\0');
  EXPECT_EQ(ProgramDialect::FromOptions(op.Options()).letter, 'O');
}

}  // namespace
}  // namespace osmet
