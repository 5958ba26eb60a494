/*
 * Reads the VAR section of a script into the name tables and finds the body that follows it.
 * DeclareProgram walks the declaration groups with DeclareGroup, which checks each token with
 * Expect and FailAt and maps the type keyword through kVariableTypes. LastEnd then finds the END
 * that closes the body by scanning from the back. Every position is a token index, and each helper
 * returns the index just past what it consumed.
 */
#include "script/program_body.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "script/script_error.h"

namespace osmet::script {
namespace {

// The only three type keywords a declaration takes; any other word after the colon is a syntax
// error at that word.
constexpr std::array<std::pair<Word, ScriptType>, 3> kVariableTypes = {{
    {Word::Integer, ScriptType::Integer},
    {Word::Real, ScriptType::Real},
    {Word::String, ScriptType::String},
}};

[[noreturn]] void FailAt(const ScriptProgram& program, std::uint32_t pos) {
  // Running out of text inside the declarations: the block is missing.
  if (pos >= program.Size()) Fail(MsgId::ScriptEndMissing, "Block");
  Fail(MsgId::ScriptSyntaxError, program.TextAt(pos));
}

// Returns the position after `word`, so calls chain: pos = Expect(...).
std::uint32_t Expect(const ScriptProgram& program, std::uint32_t pos, Word word) {
  if (program.At(pos).word != word) FailAt(program, pos);
  return pos + 1;
}

// name ("," name)* ":" type ";" at pos; returns the position after it.
std::uint32_t DeclareGroup(const ScriptProgram& program, std::uint32_t pos, NameTables& tables) {
  // Names are collected first and declared only once the whole group has parsed, so a malformed
  // group declares none of its names.
  std::vector<std::uint32_t> names;
  for (;;) {
    if (program.At(pos).kind != TokenKind::Identifier) FailAt(program, pos);
    names.push_back(pos++);
    if (program.At(pos).word != Word::Comma) break;
    ++pos;
  }
  pos = Expect(program, pos, Word::Colon);
  const Word typeWord = program.At(pos).word;
  const auto* type = std::find_if(kVariableTypes.begin(), kVariableTypes.end(),
                                  [typeWord](const auto& entry) { return entry.first == typeWord; });
  if (type == kVariableTypes.end()) FailAt(program, pos);
  pos = Expect(program, pos + 1, Word::Semicolon);

  for (const std::uint32_t at : names) {
    Variable variable;
    variable.name = std::string(program.TextAt(at));
    variable.origin = NameOrigin::Script;
    variable.value.type = type->second;
    // A name repeated inside one group is caught here too, since the first copy is already in the
    // tables when the second is added.
    if (!tables.AddVariable(std::move(variable))) Fail(MsgId::ScriptDuplicateVariable, program.TextAt(at));
  }
  return pos;
}

std::uint32_t LastEnd(const ScriptProgram& program) {
  // Counting down from Size() visits Size()-1 through 0 without unsigned wrap-around.
  for (std::uint32_t i = program.Size(); i-- > 0;) {
    if (program.At(i).word == Word::End) return i;
  }
  return kNoPartner;
}

}  // namespace

Range DeclareProgram(const ScriptProgram& program, NameTables& tables) {
  // A text without VAR is all body and declares nothing.
  if (program.At(0).word != Word::Var) return program.All();
  std::uint32_t pos = 1;
  while (program.At(pos).word != Word::Begin) pos = DeclareGroup(program, pos, tables);

  // Example: var x: integer; begin x := 1 end. has tokens 0 to 10; the loop stops at BEGIN, pos 5,
  // lastEnd is 9, the "." moves after to 11 = Size, and the body is tokens 6 to 8.
  const std::uint32_t lastEnd = LastEnd(program);
  // The last END must come after the BEGIN that opens the body.
  if (lastEnd == kNoPartner || lastEnd < pos) Fail(MsgId::ScriptEndMissing, "Block");
  std::uint32_t after = lastEnd + 1;
  if (program.At(after).word == Word::Dot) ++after;
  if (after < program.Size()) Fail(MsgId::ScriptSyntaxError, program.TextAt(after));
  return {pos + 1, lastEnd};
}

}  // namespace osmet::script
