// case   := CASE selector OF branch (";" branch)* [[";"] ELSE list] [";"] END
// branch := label ("," label)* ":" statement
// label  := value | value ".." value
// Every branch whose labels include the selector runs, in order; the ELSE
// part runs when none did. An ELSE inside a branch statement belongs to the
// nearest IF of that statement.

#include <vector>

#include "script/expression.h"
#include "script/script_error.h"
#include "script/statements.h"

namespace osmet::script {
namespace {

struct CaseBranch {
  Range labels;
  Range statement;
};

struct CaseParts {
  std::vector<CaseBranch> branches;
  Range elsePart;
  bool hasElse = false;
};

// The end of a branch statement: a ";" of depth 0, the ELSE of the CASE, or
// the end of the branches.
std::uint32_t BranchStatementEnd(const ScriptProgram& program, Range rest) {
  const std::uint32_t semicolon = [&] {
    int depth = 0;
    for (std::uint32_t i = rest.begin; i < rest.end; ++i) {
      depth += BlockDepthChange(program.At(i).word);
      if (depth == 0 && program.At(i).word == Word::Semicolon) return i;
    }
    return rest.end;
  }();
  return FindElse(program, {rest.begin, semicolon});
}

// The ":" after a label list, at parenthesis depth 0 and before the next ";".
std::uint32_t LabelsEnd(const ScriptProgram& program, Range rest) {
  int depth = 0;
  for (std::uint32_t i = rest.begin; i < rest.end; ++i) {
    const Word word = program.At(i).word;
    if (word == Word::LeftParen) ++depth;
    if (word == Word::RightParen) --depth;
    if (word == Word::Semicolon) break;
    if (depth == 0 && word == Word::Colon) return i;
  }
  Fail(MsgId::ScriptCaseBranchInvalid, "case");
}

CaseParts ParseBranches(const ScriptProgram& program, Range region) {
  CaseParts parts;
  std::uint32_t pos = region.begin;
  while (pos < region.end) {
    const Word word = program.At(pos).word;
    if (word == Word::Semicolon) {
      ++pos;
      continue;
    }
    if (word == Word::Else) {
      parts.elsePart = {pos + 1, region.end};
      parts.hasElse = true;
      break;
    }
    const std::uint32_t colon = LabelsEnd(program, {pos, region.end});
    const std::uint32_t end = BranchStatementEnd(program, {colon + 1, region.end});
    parts.branches.push_back({{pos, colon}, {colon + 1, end}});
    pos = end;
  }
  return parts;
}

// The items of a label list, cut at "," of parenthesis depth 0.
std::vector<Range> LabelItems(const ScriptProgram& program, Range labels) {
  std::vector<Range> items;
  int depth = 0;
  std::uint32_t start = labels.begin;
  for (std::uint32_t i = labels.begin; i < labels.end; ++i) {
    const Word word = program.At(i).word;
    if (word == Word::LeftParen) ++depth;
    if (word == Word::RightParen) --depth;
    if (depth == 0 && word == Word::Comma) {
      items.push_back({start, i});
      start = i + 1;
    }
  }
  items.push_back({start, labels.end});
  return items;
}

bool LabelsInclude(ScriptRun& run, Range labels, std::int64_t selector) {
  for (const Range& item : LabelItems(run.Program(), labels)) {
    const std::uint32_t dots = FindWord(run.Program(), item, Word::DotDot);
    if (dots == item.end) {
      if (EvaluateInteger(run, item) == selector) return true;
    } else if (EvaluateInteger(run, {item.begin, dots}) <= selector &&
               selector <= EvaluateInteger(run, {dots + 1, item.end})) {
      return true;
    }
  }
  return false;
}

}  // namespace

void RunCaseStatement(ScriptRun& run, Range statement) {
  const ScriptProgram& program = run.Program();
  const std::uint32_t ofAt = FindWord(program, {statement.begin + 1, statement.end}, Word::Of);
  if (ofAt == statement.end) Fail(MsgId::ScriptOfMissing, "case");
  const std::uint32_t endAt = BlockCloser(program, statement.begin, statement.end, Word::End);
  if (endAt == kNoPartner) Fail(MsgId::ScriptEndMissing, "case");
  if (ofAt > endAt) Fail(MsgId::ScriptOfMissing, "case");
  ExpectStatementEnd(run, endAt + 1, statement.end);
  const CaseParts parts = ParseBranches(program, {ofAt + 1, endAt});

  const std::int64_t selector = EvaluateInteger(run, {statement.begin + 1, ofAt});
  bool matched = false;
  for (const CaseBranch& branch : parts.branches) {
    if (run.Flags().StopsList()) return;
    if (!LabelsInclude(run, branch.labels, selector)) continue;
    matched = true;
    RunStatementList(run, branch.statement);
  }
  if (!matched && parts.hasElse && !run.Flags().StopsList()) RunStatementList(run, parts.elsePart);
}

}  // namespace osmet::script
