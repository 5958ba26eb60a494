/*
 * Remembers the folder of the last chosen file together with the request it answered, and offers
 * that folder as the start only while the same folder is requested.
 */
#include "gui/base/file_dialog_folders.h"

#include <filesystem>

namespace osmet {

std::string FileDialogFolders::StartFolder(const std::string& requested) const {
  return !used_.empty() && requested == requested_ ? used_ : requested;
}

void FileDialogFolders::Chosen(const std::string& requested, const std::string& chosenFile) {
  const std::filesystem::path folder = std::filesystem::path(chosenFile).parent_path();
  // A bare file name has no parent folder and leaves the remembered folders unchanged.
  if (folder.empty()) return;
  requested_ = requested;
  used_ = folder.string();
}

}  // namespace osmet
