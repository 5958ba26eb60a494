// The token checks and preparation over whole blocks: pre-evaluation by the
// calculator, token kinds, the faults and whether they abandon the block,
// and the silent lexing of the look-ahead passes.

#include "interp/block_lexer.h"

#include <optional>
#include <string>
#include <vector>

#include "calc_fixture.h"

namespace osmet::test {
namespace {

// Fixture whose constructor fixes locals #1 and #5, so every test below starts from known values;
// #2 and #3 are left as the calculator fixture creates them.
class BlockLexerTest : public CalcFixture {
 protected:
  BlockLexerTest() {
    SetLocal(1, 10);
    SetLocal(5, 5);
  }

  // Builds lexer settings from the fixture's options on each call, so a test that changes an
  // option before calling Lex sees it; passing Silent instead of the default Report gives the
  // look-ahead behaviour.
  LexedBlock Lex(std::string_view block, LexReporting reporting = LexReporting::Report) {
    return LexBlock(block, LexerSettingsFrom(options), calc, fields, reporting);
  }

  // Keeps the order and duplicates of the outcome's messages, so a block with two bad words yields
  // two identical identifiers.
  static std::vector<MsgId> Ids(const BlockOutcome& outcome) {
    std::vector<MsgId> ids;
    for (const InterpreterMessage& message : outcome.Messages()) ids.push_back(message.id);
    return ids;
  }
};

// The value field is compared only for tokens that are not macro keywords; for example, "X10"
// without a point expects 0.010, while the computed "X#1" expects 10.
struct PreEvaluationCase {
  std::string block;  // one token
  std::string text;   // the token after pre-evaluation
  Real value;
  TokenKind kind = TokenKind::Word;
};

// Each case is one token; for example, "X-[#5+1]" computes 5+1 = 6, keeps the written sign and
// yields text "X-6." with value -6.
TEST_F(BlockLexerTest, ExpressionsInsideTokensArePreEvaluated) {
  // #1 = 10, #5 = 5.
  const std::vector<PreEvaluationCase> cases = {
      {"X#1", "X10.", 10},  // a computed value always has a point: never thousandths
      {"X10", "X10", 0.010L},
      {"X-#5", "X-5.", -5},
      {"X-[#5+1]", "X-6.", -6},
      {"X[#5+1]", "X6.", 6},
      {"X+#5", "X+5.", 5},
      {"#1", "#1.", 1, TokenKind::VariableName},
      {"#[#5+1]", "#6.", 6, TokenKind::VariableName},
      {"IF[#5EQ5]", "IF1.", 0, TokenKind::MacroKeyword},
      {"GOTO#5", "GOTO5.", 0, TokenKind::MacroKeyword},
      {"WHILE[#5LT3]", "WHILE0.", 0, TokenKind::MacroKeyword},
      {"DO1", "DO1", 0, TokenKind::MacroKeyword},
      // ROUND rounds to the NC decimals in a length word, else to an integer.
      {"X[ROUND[1.23456]]", "X1.235", 1.235L},
      {"F[ROUND[1.5]]", "F2.", 2},
  };
  for (const PreEvaluationCase& c : cases) {
    const LexedBlock block = Lex(c.block);
    // ASSERT returns from the whole test, so a case with the wrong token count hides every case
    // after it.
    ASSERT_EQ(block.prepared.size(), 1u) << c.block;
    const PreparedToken& token = block.prepared[0];
    EXPECT_EQ(token.text, c.text) << c.block;
    EXPECT_EQ(token.kind, c.kind) << c.block;
    // Macro keyword cases carry 0 as a placeholder value, so their value is not checked.
    if (c.kind != TokenKind::MacroKeyword) {
      EXPECT_EQ(token.value, c.value) << c.block;
    }
    EXPECT_FALSE(block.outcome.Failed()) << c.block;
  }
}

// #5*2+#1 = 5*2+10 = 20, so the value token reads "=20.", while the target token keeps the
// variable number 3 as its value.
TEST_F(BlockLexerTest, AnAssignmentKeepsItsTargetAndEvaluatesItsValue) {
  const LexedBlock block = Lex("#3=#5*2+#1");
  ASSERT_EQ(block.prepared.size(), 2u);
  EXPECT_EQ(block.prepared[0].kind, TokenKind::VariableName);
  EXPECT_EQ(block.prepared[0].value, 3);
  EXPECT_EQ(block.prepared[1].kind, TokenKind::AssignedValue);
  EXPECT_EQ(block.prepared[1].text, "=20.");
  EXPECT_EQ(block.prepared[1].value, 20);
  EXPECT_FALSE(block.prepared[1].vacant);
}

// Five tokens come from four pieces, because the assignment splits into a target at index 3 and a
// value at index 4; Y[#2+1] yielding 1 shows the vacant #2 counting as zero inside the bracket.
TEST_F(BlockLexerTest, VacantValuesAreMarkedPerToken) {
  // #2 is vacant: X#2 is a word not written; an expression around it is a number.
  const LexedBlock block = Lex("X#2 Y[#2+1] Z1. #3=#2");
  ASSERT_EQ(block.prepared.size(), 5u);
  EXPECT_EQ(block.prepared[0].kind, TokenKind::IgnoredWord);
  EXPECT_TRUE(block.prepared[0].vacant);
  EXPECT_EQ(block.prepared[1].kind, TokenKind::Word);
  EXPECT_FALSE(block.prepared[1].vacant);
  EXPECT_EQ(block.prepared[1].value, 1);
  EXPECT_FALSE(block.prepared[2].vacant);
  // The vacancy of an assigned value goes to the assignment.
  EXPECT_EQ(block.prepared[4].kind, TokenKind::AssignedValue);
  EXPECT_TRUE(block.prepared[4].vacant);
}

// The empty block and the SETVN block each still produce one Skipped token, a parenthesised
// comment becomes its own token between words, and "/" or "/2" gives a BlockSkip token before the
// word.
TEST_F(BlockLexerTest, TokenKinds) {
  struct KindCase {
    std::string block;
    std::vector<TokenKind> kinds;
  };
  const std::vector<KindCase> cases = {
      {"SETVN500[ABC,DEF]", {TokenKind::Skipped}},
      {"", {TokenKind::Skipped}},
      {Sjis("G01(ｺﾒﾝﾄ 外周)X1."), {TokenKind::Word, TokenKind::Comment, TokenKind::Word}},
      {"/G01", {TokenKind::BlockSkip, TokenKind::Word}},
      {"/2G01", {TokenKind::BlockSkip, TokenKind::Word}},
      {"IF[1EQ1]GOTO10", {TokenKind::MacroKeyword, TokenKind::MacroKeyword}},
      {"IF[1EQ1]THEN#2=5",
       {TokenKind::MacroKeyword, TokenKind::MacroKeyword, TokenKind::VariableName, TokenKind::AssignedValue}},
      {"WH[1LT3]DO1", {TokenKind::MacroKeyword, TokenKind::MacroKeyword}},
      {"GO100", {TokenKind::MacroKeyword}},
      {"GOT100", {TokenKind::MacroKeyword}},
      {"EN1", {TokenKind::MacroKeyword}},
  };
  for (const KindCase& c : cases) {
    const LexedBlock block = Lex(c.block);
    std::vector<TokenKind> kinds;
    for (const PreparedToken& token : block.prepared) kinds.push_back(token.kind);
    EXPECT_EQ(kinds, c.kinds) << c.block;
    EXPECT_FALSE(block.outcome.Failed()) << c.block;
  }
}

// Short spellings map to the full keyword, and the token text is rewritten too, so "GO100" reads
// "GOTO100"; the words after TH are ordinary tokens with keyword None.
TEST_F(BlockLexerTest, KeywordSpellingsAreRecognisedAsTheirKeyword) {
  struct KeywordCase {
    std::string block;
    std::vector<MacroKeyword> keywords;
  };
  const std::vector<KeywordCase> cases = {
      {"GO100", {MacroKeyword::Goto}},
      {"GOT100", {MacroKeyword::Goto}},
      {"GOTO100", {MacroKeyword::Goto}},
      {"WH[#5LT3]DO1", {MacroKeyword::While, MacroKeyword::Do}},
      {"WHILE[#5LT3]DO1", {MacroKeyword::While, MacroKeyword::Do}},
      {"IF[1]TH#1=1", {MacroKeyword::If, MacroKeyword::Then, MacroKeyword::None, MacroKeyword::None}},
      {"EN1", {MacroKeyword::End}},
  };
  for (const KeywordCase& c : cases) {
    const LexedBlock block = Lex(c.block);
    std::vector<MacroKeyword> keywords;
    for (const PreparedToken& token : block.prepared) keywords.push_back(token.keyword);
    EXPECT_EQ(keywords, c.keywords) << c.block;
  }
  EXPECT_EQ(Lex("GO100").prepared[0].text, "GOTO100");
  // #5LT3 is 5 < 3, which is false, so the WHILE token carries 0.
  EXPECT_EQ(Lex("WH[#5LT3]DO1").prepared[0].text, "WHILE0.");
}

// The prepared field counts the tokens handled before the block stops, or all of them when it goes
// on.
struct FaultCase {
  std::string block;
  std::vector<MsgId> messages;
  bool abandoned;
  std::size_t prepared;  // tokens handled
};

// In the abandoning cases, the count is the tokens before the fault, such as 1 for "G01 x1. Y1."
// because G01 came first; word faults keep going, so "X1.2.3 Y1.2.3" reports twice. The last case
// marks the accepted edge: 1234567.8 and 123456789 pass, while 12345678.9 and 1234567890 fail.
TEST_F(BlockLexerTest, FaultsAndWhetherTheyAbandonTheBlock) {
  const std::vector<FaultCase> cases = {
      // Abandoning: no further token of the block is handled.
      {Sjis("G01 外周 X1."), {MsgId::InvalidCharacter}, true, 0},
      {"g01", {MsgId::LowercaseNotAllowed}, true, 0},
      {"G01 x1. Y1.", {MsgId::LowercaseNotAllowed}, true, 1},
      {"G01 X Y1.", {MsgId::AddressOnlyToken}, true, 1},
      {"X1]Y2", {MsgId::InvalidFirstCharacter}, true, 1},
      {"X1,2", {MsgId::InvalidFirstCharacter}, true, 1},
      {"-1", {MsgId::InvalidFirstCharacter}, true, 0},
      {":100", {MsgId::InvalidFirstCharacter}, true, 0},
      // Word faults: the rest of the block is still handled.
      {"X1.2.3 M3", {MsgId::InvalidNumericData}, false, 2},
      {"X1.2.3 Y1.2.3", {MsgId::InvalidNumericData, MsgId::InvalidNumericData}, false, 2},
      {"X- Y1.", {MsgId::InvalidNumericData}, false, 2},
      {"X12345678.9", {MsgId::TooManyDigits}, false, 1},
      {"X1234567890", {MsgId::TooManyDigits}, false, 1},
      {"T1234567890", {MsgId::TooManyDigits}, false, 1},
      {"M98 P1.5", {MsgId::DecimalPointNotAllowed}, false, 2},
      {"#1=1 YAND2", {MsgId::AddressWithoutNumber}, false, 3},
      // Accepted.
      {"X-1234567.8 X1234567.8 X123456789", {}, false, 3},
  };
  for (const FaultCase& c : cases) {
    const LexedBlock block = Lex(c.block);
    EXPECT_EQ(Ids(block.outcome), c.messages) << c.block;
    // A failure always comes with at least one message in Report mode, and a message always makes
    // the block failed.
    EXPECT_EQ(block.outcome.Failed(), !c.messages.empty()) << c.block;
    EXPECT_EQ(block.outcome.Abandoned(), c.abandoned) << c.block;
    EXPECT_EQ(block.prepared.size(), c.prepared) << c.block;
  }
}

// The bad word keeps the value 1.2 from the part it could read, and the M word after it is still
// prepared with value 3.
TEST_F(BlockLexerTest, AnErrorOfTheBlockStaysWhateverFollows) {
  // X1.2.3 M3: the M word is still read, but the block stays an error, so
  // the run stops after it instead of taking M3 as the block's outcome.
  const LexedBlock block = Lex("X1.2.3 M3");
  ASSERT_EQ(block.prepared.size(), 2u);
  EXPECT_EQ(block.prepared[0].value, 1.2L);
  EXPECT_EQ(block.prepared[1].text, "M3");
  EXPECT_EQ(block.prepared[1].value, 3);
  EXPECT_TRUE(block.outcome.Failed());
}

// Once ':' is set as the program number address, ":100" becomes a word with value 100; with the
// default it is an abandoning InvalidFirstCharacter fault.
TEST_F(BlockLexerTest, TheProgramNumberAddressIsAnOption) {
  options.SetOno_Adress(':');
  const LexedBlock block = Lex(":100");
  ASSERT_EQ(block.prepared.size(), 1u);
  EXPECT_EQ(block.prepared[0].kind, TokenKind::Word);
  EXPECT_EQ(block.prepared[0].value, 100);
  EXPECT_FALSE(block.outcome.Failed());
}

// The option exempts only T: the same ten digits under H still give TooManyDigits.
TEST_F(BlockLexerTest, NoKetaCheckLiftsTheDigitLimitOfToolWordsOnly) {
  options.SetNoKetaCheck(true);
  EXPECT_TRUE(Lex("T1234567890").outcome.Messages().empty());
  EXPECT_EQ(Ids(Lex("H1234567890").outcome), std::vector<MsgId>{MsgId::TooManyDigits});
}

TEST_F(BlockLexerTest, ComputedValuesAreExemptOnlyInTheirOwnToken) {
  // ValueFromExpression is cleared per token: the second word is read as written.
  const LexedBlock block = Lex("X#1 X1234567890 P[1.5] P2.5");
  ASSERT_EQ(block.prepared.size(), 4u);
  EXPECT_TRUE(block.prepared[0].fromExpression);
  EXPECT_FALSE(block.prepared[1].fromExpression);
  EXPECT_EQ(block.prepared[1].value, 1234567.89L);
  EXPECT_EQ(Ids(block.outcome), (std::vector<MsgId>{MsgId::TooManyDigits, MsgId::DecimalPointNotAllowed}));
  EXPECT_EQ(block.outcome.Messages()[1].textSjis, Sjis("ｱﾄﾞﾚｽ P は小数点不可！"));
}

// With the context flag set, A1234567890 keeps its full value without scaling and P1.5 passes,
// unlike "M98 P1.5" in the fault table; one outcome is shared by both calls.
TEST_F(BlockLexerTest, MacroCallArgumentsHaveNoDigitLimitAndMayHoldAPoint) {
  const LexerSettings settings = LexerSettingsFrom(options);
  TokenContext context{settings, calc, fields, true};
  BlockOutcome outcome(LexReporting::Report);
  const std::optional<PreparedToken> a = PrepareToken("A1234567890", context, outcome);
  const std::optional<PreparedToken> p = PrepareToken("P1.5", context, outcome);
  ASSERT_TRUE(a && p);
  EXPECT_EQ(a->value, 1234567890);
  EXPECT_EQ(p->value, 1.5L);
  EXPECT_FALSE(outcome.Failed());
}

// The second list is written without a point because some of these addresses, such as P, refuse
// one; at() throws if no token was prepared.
TEST_F(BlockLexerTest, AxisLikeWordsAreTheLengthAndAngleAddresses) {
  for (const char letter : std::string_view("ABCIJKQRUVWXYZ")) {
    const std::string word = std::string(1, letter) + "1.";
    EXPECT_TRUE(Lex(word).prepared.at(0).axisLike) << word;
  }
  for (const char letter : std::string_view("DEFGHLMNOPST")) {
    const std::string word = std::string(1, letter) + "1";
    EXPECT_FALSE(Lex(word).prepared.at(0).axisLike) << word;
  }
}

// G01 is prepared before X[1/0] stops the block; the calculator reports DivisionByZero once
// through the host, so the outcome itself holds no message.
TEST_F(BlockLexerTest, ACalculatorErrorAbandonsTheBlockWithTheCalculatorsMessage) {
  const LexedBlock block = Lex("G01 X[1/0] Y1.");
  EXPECT_TRUE(block.outcome.Abandoned());
  EXPECT_TRUE(block.outcome.Failed());
  EXPECT_TRUE(block.outcome.Messages().empty());  // the calculator has shown its own
  EXPECT_EQ(block.prepared.size(), 1u);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].id, MsgId::DivisionByZero);
}

