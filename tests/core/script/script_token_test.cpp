// The tokenizer TPPAParser: kinds, extents and words of tokens.

#include "script/script_token.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_program.h"

namespace osmet::script {
namespace {

// One token as the tests compare it: its kind, its source text, and the keyword or symbol word,
// which is Word::None by default.
struct Read {
  TokenKind kind;
  std::string text;
  Word word = Word::None;
  bool operator==(const Read&) const = default;
};

// Collects tokens up to but not including the first End token, taking each token's text from the
// parser through its extent.
std::vector<Read> TokensOf(const std::string& text) {
  TPPAParser parser(text);
  std::vector<Read> tokens;
  for (Token token = parser.Next(); token.kind != TokenKind::End; token = parser.Next()) {
    tokens.push_back({token.kind, std::string(parser.TextOf(token)), token.word});
  }
  return tokens;
}

// Lets gtest print a Read in failure messages as the kind's number and the text.
void PrintTo(const Read& read, std::ostream* out) { *out << static_cast<int>(read.kind) << ":" << read.text; }

using enum TokenKind;

// Keywords stay Identifier tokens that carry a Word. '1.' and '1.e5' split at the dot because a
// real needs a digit after it, and '2e' is an integer followed by an identifier. An unclosed
// string runs across line breaks to the end, a lone # or $ is a Symbol, a Shift-JIS double-byte
// character is one symbol, and NUL ends the text.
TEST(ScriptTokenTest, ReadsEveryKindOfToken) {
  const struct {
    std::string text;
    std::vector<Read> tokens;
  } cases[] = {
      {"  \t\r\n x1_y ", {{Identifier, "x1_y"}}},
      {"_a BEGIN begin", {{Identifier, "_a"}, {Identifier, "BEGIN", Word::Begin}, {Identifier, "begin", Word::Begin}}},
      {"12 $1F $ 3", {{Integer, "12"}, {Integer, "$1F"}, {Symbol, "$"}, {Integer, "3"}}},
      {"1.5 2e3 2E-3 1.5e+2", {{Real, "1.5"}, {Real, "2e3"}, {Real, "2E-3"}, {Real, "1.5e+2"}}},
      {"1. 1.e5",
       {{Integer, "1"}, {Symbol, ".", Word::Dot}, {Integer, "1"}, {Symbol, ".", Word::Dot}, {Identifier, "e5"}}},
      {"1..5", {{Integer, "1"}, {Symbol, "..", Word::DotDot}, {Integer, "5"}}},
      {"2e", {{Integer, "2"}, {Identifier, "e"}}},
      {"'It''s' 'x'", {{String, "'It''s'"}, {String, "'x'"}}},
      {"'open to the end\r\nx", {{String, "'open to the end\r\nx"}}},
      {"#65#$41 # #$", {{String, "#65"}, {String, "#$41"}, {Symbol, "#"}, {Symbol, "#"}, {Symbol, "$"}}},
      {"a // note 'x'\r\nb", {{Identifier, "a"}, {Comment, "// note 'x'"}, {Identifier, "b"}}},
      {":= <= <> >= = < > : ;",
       {{Symbol, ":=", Word::Assign},
        {Symbol, "<=", Word::LessEqual},
        {Symbol, "<>", Word::NotEqual},
        {Symbol, ">=", Word::GreaterEqual},
        {Symbol, "=", Word::Equal},
        {Symbol, "<", Word::Less},
        {Symbol, ">", Word::Greater},
        {Symbol, ":", Word::Colon},
        {Symbol, ";", Word::Semicolon}}},
      {"\x83\x41x", {{Symbol, "\x83\x41"}, {Identifier, "x"}}},  // ア is one symbol
      {"a\0b", {{Identifier, "a"}}},                             // NUL ends the text
      {"@\x7F", {{Symbol, "@"}, {Symbol, "\x7F"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(TokensOf(c.text), c.tokens) << c.text;
}

// Only whole words match, in any letter case, so a keyword with extra letters gives Word::None.
TEST(ScriptTokenTest, KeywordsIgnoreCase) {
  EXPECT_EQ(KeywordOf("WhIlE"), Word::While);
  EXPECT_EQ(KeywordOf("downto"), Word::Downto);
  EXPECT_EQ(KeywordOf("procedure"), Word::Procedure);
  EXPECT_EQ(KeywordOf("whilex"), Word::None);
  EXPECT_EQ(KeywordOf("x"), Word::None);
}

// Next keeps returning End once the text is used up, so callers may read past the end.
TEST(ScriptTokenTest, EndRepeatsAtTheEnd) {
  TPPAParser parser("x");
  parser.Next();
  EXPECT_EQ(parser.Next().kind, End);
  EXPECT_EQ(parser.Next().kind, End);
}

TEST(ScriptProgramTest, SourceLinesAreJoinedTokenByToken) {
  // Joining drops empty and comment-only lines and trailing comments, puts one blank between
  // tokens and puts CRLF between the kept lines.
  EXPECT_EQ(PrepareSource({"begin   x:=1 ; // set x", "", "  // only a note", "end."}), "begin x := 1 ;\r\nend .");
  // An unterminated string runs to the end of its line, and in the joined
  // text on to the end of the text.
  const ScriptProgram program({"s := 'open", "x := 1"});
  // Three tokens: s, := and the string that swallowed the second line.
  ASSERT_EQ(program.Size(), 3U);
  EXPECT_EQ(program.StringAt(2), "open\r\nx := 1");
}

// Token indices count from 0. The stray ')' at 4 and the unmatched '(' at 5 have no partner, begin
// at 6 closes at the last end at 11, repeat pairs with until, and case pairs with the end at 10.
TEST(ScriptProgramTest, PartnersOfParenthesesAndBlocks) {
  const ScriptProgram program({"( ( ) ) ) ( begin repeat until case end end"});
  EXPECT_EQ(program.ClosingParenthesis(0), 3U);
  EXPECT_EQ(program.ClosingParenthesis(1), 2U);
  EXPECT_EQ(program.ClosingParenthesis(5), kNoPartner);
  EXPECT_EQ(program.ClosingBlock(6), 11U);
  EXPECT_EQ(program.ClosingBlock(7), 8U);
  EXPECT_EQ(program.ClosingBlock(9), 10U);
}

}  // namespace
}  // namespace osmet::script
