/*
 * Rebuilds NC lines from the tokenizer's tokens and writes them back through EditorPort, either
 * for one row or for all rows. FormatLine is the pure step, and FormatEditorLine adds the row-0
 * guard for the number area. FormatCheckLine and FormatCheckAll replace text only after every line
 * they touch has formatted without a fault. FormatCheckAll collects all new lines first, so a
 * fault or an abort leaves the editor unchanged, and the progress window is ended before any
 * message is shown.
 */
#include "app/format_check.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "interp/tokenizer.h"

namespace osmet {
namespace {

// The line of `row` formatted, with row 0's program number kept byte for byte.
FormattedLine FormatEditorLine(std::size_t row, const std::string& line, const FormatCheckSettings& settings) {
  FormattedLine formatted = FormatLine(line, settings.lexer);
  if (row == 0 && !formatted.fault) {
    const std::string_view number = std::string_view(line).substr(0, settings.numberEnd);
    // When formatting would change the number bytes, all of row 0 is kept as it was, not just its
    // number.
    if (!formatted.text.starts_with(number)) formatted.text = line;
  }
  return formatted;
}

// The caret back on its row after the row's text changed, no further right
// than the row's end.
void KeepCaret(EditorPort& editor, TextPosition caret) {
  // The row is clamped to the last line and the column to that line's byte length.
  const std::size_t row = std::min(caret.row, editor.LineCount() - 1);
  editor.SetCaret({row, std::min(caret.column, editor.Line(row).size())});
}

void ShowError(Ui& ui, const std::string& textSjis) {
  ui.ShowMessage(MessageKind::Error, textSjis, MessageButtons::Ok);
}

// The progress window from construction until End() or the end of the scope.
class ProgressWindow {
 public:
  ProgressWindow(Ui& ui, std::int64_t minimum, std::int64_t maximum) : ui_(ui) { ui_.BeginProgress(minimum, maximum); }
  ~ProgressWindow() { End(); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  void End() {
    // shown_ prevents a second EndProgress when End() ran before the destructor.
    if (shown_) ui_.EndProgress();
    shown_ = false;
  }

 private:
  Ui& ui_;
  bool shown_ = true;
};

}  // namespace

FormattedLine FormatLine(std::string_view line, const LexerSettings& settings) {
  TokenizeResult tokens = Tokenize(line, settings, LexReporting::Report);
  // Any message at all counts as a fault; only the first one is returned, with empty text.
  if (!tokens.outcome.Messages().empty()) return {{}, tokens.outcome.Messages().front()};
  std::string text;
  // An estimate: the line's bytes plus one separator per token.
  text.reserve(line.size() + tokens.Tokens.size());
  for (const std::string& token : tokens.Tokens) {
    // There is no blank before the first token, nor before a token starting with '=', which joins
    // the token before it.
    if (!text.empty() && !token.starts_with('=')) text += ' ';
    text += token;
  }
  return {std::move(text), std::nullopt};
}

FormatCheckOutcome FormatCheckLine(EditorPort& editor, std::size_t row, Ui& ui, const FormatCheckSettings& settings) {
  const std::string line = editor.Line(row);
  // An empty row is neither tokenized nor replaced.
  if (line.empty()) return FormatCheckOutcome::Done;
  FormattedLine formatted = FormatEditorLine(row, line, settings);
  if (formatted.fault) {
    ShowError(ui, formatted.fault->textSjis);
    return FormatCheckOutcome::InvalidCharacter;
  }
  const TextPosition caret = editor.Caret();
  // The caret column is read before the replacement; the caret is then put on `row`, even if it
  // was on another row before.
  editor.ReplaceLines(row, 1, {std::move(formatted.text)});
  KeepCaret(editor, {row, caret.column});
  return FormatCheckOutcome::Done;
}

FormatCheckOutcome FormatCheckAll(EditorPort& editor, Ui& ui, const FormatCheckSettings& settings) {
  const std::size_t count = editor.LineCount();
  std::vector<std::string> lines;
  lines.reserve(count);
  // The range runs from 0 to the last row's index, matching the values passed to Progress below.
  ProgressWindow progress(ui, 0, static_cast<std::int64_t>(count) - 1);
  for (std::size_t row = 0; row < count; ++row) {
    FormattedLine formatted = FormatEditorLine(row, editor.Line(row), settings);
    if (formatted.fault) {
      progress.End();
      ShowError(ui, formatted.fault->textSjis);
      return FormatCheckOutcome::InvalidCharacter;
    }
    lines.push_back(std::move(formatted.text));
    // Progress returns false when the user stopped the run, and it is called after each row has
    // been formatted.
    if (!ui.Progress(static_cast<std::int64_t>(row))) {
      progress.End();
      ShowError(ui, MessageText(MsgId::ProgressAborted));
      return FormatCheckOutcome::Aborted;
    }
  }
  const TextPosition caret = editor.Caret();
  {
    // The batch closes at the end of this scope, before KeepCaret sets the caret.
    EditorBatch batch(editor);
    editor.ReplaceLines(0, count, std::move(lines));
  }
  KeepCaret(editor, caret);
  return FormatCheckOutcome::Done;
}

}  // namespace osmet
