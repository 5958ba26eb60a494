#pragma once
// The format check of the editor ("ﾌｫｰﾏｯﾄﾁｪｯｸ"): NC lines rewritten in the
// spacing in which the block tokenizer sees them. The new line is the first
// token, then every further token after one blank, except a token that
// begins with "=" (the right-hand side of an assignment), which follows
// directly:
//
//   G01X10.Y-5.(SIDE)   ->  G01 X10. Y-5. (SIDE)
//   X1.Y2.#100=3        ->  X1. Y2. #100=3
//   #1 = #2 + 1         ->  #1=#2+1
//
// Blanks outside comments vanish, because the tokenizer drops them; comments
// keep theirs. Keywords come out under the names the tokenizer gives them
// (GO10 becomes GOTO10).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/ui.h"
#include "doc/editor_port.h"
#include "interp/interp_host.h"
#include "interp/lexer_settings.h"

namespace osmet {

struct FormattedLine {
  std::string text;  // the canonical line; empty after a fault
  // The tokenizer's message when the line holds a character outside
  // printable ASCII outside a comment ("不正な文字があります！").
  std::optional<InterpreterMessage> fault;
};

FormattedLine FormatLine(std::string_view line, const LexerSettings& settings);

struct FormatCheckSettings {
  LexerSettings lexer;
  // The protected program number at the start of row 0 (the editor's number
  // area: 5 bytes, 6 in the second dialect). A row-0 line whose format would
  // change those bytes stays as it is: the "/" of L0010/ABC would move.
  std::size_t numberEnd = 0;
};

enum class FormatCheckOutcome { Done, InvalidCharacter, Aborted };

// "ｶｰｿﾙ行のみ(&C)": rewrites line `row` in place; the caret stays on its row.
// An empty line is left alone. After an invalid character the tokenizer's
// message is shown and the line stays unchanged.
FormatCheckOutcome FormatCheckLine(EditorPort& editor, std::size_t row, Ui& ui, const FormatCheckSettings& settings);

// "すべて(&A)": every line in turn, with the progress window over the rows
// (0 to the last row) moved after each line. When the user stops it there
// (Esc), "中断しました！" is shown; after an invalid character the
// tokenizer's message. Either way the text stays unchanged. Otherwise the
// lines are replaced as one edit inside one batch update; the caret keeps its
// place as far as the new lines allow.
FormatCheckOutcome FormatCheckAll(EditorPort& editor, Ui& ui, const FormatCheckSettings& settings);

}  // namespace osmet
