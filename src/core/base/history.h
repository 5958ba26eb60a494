#pragma once
// Menu captions of numbered entries and the recent-file history list.

#include <string>
#include <string_view>

#include "base/kstrings.h"

namespace osmet {

// "" for an empty text, else "&" + n + " " + text with every "&" doubled.
std::string MenuCaption(int n, std::string_view text);

// Puts path at the top of the list (at most nine entries) and saves the list
// to `file`, one path per line.
void AddToHistory(const std::string& file, TKStrings& list, const std::string& path);

}  // namespace osmet
