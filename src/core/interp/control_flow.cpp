// Macro statements of block execution: IF, THEN, GOTO, WHILE, DO, END and
// the jumps they make at the end of the block.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/lexer_settings.h"
#include "interp/search_line.h"

namespace osmet {
namespace {

// IfState and WhileState hold 1 for a true condition and 0 for a false one;
// -1 stays "no IF (WHILE) in this block".
constexpr std::int32_t kTrue = 1;
constexpr std::int32_t kFalse = 0;

// The raw tokens of the block after the keyword's own token.
using Following = std::span<const std::string>;

bool StartsWith(Following following, std::size_t index, std::string_view prefix) {
  return index < following.size() && following[index].starts_with(prefix);
}

bool ThenOrGotoFollows(Following following) {
  return StartsWith(following, 0, "THEN") || StartsWith(following, 0, "GOTO");
}

bool AssignmentOrGotoFollows(Following following) {
  return StartsWith(following, 0, "GOTO") || (StartsWith(following, 0, "#") && StartsWith(following, 1, "="));
}

bool DoFollows(Following following) { return StartsWith(following, 0, "DO"); }

// A condition holds when it rounds to anything but 0 (IF[#1] with #1 = -1
// or 2 is true).
std::int32_t Truth(Real condition) { return RoundHalfEven(condition) != 0 ? kTrue : kFalse; }

TokenResult SetIfState(RunFields& fields, Real condition) {
  fields.IfState = Truth(condition);
  return TokenResult::Next();
}

TokenResult Then(RunFields& fields, Real) {
  switch (fields.IfState) {
    case kTrue:
      return TokenResult::Next();
    case kFalse:
      return TokenResult::EndBlock();
    default:
      return TokenResult::Fail(MsgId::IfMissing);
  }
}

// A number too large for any line to carry is a target that is not there.
TokenResult Goto(RunFields& fields, Real target) {
  if (fields.IfState == kFalse) return TokenResult::EndBlock();
  const std::optional<std::int32_t> number = RoundToInt32(target);
  if (!number) return TokenResult::Fail(MsgId::BranchTargetNotFound);
  fields.GotoTarget = *number;
  return TokenResult::Next();
}

TokenResult SetWhileState(RunFields& fields, Real condition) {
  fields.WhileState = Truth(condition);
  return TokenResult::Next();
}

TokenResult Do(RunFields& fields, Real identifier) {
  if (fields.WhileState == kFalse) {
    const std::optional<std::int32_t> number = RoundToInt32(identifier);
    if (!number) return TokenResult::Fail(MsgId::BranchTargetNotFound);
    fields.DoSkipNumber = *number;
  }
  return TokenResult::EndBlock();
}

TokenResult End(RunFields& fields, Real identifier) {
  const std::optional<std::int32_t> number = RoundToInt32(identifier);
  if (!number) return TokenResult::Fail(MsgId::DoEndUnpaired);
  fields.EndNumber = *number;
  return TokenResult::EndBlock();
}

struct FollowerCheck {
  bool (*holds)(Following);
  MsgId message;
};

struct MacroRule {
  MacroKeyword keyword;
  std::string_view name;                 // the token starts with it; its argument follows
  std::optional<MsgId> argumentMissing;  // nullopt: the keyword takes no argument
  std::optional<FollowerCheck> follower;
  TokenResult (*effect)(RunFields&, Real argument);
};

constexpr std::array kMacroRules = {
    MacroRule{MacroKeyword::If, "IF", MsgId::ConditionMissing,
              FollowerCheck{ThenOrGotoFollows, MsgId::GotoOrThenMissing}, SetIfState},
    MacroRule{MacroKeyword::Then, "THEN", std::nullopt,
              FollowerCheck{AssignmentOrGotoFollows, MsgId::ThenNeedsAssignmentOrGoto}, Then},
    MacroRule{MacroKeyword::Goto, "GOTO", MsgId::BranchNumberMissing, std::nullopt, Goto},
    MacroRule{MacroKeyword::While, "WHILE", MsgId::ConditionMissing, FollowerCheck{DoFollows, MsgId::WhileNeedsDo},
              SetWhileState},
    MacroRule{MacroKeyword::Do, "DO", MsgId::LoopNumberMissing, std::nullopt, Do},
    MacroRule{MacroKeyword::End, "END", MsgId::LoopNumberMissing, std::nullopt, End},
};

// The evaluated number after the keyword ("IF1." -> 1, "GOTO20." -> 20);
// nullopt when nothing that reads as a number follows it.
std::optional<Real> ArgumentOf(std::string_view text, std::string_view keyword) {
  const std::string_view rest = text.substr(std::min(keyword.size(), text.size()));
  if (rest.empty()) return std::nullopt;
  try {
    const LeadingNumber read = ParseLeadingNumber(rest);
    if (read.next == 0) return std::nullopt;
    return read.value;
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// The end-of-block jumps, in the order they are made. The search starts
// `startOffset` rows from the block's row; the row `rowsAfterFound` after the
// found one executes next.
struct JumpRule {
  std::int32_t RunFields::*number;
  std::int32_t smallest;  // a smaller number makes no jump
  std::int64_t startOffset;
  std::string_view keyword;
  SearchDirection direction;
  std::int64_t rowsAfterFound;
  MsgId notFound;
};

constexpr std::array kJumpRules = {
    // GOTO n: the block holding N n, searched onward and round from the top.
    JumpRule{&RunFields::GotoTarget, 0, 1, "N", SearchDirection::ForwardWrapping, 0, MsgId::BranchTargetNotFound},
    // END m: the nearest DO m above, whose WHILE is evaluated again.
    JumpRule{&RunFields::EndNumber, 1, -1, "DO", SearchDirection::Backward, 0, MsgId::DoEndUnpaired},
    // DO m after a false WHILE: the row after END m below.
    JumpRule{&RunFields::DoSkipNumber, 1, 1, "END", SearchDirection::Forward, 1, MsgId::BranchTargetNotFound},
};

}  // namespace

TokenResult BlockExecutor::MacroStatement(const PreparedToken& token) {
  state_.Flags.MacroStatementBlock[block_.pass] = true;
  const auto rule = std::ranges::find(kMacroRules, token.keyword, &MacroRule::keyword);
  if (rule == kMacroRules.end()) return TokenResult::Next();

  const std::optional<Real> argument = ArgumentOf(token.text, rule->name);
  if (rule->argumentMissing && !argument) return TokenResult::Fail(*rule->argumentMissing);
  const Following following = Following(fields_.Tokens).subspan(block_.tokenIndex + 1);
  if (rule->follower && !rule->follower->holds(following)) return TokenResult::Fail(rule->follower->message);
  return rule->effect(fields_, argument.value_or(0));
}

std::optional<InterpreterMessage> BlockExecutor::PerformJumps() {
  const LexerSettings settings = LexerSettingsFrom(ops_.Options());
  const auto row = static_cast<std::int64_t>(row_);
  for (const JumpRule& rule : kJumpRules) {
    const std::int32_t number = fields_.*rule.number;
    if (number < rule.smallest) continue;
    const std::optional<std::size_t> found =
        lines_ == nullptr ? std::nullopt
                          : SearchLine(*lines_, row + rule.startOffset, rule.keyword, rule.direction, number, settings);
    if (!found) return MakeInterpreterMessage(rule.notFound);
    fields_.JumpRow = static_cast<std::int64_t>(*found) + rule.rowsAfterFound;
  }
  return std::nullopt;
}

}  // namespace osmet
