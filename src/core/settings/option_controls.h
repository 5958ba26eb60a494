#pragma once
// The controls of the settings window that edit one option of the options
// block each ("plain" controls): which option, on which page and in which
// group, with which caption and limits. The window builds these controls from
// this table; the settings model checks every edit against it.
//
// What a control is follows from its option's type in the field table: a
// check box for a flag, a text field for a text (its capacity in Shift-JIS
// bytes), a number field for an integer (within [low, high]) or a real, a
// one-letter field for a character, a colour button for a colour, and a
// choice among captions where the control lists `choices`.
//
// Options that no control shows (MACRO_Single, Lib_Protect, StpNo,
// StpComment, the window geometry, EditorWidth, the ToolImage and EndPoint
// colours, the print and find options) are not in the table: the settings
// program passes them through unchanged.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/field_descriptor.h"
#include "settings/settings_pages.h"

namespace osmet {

// What the "参照" button beside a text control chooses.
enum class BrowseKind : std::uint8_t {
  None,
  Folder,           // a folder; a path separator is appended when missing
  SendProgram,      // "送信ソフトの指定"
  ReceiveProgram,   // "受信ソフトの指定"
  PostFile,         // a ".pst" file that exists, starting in the program folder
};

// How the window shows the control.
enum class ControlForm : std::uint8_t {
  Field,       // a widget of its own, built from the table
  FontDialog,  // set through a font dialog (the function bar's font)
};

struct OptionControl {
  std::string_view option;  // the option's name in the field table
  SettingsPage page;
  std::string_view groupUtf8;    // the group box it lies in; empty: none
  std::string_view captionUtf8;  // empty: the group's caption says it all
  std::int64_t low = std::numeric_limits<std::int32_t>::min();
  std::int64_t high = std::numeric_limits<std::int32_t>::max();
  std::string_view choicesUtf8 = {};  // captions of the values 0, 1, ... separated by '|'
  BrowseKind browse = BrowseKind::None;
  std::string_view enabledBy = {};  // a flag option; the control is enabled only while it is set
  ControlForm form = ControlForm::Field;
};

std::span<const OptionControl> OptionControls();

// The control that edits `option` (exact name); nullptr when none does.
const OptionControl* FindOptionControl(std::string_view option);

// The field the control edits (never null for a control of the table).
const FieldDescriptor& FieldOf(const OptionControl& control);

// The control's caption as Shift-JIS: its own, else its group's, else the
// option's name.
std::string ControlCaption(const OptionControl& control);

// The captions of a choice control as Shift-JIS, value 0 first; empty for
// other controls.
std::vector<std::string> ControlChoices(const OptionControl& control);

}  // namespace osmet
