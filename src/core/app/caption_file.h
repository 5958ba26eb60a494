#pragma once
// The caption file "OsmetWin.mes": lines that give menu items and dialogs new
// captions. A line that is empty or starts with '#' or '[' is a comment.
// Otherwise it starts with a number (blanks before it skipped; digits, one
// sign at the start and one decimal point, rounded to an integer); the one
// character right after the number separates it from the new caption, which
// is the rest of the line. A line with an empty caption, a number that names
// no item, or no number at all (a bare sign included) changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "base/kstrings.h"

namespace osmet {

struct CaptionLine {
  int number = 0;
  std::string captionSjis;
};

// The number and caption of one line; nothing for a comment, a line without
// a number or a line whose caption is empty.
std::optional<CaptionLine> ParseCaptionLine(std::string_view line);

struct MenuCaptionOverride {
  const Command* command;
  std::string captionSjis;
};

struct DialogCaptionOverride {
  const DialogCaption* dialog;
  std::string captionSjis;
};

// What a caption file changes, in the order of its lines (a later line for
// the same item wins when they are applied in order).
struct CaptionOverrides {
  std::vector<MenuCaptionOverride> menuItems;
  std::vector<DialogCaptionOverride> dialogs;
};

CaptionOverrides ParseCaptionFile(const TKStrings& lines);

// Reads and parses the file (UTF-8 path); raises IoError when it cannot be
// read.
CaptionOverrides ReadCaptionFile(const std::string& path);

}  // namespace osmet
