#pragma once
// The "ｽｸﾘﾌﾟﾄ登録" page: the script registry ("OsmetWin.SCL", 63 lines in
// three groups of 21) shown one group at a time. Group g (0..2) has its name
// on line 21 x g and ten scripts: the title of script n (1..10) on line
// 21 x g + n, its file name on line 21 x g + 10 + n. While the group name is
// empty the ten rows are disabled.

#include <string>
#include <string_view>
#include <vector>

#include "base/kstrings.h"
#include "settings/edit_result.h"

namespace osmet {

inline constexpr int kScriptGroups = 3;
inline constexpr int kScriptsPerGroup = 10;
inline constexpr int kScriptGroupLines = 21;

// The group list, UTF-8.
inline constexpr std::string_view kScriptGroupCaptions[kScriptGroups] = {"1～10", "11～20", "21～30"};

std::size_t GroupNameLine(int group);
std::size_t ScriptTitleLine(int group, int n);
std::size_t ScriptFileLine(int group, int n);

struct ScriptRow {
  std::string labelSjis;  // "ｽｸﾘﾌﾟﾄ :012"
  std::string titleSjis;
  std::string fileSjis;
  bool enabled = false;
};

struct ScriptGroupView {
  std::string nameSjis;
  std::vector<ScriptRow> rows;  // ten
};

// Raises IndexError for a group outside 0..2. `registry` has 63 lines.
ScriptGroupView ViewOfScriptGroup(const TKStrings& registry, int group);

// Edits written at once. Script numbers run 1..30 (group = (t - 1) / 10).
// A text with a line break or a character Shift-JIS cannot hold, and a row
// while its group has no name, are refused.
EditResult SetScriptGroupName(TKStrings& registry, int group, std::string_view nameUtf8);
EditResult SetScriptTitle(TKStrings& registry, int script, std::string_view titleUtf8);
EditResult SetScriptFile(TKStrings& registry, int script, std::string_view fileUtf8);

// The "*.pas" files of the "Script" folder below the program folder, sorted
// by name (UTF-8 names; none when there is no such folder).
std::vector<std::string> ScriptFileChoices(const std::string& programFolder);

}  // namespace osmet
