/*
 * Maps the script registry's lines onto the script page's groups and rows, and writes edits
 * straight into the registry. Line numbers come only from GroupNameLine, ScriptTitleLine and
 * ScriptFileLine. ViewOfScriptGroup reads one group through them. The Set functions convert UTF-8
 * to Shift-JIS and refuse bad text, out-of-range numbers and rows of an unnamed group before
 * anything is written. ScriptFileChoices lists the files that the file column can offer.
 */
#include "settings/script_page.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "app/ascii_case.h"
#include "app/text_format.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "doc/message_text.h"
#include "settings/control_values.h"

namespace osmet {
namespace {

// 30: script numbers run from 1 to 30 across all groups.
constexpr int kScriptCount = kScriptGroups * kScriptsPerGroup;
constexpr std::string_view kScriptFolder = "Script";
constexpr std::string_view kScriptExtension = ".pas";
constexpr std::string_view kGroupNameCaption = "ｸﾞﾙｰﾌﾟ名";
// Registry lines have no capacity of their own.
constexpr std::size_t kLineCapacity = std::numeric_limits<std::size_t>::max();

void RequireGroup(int group) {
  // Out-of-range groups throw here, while SetScriptGroupName refuses them through an EditResult
  // instead.
  if (group < 0 || group >= kScriptGroups) throw IndexError(MessageText(MsgId::ListIndexOutOfRange));
}

std::string ScriptLabel(int script) {
  const std::string& pattern = MessageText(MsgId::ScriptLabel);
  constexpr std::string_view kField = "%03d";
  std::string text = pattern;
  const std::size_t at = text.find(kField);
  // Only the first "%03d" is replaced, padded to three digits, so 12 gives "012". A message text
  // without that field is returned unchanged.
  if (at != std::string::npos) text.replace(at, kField.size(), ZeroPaddedInteger(script, 3));
  return text;
}

EditResult SetLine(TKStrings& registry, std::size_t line, std::string_view valueUtf8, const std::string& captionSjis) {
  std::string text;
  // A refused text returns before Put, so the registry line keeps its old value.
  if (EditResult checked = CheckedSjisText(valueUtf8, kLineCapacity, captionSjis, text); !checked) return checked;
  registry.Put(line, std::move(text));
  return EditResult::Accepted();
}

// The script's row, when its group has a name; else the refusal.
EditResult CheckRow(const TKStrings& registry, int script, std::string_view valueUtf8) {
  const std::string label = ScriptLabel(script);
  // The number is checked before the group lookup, so 0 or 31 never computes a line.
  if (script < 1 || script > kScriptCount) return RefuseValue(label, valueUtf8);
  if (registry.Get(GroupNameLine((script - 1) / kScriptsPerGroup)).empty()) {
    return EditResult::Refused(MessageWith(MsgId::SettingControlDisabled, label));
  }
  return EditResult::Accepted();
}

}  // namespace

std::size_t GroupNameLine(int group) { return static_cast<std::size_t>(kScriptGroupLines * group); }
std::size_t ScriptTitleLine(int group, int n) { return GroupNameLine(group) + static_cast<std::size_t>(n); }
std::size_t ScriptFileLine(int group, int n) {
  return GroupNameLine(group) + static_cast<std::size_t>(kScriptsPerGroup + n);
}

ScriptGroupView ViewOfScriptGroup(const TKStrings& registry, int group) {
  RequireGroup(group);
  ScriptGroupView view;
  view.nameSjis = registry.Get(GroupNameLine(group));
  for (int n = 1; n <= kScriptsPerGroup; ++n) {
    // Labels count across groups, so group 1 with n = 3 is script 13. A row is enabled exactly
    // when its group's name is non-empty.
    view.rows.push_back({ScriptLabel(group * kScriptsPerGroup + n), registry.Get(ScriptTitleLine(group, n)),
                         registry.Get(ScriptFileLine(group, n)), !view.nameSjis.empty()});
  }
  return view;
}

EditResult SetScriptGroupName(TKStrings& registry, int group, std::string_view nameUtf8) {
  const std::string caption = cp932::FromUtf8(kGroupNameCaption);
  // Refused under the group-name caption, without the exception that RequireGroup raises.
  if (group < 0 || group >= kScriptGroups) return RefuseValue(caption, nameUtf8);
  return SetLine(registry, GroupNameLine(group), nameUtf8, caption);
}

EditResult SetScriptTitle(TKStrings& registry, int script, std::string_view titleUtf8) {
  if (EditResult row = CheckRow(registry, script, titleUtf8); !row) return row;
  const int group = (script - 1) / kScriptsPerGroup;
  return SetLine(registry, ScriptTitleLine(group, script - group * kScriptsPerGroup), titleUtf8, ScriptLabel(script));
}

EditResult SetScriptFile(TKStrings& registry, int script, std::string_view fileUtf8) {
  if (EditResult row = CheckRow(registry, script, fileUtf8); !row) return row;
  const int group = (script - 1) / kScriptsPerGroup;
  return SetLine(registry, ScriptFileLine(group, script - group * kScriptsPerGroup), fileUtf8, ScriptLabel(script));
}

std::vector<std::string> ScriptFileChoices(const std::string& programFolder) {
  std::vector<std::string> names;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(JoinPath(programFolder, kScriptFolder));
  // Uses the error_code overloads: a missing folder or a failed step ends the loop with whatever
  // was found so far, without throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    // Only regular files count, and the extension is compared without ASCII case, so "A.PAS" is
    // listed.
    if (it->is_regular_file(error) && EqualsIgnoringAsciiCase(path.extension().string(), kScriptExtension)) names.push_back(path.filename().string());
  }
  // std::string order compares bytes, so upper-case names come before lower-case ones.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace osmet
