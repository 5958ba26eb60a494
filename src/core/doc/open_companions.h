#pragma once
// What opening a document brings along: its tool list and the folder of the
// path output files.

#include <optional>
#include <string>

#include "base/ui.h"
#include "options/options_block.h"

namespace osmet {

// The tool list to load after `document` was opened: the file of the same
// name with the extension ".LST" beside it (at once with LstLoad, else when
// the user agrees), or, when there is none, the file named by LstName when it
// exists. UTF-8 paths.
std::optional<std::string> ToolListAfterOpen(const std::string& document, const OptionsBlock& options, Ui& ui);

// The document's folder when STPDir is empty or not an existing folder:
// the path output files then go beside the document.
std::optional<std::string> PathOutputFolderAfterOpen(const std::string& document, const OptionsBlock& options);

}  // namespace osmet
