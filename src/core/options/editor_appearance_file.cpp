/*
 * Converts an EditorAppearance to and from its Name=Value text. VisitProperties names each
 * single-valued property once, and both directions walk it with a different visitor: the writer
 * appends one line per property, and the reader looks each name up in the maps that ParseLines
 * builds. Reserved words and bracket pairs repeat, so they are written after the properties and
 * parsed into containers of their own. Reading works on a copy of the caller's appearance and
 * assigns it back only after the signature has been accepted.
 */
#include "options/editor_appearance_file.h"

#include <charconv>
#include <map>
#include <optional>
#include <type_traits>

#include "base/kstrings.h"
#include "base/sjis.h"
#include "options/value_text.h"

namespace osmet {
namespace {

// The leading bytes of the binary component-stream format; they are tested on the raw bytes before
// any splitting into lines.
constexpr std::string_view kComponentStreamSignature = "TPF0";
constexpr std::string_view kReserveWordName = "ReserveWordList";
constexpr std::string_view kBracketPrefix = "View.Brackets.";
// More bracket pairs than any editor shows; bounds what a damaged file can ask for.
constexpr std::size_t kMaxBrackets = 256;

// Three properties share one prefix: "View.Colors.Comment." gives View.Colors.Comment.Color,
// View.Colors.Comment.BkColor and View.Colors.Comment.Style.
template <typename Visit>
void VisitTextColour(const std::string& prefix, TextColour& colour, Visit& visit) {
  visit(prefix + "Color", colour.Color);
  visit(prefix + "BkColor", colour.BkColor);
  visit(prefix + "Style", colour.Style);
}

template <typename Visit>
void VisitBracket(const std::string& prefix, BracketItem& bracket, Visit& visit) {
  visit(prefix + "LeftBracket", bracket.LeftBracket);
  visit(prefix + "RightBracket", bracket.RightBracket);
  // A bracket's colour properties sit directly under the bracket's prefix, as
  // View.Brackets.0.Color. The reader passes an empty prefix, so it matches the bare names that
  // SplitBracketName returns.
  VisitTextColour(prefix, bracket.Color, visit);
}

template <typename Visit>
void VisitMark(const std::string& prefix, Mark& mark, Visit& visit) {
  visit(prefix + "Visible", mark.Visible);
  visit(prefix + "Color", mark.Color);
}

// Every single-valued property with its name in the file. The one list that
// both the writer and the reader walk.
template <typename Visit>
void VisitProperties(EditorAppearance& a, Visit& visit) {
  visit("Color", a.Color);
  visit("Caret.AutoIndent", a.Caret.AutoIndent);
  visit("Caret.BackSpaceUnIndent", a.Caret.BackSpaceUnIndent);
  visit("Caret.FreeCaret", a.Caret.FreeCaret);
  visit("Caret.FreeRow", a.Caret.FreeRow);
  visit("Caret.InTab", a.Caret.InTab);
  visit("Caret.KeepCaret", a.Caret.KeepCaret);
  visit("Caret.RowSelect", a.Caret.RowSelect);
  visit("Caret.SelMove", a.Caret.SelMove);
  visit("Caret.SoftTab", a.Caret.SoftTab);
  visit("Caret.TabSpaceCount", a.Caret.TabSpaceCount);
  visit("Font.Name", a.Font.Name);
  visit("Font.Size", a.Font.Size);
  visit("Font.Style", a.Font.Style);
  visit("Margin.Character", a.Margin.Character);
  visit("Margin.Left", a.Margin.Left);
  visit("Margin.Line", a.Margin.Line);
  visit("Margin.Top", a.Margin.Top);
  VisitMark("Marks.EofMark.", a.Marks.EofMark, visit);
  VisitMark("Marks.RetMark.", a.Marks.RetMark, visit);
  VisitMark("Marks.WrapMark.", a.Marks.WrapMark, visit);
  VisitMark("Marks.Underline.", a.Marks.Underline, visit);
  visit("ScrollBars", a.ScrollBars);
  // The names come from kTextClassNames, so TextClass::Dbcs is written as View.Colors.DBCS.Color.
  for (std::size_t i = 0; i < kTextClassCount; ++i) {
    VisitTextColour("View.Colors." + std::string(kTextClassNames[i]) + ".", a.View.Colors[i], visit);
  }
  visit("View.Commenter", a.View.Commenter);
  visit("View.ControlCode", a.View.ControlCode);
  visit("View.HexPrefix", a.View.HexPrefix);
  visit("View.Mail", a.View.Mail);
  visit("View.Quotation", a.View.Quotation);
  visit("View.Url", a.View.Url);
  visit("WordWrap", a.WordWrap);
  visit("WrapOption.FollowRetMark", a.WrapOption.FollowRetMark);
  visit("WrapOption.FollowPunctuation", a.WrapOption.FollowPunctuation);
  visit("WrapOption.Leading", a.WrapOption.Leading);
  visit("WrapOption.WordBreak", a.WrapOption.WordBreak);
  visit("WrapOption.WrapByte", a.WrapOption.WrapByte);
  visit("WrapOption.FollowStr", a.WrapOption.FollowStr);
  visit("WrapOption.LeadStr", a.WrapOption.LeadStr);
  visit("WrapOption.PunctuationStr", a.WrapOption.PunctuationStr);
  visit("Leftbar.Visible", a.Leftbar.Visible);
  visit("Leftbar.Column", a.Leftbar.Column);
  visit("Leftbar.Edge", a.Leftbar.Edge);
  visit("Leftbar.ZeroBase", a.Leftbar.ZeroBase);
  visit("Leftbar.ZeroLead", a.Leftbar.ZeroLead);
  visit("Leftbar.Color", a.Leftbar.Color);
  visit("Leftbar.BkColor", a.Leftbar.BkColor);
  visit("ByougaLine", a.ByougaLine);
  visit("CursorColor", a.CursorColor);
  visit("CursorBkColor", a.CursorBkColor);
  visit("BCursorColor", a.BCursorColor);
  visit("BCursorBkColor", a.BCursorBkColor);
}

// A value as it is written: line breaks cannot be stored in a line and are
// dropped.
std::string SingleLine(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

template <typename T>
std::string ValueText(const T& value) {
  // A ScrollBarSet is stored as its integer, 0 to 3. Any type not matched above is a string and
  // goes through SingleLine.
  if constexpr (std::is_same_v<T, bool>) {
    return BoolText(value);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return IntegerText(value);
  } else if constexpr (std::is_same_v<T, Colour>) {
    return ColourText(value);
  } else if constexpr (std::is_same_v<T, ScrollBarSet>) {
    return IntegerText(static_cast<std::int32_t>(value));
  } else {
    return SingleLine(value);
  }
}

// Reads a value into `target`; a text that is not a value of the kind
// leaves it as it was.
template <typename T>
void ReadValue(std::string_view text, T& target) {
  if constexpr (std::is_same_v<T, bool>) {
    if (const auto value = ParseBool(text)) target = *value;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (const auto value = ParseInteger(text, INT32_MIN, INT32_MAX)) target = static_cast<std::int32_t>(*value);
  } else if constexpr (std::is_same_v<T, Colour>) {
    if (const auto value = ParseColour(text)) target = *value;
  } else if constexpr (std::is_same_v<T, ScrollBarSet>) {
    // Only 0 to 3 are accepted, so "ScrollBars=5" keeps the current setting.
    const auto value = ParseInteger(text, static_cast<std::int32_t>(ScrollBarSet::None),
                                    static_cast<std::int32_t>(ScrollBarSet::Both));
    if (value) target = static_cast<ScrollBarSet>(*value);
  } else {
    // A text target always takes the value, an empty one included, because every text is valid.
    target = std::string(text);
  }
}

struct ParsedFile {
  std::map<std::string, std::string, std::less<>> values;  // last line of a name wins
  std::vector<std::string> reserveWords;
  // Ordered by index, so brackets come out in ascending order and gaps close up: indices 0 and 2
  // become the first and second pairs.
  std::map<std::size_t, std::map<std::string, std::string, std::less<>>> brackets;  // index -> "Color" -> value
};

// "View.Brackets.<n>.<property>" -> n and property.
std::optional<std::pair<std::size_t, std::string_view>> SplitBracketName(std::string_view name) {
  if (!name.starts_with(kBracketPrefix)) return std::nullopt;
  name.remove_prefix(kBracketPrefix.size());
  std::size_t index = 0;
  const auto result = std::from_chars(name.data(), name.data() + name.size(), index);
  // from_chars into an unsigned type refuses a sign, so "-1" fails here. The cap bounds indices,
  // and therefore the number of brackets, at 256. A failed name falls through to the plain values,
  // where no visitor name matches it.
  if (result.ec != std::errc() || result.ptr == name.data() || index >= kMaxBrackets) return std::nullopt;
  name.remove_prefix(static_cast<std::size_t>(result.ptr - name.data()));
  // "View.Brackets.3x.Color" fails here, because a dot must follow the digits directly.
  if (!name.starts_with('.')) return std::nullopt;
  return std::pair{index, name.substr(1)};
}

ParsedFile ParseLines(const TKStrings& lines) {
  ParsedFile parsed;
  // Starts at 1, because the first line is the signature that HasSignature has already checked.
  for (std::size_t i = 1; i < lines.Count(); ++i) {
    const std::string_view line = lines.Get(i);
    // The line is split at the first '=', so a value may itself contain '='. Lines without an '='
    // are skipped.
    const std::size_t equals = sjis::Find(line, "=");
    if (equals == sjis::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (name == kReserveWordName) {
      // Each ReserveWordList line adds one word, in file order and with duplicates kept, instead
      // of the last line winning.
      parsed.reserveWords.emplace_back(value);
    } else if (const auto bracket = SplitBracketName(name)) {
      parsed.brackets[bracket->first].insert_or_assign(std::string(bracket->second), std::string(value));
    } else {
      parsed.values.insert_or_assign(std::string(name), std::string(value));
    }
  }
  return parsed;
}

bool HasSignature(const TKStrings& lines) {
  if (lines.Empty()) return false;
  const std::string_view first = lines.Get(0);
  // Accepts the bare signature or the signature followed by a space. The version after the space
  // is not checked, and "OsmetEditorAppearanceX" is refused.
  return first.starts_with(kEditorAppearanceSignature) &&
         (first.size() == kEditorAppearanceSignature.size() || first[kEditorAppearanceSignature.size()] == ' ');
}

// The settings the file alone decides.
void ClearFileDecidedSettings(EditorAppearance& a) {
  // A file without bracket lines therefore ends with no brackets at all, not with the default "("
  // ")" pair.
  a.ReserveWordList.clear();
  a.View.Brackets.clear();
  a.View.HexPrefix.clear();
  a.View.Quotation.clear();
  a.View.Commenter.clear();
  a.WrapOption.FollowStr.clear();
  a.WrapOption.LeadStr.clear();
  a.WrapOption.PunctuationStr.clear();
}

}  // namespace

std::string EditorAppearanceText(const EditorAppearance& appearance) {
  // Writing from a copy lets ByougaLine be stored as false without changing the caller's object.
  // It also gives VisitProperties the non-const reference it takes.
  EditorAppearance stored = appearance;
  stored.ByougaLine = false;

  std::string text;
  auto writeLine = [&text](std::string_view name, const auto& value) {
    text += name;
    text += '=';
    text += ValueText(value);
    text += "\r\n";
  };
  text += kEditorAppearanceSignature;
  text += ' ';
  text += kEditorAppearanceVersion;
  text += "\r\n";
  VisitProperties(stored, writeLine);
  for (const std::string& word : stored.ReserveWordList) writeLine(kReserveWordName, word);
  for (std::size_t i = 0; i < stored.View.Brackets.size(); ++i) {
    // Indices are written 0, 1, 2 and so on in vector order, and the reader's ordered map restores
    // that order.
    VisitBracket(std::string(kBracketPrefix) + IntegerText(static_cast<std::int64_t>(i)) + ".", stored.View.Brackets[i],
                 writeLine);
  }
  return text;
}

bool ApplyEditorAppearanceText(std::string_view fileBytes, EditorAppearance& appearance) {
  if (fileBytes.empty() || fileBytes.starts_with(kComponentStreamSignature)) return false;
  TKStrings lines;
  lines.SetText(fileBytes);
  if (!HasSignature(lines)) return false;
  const ParsedFile parsed = ParseLines(lines);

  // Starts from the caller's values, so any property the file does not name keeps its current
  // value, except the ones cleared next.
  EditorAppearance result = appearance;
  ClearFileDecidedSettings(result);
  // Builds a visitor over one name-to-value map. The map is captured by reference, so it must
  // outlive the visitor; it does here, since both maps live in `parsed`.
  auto readNamed = [](const auto& values) {
    return [&values](std::string_view name, auto& target) {
      if (const auto found = values.find(name); found != values.end()) ReadValue(found->second, target);
    };
  };
  auto readProperty = readNamed(parsed.values);
  VisitProperties(result, readProperty);
  result.ReserveWordList = parsed.reserveWords;
  for (const auto& [index, properties] : parsed.brackets) {
    // Each bracket starts from BracketItem's defaults: empty bracket texts and black on white with
    // style 0. Any property the file leaves out keeps its default.
    BracketItem bracket;
    auto readBracketProperty = readNamed(properties);
    VisitBracket("", bracket, readBracketProperty);
    result.View.Brackets.push_back(std::move(bracket));
  }
  // Forced to false even when the file says ByougaLine=true, which VisitProperties has just read
  // into result.
  result.ByougaLine = false;
  appearance = std::move(result);
  return true;
}

}  // namespace osmet
