#include "interp/block_executor.h"

#include <optional>

#include "base/numbers.h"
#include "base/sjis.h"
#include "interp/lexer_settings.h"
#include "interp/state_lifecycle.h"
#include "interp/tokenizer.h"

namespace osmet {
namespace {

constexpr std::string_view kDrawOffsetComment = "(DRAW-OFFSET)";
constexpr std::size_t kDGeometrySlot = 2;

// The comment is recognised on its first characters, in any letter case.
// The pattern is ASCII, so a match never ends inside a double-byte character.
bool IsDrawOffsetComment(std::string_view text) {
  return text.size() >= kDrawOffsetComment.size() &&
         sjis::UpperAscii(text.substr(0, kDrawOffsetComment.size())) == kDrawOffsetComment;
}

// In the second dialect the "/" ends the program number of a program-number
// line ("L0012/BRACKET"): the title after it is no part of the block.
std::string_view ProgramNumberPart(std::string_view line, ProgramDialect dialect) {
  return dialect.Second() ? line.substr(0, sjis::Find(line, "/")) : line;
}

}  // namespace

BlockExecutor::BlockExecutor(MachineState& state, RunFields& fields, PersistentStore& store, TOsmetOp& ops,
                             InterpreterHost& host, LookAheadRecords& lookAhead)
    : state_(state),
      fields_(fields),
      store_(store),
      ops_(ops),
      host_(host),
      lookAhead_(lookAhead),
      calc_(state, fields, store, ops.Options(), host) {}

bool BlockExecutor::ExecuteBlock(std::string_view text, std::size_t pass) {
  if (pass == kExecutingPass) return RunBlock(text, pass);
  // A look-ahead pass works on copies: whatever its block says, the run
  // state, the stored data and the host stay untouched.
  MachineState stateCopy = state_;
  RunFields fieldsCopy = fields_;
  PersistentStore storeCopy = store_;
  NullInterpreterHost silentHost;
  BlockExecutor lookAheadExecutor(stateCopy, fieldsCopy, storeCopy, ops_, silentHost, lookAhead_);
  return lookAheadExecutor.RunBlock(text, pass);
}

bool BlockExecutor::RunBlock(std::string_view text, std::size_t pass) {
  state_.Flags.MacroStatementBlock[pass] = false;
  // Only the executing pass records the block as written for the DNC path;
  // a look-ahead pass substitutes without touching the options.
  bool replaced = false;
  const std::string block =
      pass == kExecutingPass ? ops_.ApplyPostTable(text) : ops_.PostTable().Apply(text, replaced);
  if (block.empty()) return false;

  const LexerSettings settings = LexerSettingsFrom(ops_.Options());
  const bool programNumberLine = IsProgramNumberLine(block, settings.dialect);
  BlockOutcome outcome =
      TokenizeInto(programNumberLine ? ProgramNumberPart(block, settings.dialect) : std::string_view(block), settings,
                   ReportingForPass(pass), fields_.Tokens);
  BeginBlock(state_, fields_, pass);
  calc_.ClearLastVariable();
  fields_.DisplayWords.clear();
  block_ = Scratch{};
  block_.pass = pass;
  block_.programNumberLine = programNumberLine;
  if (pass == kExecutingPass) {
    state_.PreBlockRecord = state_.ModalRecord;
    // Arc words count for the straight-move check of their own block only.
    fields_.ArcWordsSeen = false;
  }

  std::size_t shownMessages = 0;
  if (pass == kExecutingPass) BeginCallSetUp();
  TokenContext context{settings, calc_, fields_, false};
  BlockFlow flow = BlockFlow::Continue;
  for (; block_.tokenIndex < fields_.Tokens.size(); ++block_.tokenIndex) {
    if (outcome.Abandoned()) break;
    context.callArgumentMode = block_.callArgumentMode;
    const std::optional<PreparedToken> prepared = PrepareToken(fields_.Tokens[block_.tokenIndex], context, outcome);
    for (; shownMessages < outcome.Messages().size(); ++shownMessages) ShowError(outcome.Messages()[shownMessages]);
    if (!prepared) break;
    const TokenResult result = HandleToken(*prepared);
    flow = result.flow;
    if (result.error) ShowError(*result.error);
    if (flow != BlockFlow::Continue) break;
  }
  for (; shownMessages < outcome.Messages().size(); ++shownMessages) ShowError(outcome.Messages()[shownMessages]);
  if (outcome.Failed()) block_.failed = true;

  // The tokens joined with blanks, cut to the record's capacity.
  std::string& displayText = lookAhead_[pass].DisplayText;
  displayText.clear();
  for (const std::string& token : fields_.Tokens) {
    if (displayText.size() >= kLookAheadTextCapacity) break;
    displayText += token;
    displayText += ' ';
  }
  if (displayText.size() > kLookAheadTextCapacity) displayText.resize(kLookAheadTextCapacity);
  if (pass != kExecutingPass) return block_.motionPresent;

  // An abort ends the block at once; a fault that let the block go on still
  // stops the run after it, whatever the block's own M word said.
  if (flow != BlockFlow::Abort) FinishExecutedBlock();
  if (block_.failed) {
    UndoCallSetUp();
    state_.SetProgramControlCode(kControlError);
    return false;
  }
  return block_.motionPresent;
}

void BlockExecutor::FinishExecutedBlock() {
  state_.MotionWords = state_.WordTable;
  if (const std::optional<InterpreterMessage> error = PerformJumps()) {
    ShowError(*error);
    return;
  }
  if (OneShot() == 10) {
    // A data-setting block never moves the tool, whatever axis words it holds.
    block_.motionPresent = false;
    if (const std::optional<InterpreterMessage> error = DataSetting()) {
      ShowError(*error);
      return;
    }
  }
  if (block_.motionPresent && state_.ModalRecord.CodeIs(kRotationGroup, 68)) RotateTarget();
  CompleteCalls();
  if (block_.failed) return;
  host_.OutputBlockPath(ExecutedBlock{fields_.Tokens, block_.motionPresent, block_.specialCallMade});
}

void BlockExecutor::ShowError(const InterpreterMessage& message) {
  block_.failed = true;
  if (block_.pass == kExecutingPass) host_.ShowError(message);
}

TokenResult BlockExecutor::HandleToken(const PreparedToken& token) {
  const bool executing = block_.pass == kExecutingPass;
  switch (token.kind) {
    case TokenKind::VariableName: {
      if (!executing) return TokenResult::Next();
      const std::optional<std::int32_t> number = RoundToInt32(token.value);
      block_.assignTarget = number.value_or(-1);
      return TokenResult::Next();
    }
    case TokenKind::AssignedValue:
      // The "=" makes the block a macro statement, whatever NC words it
      // holds besides: its modal state is not snapshotted.
      state_.Flags.MacroStatementBlock[block_.pass] = true;
      if (!executing) return TokenResult::Next();
      calc_.SetVacantResult(token.vacant);
      if (!calc_.Assign(block_.assignTarget, kCalcExecutingMode, token.value)) {
        // The calculator has shown its message and set the control code.
        if (state_.ProgramControlIs(kControlError)) block_.failed = true;
        return TokenResult::EndBlock();
      }
      return TokenResult::Next();
    case TokenKind::BlockSkip:
      return executing && host_.BlockSkipSwitchOn() ? TokenResult::EndBlock() : TokenResult::Next();
    case TokenKind::Word:
      return HandleWord(token);
    case TokenKind::MacroKeyword:
      return executing ? MacroStatement(token) : TokenResult::Next();
    case TokenKind::Comment:
      if (executing && IsDrawOffsetComment(token.text)) DrawToolRadius();
      return TokenResult::Next();
    default:
      return TokenResult::Next();
  }
}

void BlockExecutor::DrawToolRadius() {
  const std::int32_t tool = state_.ToolWord.spindle;
  if (tool == 0) return;
  Real radius = host_.ToolListDiameter(tool) / 2;
  if (radius == 0 && tool > 0 && static_cast<std::size_t>(tool) < kToolOffsetRecordCount) {
    const std::size_t slot = ops_.Options().G10Type() == 2 ? kDGeometrySlot : 0;
    radius = store_.ToolOffset(static_cast<std::size_t>(tool), slot);
  }
  if (radius > 0) host_.MarkToolRadius(state_.EndPosMachine, radius);
}

bool BlockExecutor::Incremental() const { return Milling() && state_.ModalRecord.CodeIs(kDistanceGroup, 91); }

bool BlockExecutor::CycleModal() const { return !state_.ModalRecord.CodeIs(kCycleGroup, 80); }

std::int32_t BlockExecutor::OneShot() const { return state_.ModalRecord.Code(kOneShotG).value_or(-1); }

void BlockExecutor::Display(char letter, Real value) {
  if (!fields_.DisplayWordsWanted) return;
  fields_.DisplayWords.push_back(letter + NumberText(-fields_.Decimals, value));
}

void BlockExecutor::DisplayWhole(char letter, Real value) {
  if (!fields_.DisplayWordsWanted) return;
  fields_.DisplayWords.push_back(letter + NumberText(0, value));
}

}  // namespace osmet
