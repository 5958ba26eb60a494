#pragma once
// Where the open and save dialogs start. A request names the folder to start
// in (the document's); once a file was chosen in a dialog, the dialogs start
// in that file's folder instead, for as long as the requests name the same
// folder as then. Opening or saving a document elsewhere changes the folder
// the requests name, and that folder is the start again.

#include <string>

namespace osmet {

class FileDialogFolders {
 public:
  // The folder a dialog asked to start in `requested` starts in.
  std::string StartFolder(const std::string& requested) const;
  // A dialog asked to start in `requested` and `chosenFile` was chosen.
  void Chosen(const std::string& requested, const std::string& chosenFile);

 private:
  std::string requested_;
  std::string used_;  // empty until a file was chosen
};

}  // namespace osmet
