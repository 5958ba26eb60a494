#pragma once
// The arguments of `osmet settings`: where the files are, the edits in the
// order given, what to print and whether OK is pressed.

#include <optional>
#include <string>
#include <vector>

#include "settings/editor_colours.h"

namespace osmet::cli {

enum class SettingsEditKind {
  Option,        // --set NAME=VALUE
  Key,           // --key NAME=SHORTCUT
  SpecialCode,   // --special ROW:N=CODE
  SpecialOn,     // --special-on ROW:N=true|false
  GroupName,     // --group G=TEXT (G 1..3)
  ScriptTitle,   // --script-title T=TEXT (T 1..30)
  ScriptFile,    // --script-file T=NAME
  Bar,           // --bar K:FIELD=VALUE
  EditorColour,  // --editor-colour ELEMENT:fg|bg=COLOUR
  LoadKeys,      // --load-keys FILE
  ClearHistory,  // --clear-history
};

struct SettingsEdit {
  SettingsEditKind kind;
  std::string name = {};   // option, item or bar field name; the key file
  int first = 0;      // row, group, script or bar
  int second = 0;     // cell
  std::string value = {};  // UTF-8 as given
  EditorElement element = EditorElement::Text;
  ColourSide side = ColourSide::Foreground;
  Colour colour = 0;
};

struct SettingsArguments {
  std::optional<std::string> parameterFile;
  std::optional<std::string> menuStream;
  std::vector<SettingsEdit> edits;
  bool cancel = false;
  bool tree = false;
  std::optional<int> specialTable;
};

// Raises UsageError for an unknown option, a missing or malformed value, a
// number outside its range, and a name that no control, bar field, editor
// element or grid colour bears.
SettingsArguments ParseSettingsArguments(const std::vector<std::string>& args);

}  // namespace osmet::cli