// After each reported pass, the program control code and host errors are reset, so anything seen
// during the silent pass comes from that pass alone.
TEST_F(BlockLexerTest, LookAheadPassesShowNothingAndChangeNoState) {
  const std::vector<std::string> blocks = {Sjis("G01 外周"), "g01",  "G01 X Y1.",      "X1]",        "X1.2.3 M3",
                                           "X12345678.9",    "P1.5", "G01 X[1/0] Y1.", "X[SQRT[-1]]"};
  for (const std::string& text : blocks) {
    const LexedBlock reported = Lex(text, LexReporting::Report);
    state.SetProgramControlCode(kControlNone);
    host.errors.clear();

    const LexedBlock silent = Lex(text, LexReporting::Silent);
    EXPECT_TRUE(silent.outcome.Messages().empty()) << text;
    // Silent passes never report failure, even for blocks that fail when reported, yet abandonment
    // and token values must still match.
    EXPECT_FALSE(silent.outcome.Failed()) << text;
    EXPECT_TRUE(host.errors.empty()) << text;
    EXPECT_TRUE(state.ProgramControlIs(kControlNone)) << text;
    // The same tokens are handled, to the same values.
    EXPECT_EQ(silent.outcome.Abandoned(), reported.outcome.Abandoned()) << text;
    ASSERT_EQ(silent.prepared.size(), reported.prepared.size()) << text;
    for (std::size_t i = 0; i < silent.prepared.size(); ++i) {
      EXPECT_EQ(silent.prepared[i].text, reported.prepared[i].text) << text;
      EXPECT_EQ(silent.prepared[i].value, reported.prepared[i].value) << text;
    }
  }
}

// The live fields are cleared first so that any write to them would show; the look-ahead
// calculator is bound only to the copies.
TEST_F(BlockLexerTest, ALookAheadOverCopiesLeavesTheLiveRunFieldsAlone) {
  fields.AxisLikeWord = false;
  fields.ValueFromExpression = false;
  MachineState stateCopy = state;
  RunFields fieldsCopy = fields;
  TPCalc lookAheadCalc(stateCopy, fieldsCopy, store, options, host);
  const LexedBlock block =
      LexBlock("X#1 Y[#5]", LexerSettingsFrom(options), lookAheadCalc, fieldsCopy, LexReporting::Silent);
  EXPECT_EQ(block.prepared.size(), 2u);
  // X#1 marks the copied fields as computed, proving the pass ran, while the live fields stay
  // false.
  EXPECT_TRUE(fieldsCopy.ValueFromExpression);
  EXPECT_FALSE(fields.AxisLikeWord);
  EXPECT_FALSE(fields.ValueFromExpression);
}

}  // namespace
}  // namespace osmet::test
