#pragma once
// The backup copy made before a document file is overwritten (BackUp,
// BackUpDir).

#include <string>

namespace osmet {

// Copies `document` whole to `backupFolder` + its file name, replacing an
// older copy; the copy is written to a temporary name first, so neither the
// document nor an older copy is ever left truncated. Nothing happens, and
// false is returned, when the folder is empty, the document does not exist,
// or the copy would be the document itself (the backup folder is the
// document's own folder). Raises IoError when the copy fails.
bool BackUpDocument(const std::string& document, const std::string& backupFolder);

}  // namespace osmet
