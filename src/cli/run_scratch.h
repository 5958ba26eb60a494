#pragma once
// The private scratch folder of one `osmet run`: the indexed copy of the
// document, the path store and the path files the run control writes live
// there, and it is removed with everything in it when the run is over.

#include <string>

namespace osmet::cli {

class RunScratchFolder {
 public:
  // A new folder, readable only by this user, in $TMPDIR (or /tmp).
  // Raises IoError when it cannot be made.
  RunScratchFolder();
  ~RunScratchFolder();
  RunScratchFolder(const RunScratchFolder&) = delete;
  RunScratchFolder& operator=(const RunScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace osmet::cli
