#pragma once
// The scratch files of one running instance: eight "Tmp" + four digits +
// ".$$$" files and one "Send" + four digits + ".NCD" file in the scratch
// folder, each created empty and exclusively, so two instances never share
// one. They are removed when the instance ends.

#include <array>
#include <cstddef>
#include <string>

#include "doc/instance_lock.h"
#include "options/options_block.h"

namespace osmet {

// The roles of the "Tmp" files, in the order in which they are created.
enum class ScratchRole : std::size_t {
  Working,   // the whole document (and the library) as plain text
  Program,   // the current program, loaded into and saved from the editor
  Plot,      // the plot buffer of the drawing
  General,   // general scratch: text being read, print and report copies
  Sort,      // sort scratch: reordering, the source of reading programs
  Picture1,  // the two picture files of a print
  Picture2,
  MenuStream,  // the menu stream handed to the settings program
};
inline constexpr std::size_t kScratchRoles = 8;

// TmpDir when it names an existing folder, else the program folder.
std::string ScratchFolder(const OptionsBlock& options, const std::string& programFolder);

// Deletes what earlier runs left in the folder: the files named exactly as
// the scratch files are ("Tmp0000.$$$", "Send0001.NCD"); other files are
// never touched. Files that cannot be deleted are left.
void RemoveScratchLeftovers(const std::string& folder);

class ScratchFiles {
 public:
  // Creates the files; raises IoError when that fails (nothing is left).
  explicit ScratchFiles(const std::string& folder);
  ~ScratchFiles();
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  const std::string& Path(ScratchRole role) const { return tmp_[static_cast<std::size_t>(role)]; }
  const std::string& Send() const { return send_; }
  // Deletes the files (at the end of the instance; also done by the destructor).
  void Remove();

 private:
  std::array<std::string, kScratchRoles> tmp_;
  std::string send_;
};

// One more scratch file of the same pattern ("Tmp" + four digits + ".$$$",
// the first free number), created empty and exclusively: the path store of
// the drawing, which owns it and removes it. Raises IoError when it cannot
// be made.
std::string CreateScratchFile(const std::string& folder);

// The lock of the instances sharing a scratch folder together with this
// instance's scratch files: leftovers are removed when no other instance runs.
class InstanceScratch {
 public:
  explicit InstanceScratch(const std::string& folder);

  bool Alone() const { return lock_.Alone(); }
  const ScratchFiles& Files() const { return files_; }

 private:
  InstanceLock lock_;
  ScratchFiles files_;
};

}  // namespace osmet
