#pragma once
// The controls of the "ｴﾃﾞｨﾀ" page that edit the editor appearance (not an
// option of the options block): scroll bars, the caret-row underline, the
// margins and the line-number bar, each a number or a flag with its limits.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "options/editor_appearance.h"
#include "settings/edit_result.h"

namespace osmet {

struct EditorControl {
  std::string_view name;  // the property's name in the editor file ("Margin.Left")
  std::string_view captionUtf8;
  bool flag;  // a check box; else a number within [low, high]
  std::int32_t low;
  std::int32_t high;
  std::string_view choicesUtf8;  // a choice among captions of 0, 1, ... ('|'-separated)
  std::int32_t (*get)(const EditorAppearance&);
  void (*set)(EditorAppearance&, std::int32_t);
};

std::span<const EditorControl> EditorControls();
const EditorControl* FindEditorControl(std::string_view name);

// "true"/"false" or the number.
std::string EditorControlText(const EditorAppearance& appearance, const EditorControl& control);
// Refused, naming the control, outside its limits.
EditResult SetEditorControl(EditorAppearance& appearance, const EditorControl& control, std::string_view valueUtf8);

}  // namespace osmet
