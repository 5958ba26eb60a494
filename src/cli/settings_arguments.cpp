/*
 * Parses the settings command's arguments into SettingsArguments. A few options set fields or
 * flags directly. Every other option is looked up in kEditOptions, whose parser checks the
 * option's text and returns one SettingsEdit, appended to edits in command-line order. The parsers
 * split at the first '=' and, where a target has two parts, at the first ':'. Numbers are checked
 * against the sizes of the settings pages' tables, and anything unknown or unreadable ends in a
 * UsageError.
 */
#include "cli/settings_arguments.h"

#include <array>
#include <string_view>

#include "cli/cli.h"
#include "options/value_text.h"
#include "options/status_bar_conf.h"
#include "settings/option_controls.h"
#include "settings/editor_controls.h"
#include "settings/script_page.h"
#include "settings/special_code_page.h"
#include "settings/status_bar_page.h"

namespace osmet::cli {
namespace {

// Scripts are numbered across all groups, so --script-title and --script-file accept 1 up to this
// product.
constexpr int kScriptCount = kScriptGroups * kScriptsPerGroup;

// "LEFT=RIGHT", split at the first '='.
std::pair<std::string, std::string> SplitAssignment(const std::string& option, const std::string& text) {
  const std::size_t equals = text.find('=');
  // Only the first '=' splits, so the value may contain '=': "A=b=c" gives A and "b=c".
  if (equals == std::string::npos) throw UsageError(option + " needs NAME=VALUE: " + text);
  return {text.substr(0, equals), text.substr(equals + 1)};
}

// "A:B", split at the first ':'.
std::pair<std::string, std::string> SplitPair(const std::string& option, const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw UsageError(option + " needs A:B=VALUE: " + text);
  return {text.substr(0, colon), text.substr(colon + 1)};
}

int Number(const std::string& option, const std::string& text, int low, int high) {
  // The message names both bounds, so the user sees the allowed range.
  const auto value = ParseInteger(text, low, high);
  if (!value) {
    throw UsageError(option + ": " + text + " is not a number from " + std::to_string(low) + " to " +
                     std::to_string(high));
  }
  return static_cast<int>(*value);
}

SettingsEdit OptionEdit(const std::string& option, const std::string& text) {
  auto [name, value] = SplitAssignment(option, text);
  // A name is accepted when an option control or an editor control edits it; the value is not
  // checked here.
  if (FindOptionControl(name) == nullptr && FindEditorControl(name) == nullptr) {
    throw UsageError("no control of the settings window edits " + name);
  }
  return {SettingsEditKind::Option, name, 0, 0, value};
}

SettingsEdit KeyEdit(const std::string& option, const std::string& text) {
  auto [name, value] = SplitAssignment(option, text);
  // Key names and values are passed on unchecked.
  return {SettingsEditKind::Key, name, 0, 0, value};
}

SettingsEdit SpecialEdit(SettingsEditKind kind, const std::string& option, const std::string& text) {
  auto [cell, value] = SplitAssignment(option, text);
  auto [row, n] = SplitPair(option, cell);
  // "ROW:CELL=VALUE", where both the row and the cell count from 0 and must lie inside the special
  // code table.
  SettingsEdit edit{kind, {}, Number(option, row, 0, kSpecialCodeRows - 1),
                    Number(option, n, 0, kSpecialCodeCells - 1), value};
  // Only the on/off variant checks its value, which must pass ParseBool.
  if (kind == SettingsEditKind::SpecialOn && !ParseBool(value)) throw UsageError(option + " needs true or false");
  return edit;
}

SettingsEdit NumberedEdit(SettingsEditKind kind, int high, const std::string& option, const std::string& text) {
  auto [number, value] = SplitAssignment(option, text);
  // These numbers count from 1, from 1 to high.
  return {kind, {}, Number(option, number, 1, high), 0, value};
}

SettingsEdit BarEdit(const std::string& option, const std::string& text) {
  auto [target, value] = SplitAssignment(option, text);
  auto [bar, field] = SplitPair(option, target);
  // The field name is tested by setting it to an empty text on a scratch StatusBarConf, and a
  // refusal is reported as an unknown field.
  StatusBarConf probe;
  if (!SetStatusBarField(probe, field, "")) throw UsageError(option + ": no bar field " + field);
  // Bars count from 0.
  return {SettingsEditKind::Bar, field, Number(option, bar, 0, kStatusBarCount - 1), 0, value};
}

SettingsEdit ColourEdit(const std::string& option, const std::string& text) {
  auto [target, value] = SplitAssignment(option, text);
  auto [elementName, sideName] = SplitPair(option, target);
  SettingsEdit edit{SettingsEditKind::EditorColour, {}, 0, 0, value};
  const auto element = EditorElementNamed(elementName);
  if (!element) throw UsageError(option + ": no editor element " + elementName);
  // The element, the side and the colour are all resolved here, so the edit carries resolved
  // values rather than names, and its name stays empty.
  if (sideName != "fg" && sideName != "bg") throw UsageError(option + " needs fg or bg: " + sideName);
  const auto colour = GridColourNamed(value);
  if (!colour) throw UsageError(option + ": no colour of the grid is named " + value);
  edit.element = *element;
  edit.side = sideName == "fg" ? ColourSide::Foreground : ColourSide::Background;
  edit.colour = *colour;
  return edit;
}

struct ValueOption {
  std::string_view name;
  SettingsEdit (*parse)(const std::string& option, const std::string& text);
};

// Options that take one value and give one edit. The lambdas capture nothing, so they convert to
// ValueOption's plain function pointer.
constexpr std::array kEditOptions = {
    ValueOption{"--set", OptionEdit},
    ValueOption{"--key", KeyEdit},
    ValueOption{"--special",
                [](const std::string& o, const std::string& t) {
                  return SpecialEdit(SettingsEditKind::SpecialCode, o, t);
                }},
    ValueOption{"--special-on",
                [](const std::string& o, const std::string& t) {
                  return SpecialEdit(SettingsEditKind::SpecialOn, o, t);
                }},
    ValueOption{"--group",
                [](const std::string& o, const std::string& t) {
                  return NumberedEdit(SettingsEditKind::GroupName, kScriptGroups, o, t);
                }},
    ValueOption{"--script-title",
                [](const std::string& o, const std::string& t) {
                  return NumberedEdit(SettingsEditKind::ScriptTitle, kScriptCount, o, t);
                }},
    ValueOption{"--script-file",
                [](const std::string& o, const std::string& t) {
                  return NumberedEdit(SettingsEditKind::ScriptFile, kScriptCount, o, t);
                }},
    ValueOption{"--bar", BarEdit},
    ValueOption{"--editor-colour", ColourEdit},
    ValueOption{"--load-keys",
                [](const std::string&, const std::string& t) {
                  // The file name is taken as given, with no check here.
                  return SettingsEdit{SettingsEditKind::LoadKeys, t};
                }},
};

}  // namespace

SettingsArguments ParseSettingsArguments(const std::vector<std::string>& args) {
  SettingsArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Consumes the next argument as this option's value, advancing i, and throws when no argument
    // is left.
    auto value = [&]() -> const std::string& {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    // Options that set a field or a flag; a repeated one keeps its last value.
    if (arg == "--prm") {
      parsed.parameterFile = value();
    } else if (arg == "--menu-stream") {
      parsed.menuStream = value();
    } else if (arg == "--cancel") {
      parsed.cancel = true;
    } else if (arg == "--tree") {
      parsed.tree = true;
    } else if (arg == "--clear-history") {
      // Clearing the history is an edit, so it keeps its place among the other edits.
      parsed.edits.push_back({SettingsEditKind::ClearHistory});
    } else if (arg == "--special-table") {
      parsed.specialTable = Number(arg, value(), 0, kSpecialCodeRows - 1);
    } else {
      const ValueOption* option = nullptr;
      for (const ValueOption& candidate : kEditOptions) {
        // The table's names are distinct, so the last match is the only match.
        if (candidate.name == arg) option = &candidate;
      }
      // The check runs before value(), so an unknown option does not consume the argument after
      // it.
      if (option == nullptr) throw UsageError("unknown argument " + arg + " (see osmet settings --help)");
      const std::string& text = value();
      parsed.edits.push_back(option->parse(arg, text));
    }
  }
  return parsed;
}

}  // namespace osmet::cli
