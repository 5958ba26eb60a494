#pragma once
// The binary parameter file "OsmetWin.Prm": no signature, no version; block 1
// holds the nine status-bar records, block 2 the options. Always written as
// exactly 5,284 bytes.

#include <cstddef>
#include <string>
#include <utility>

#include "options/options_block.h"
#include "options/status_bar_conf.h"

namespace osmet {

inline constexpr std::size_t kParameterBlock1Size = kStatusBarCount * kStatusBarConfSize;
inline constexpr std::size_t kParameterFileSize = kParameterBlock1Size + kOptionsBlockSize;
static_assert(kParameterBlock1Size == kOptionsBlockFileOffset);
static_assert(kParameterFileSize == 5284);

// The bytes of a parameter file as read and checked: at least block 1, at
// most the whole file size (a longer file is read only that far).
class ParameterFileImage {
 public:
  // Reads a parameter file (UTF-8 path). A file shorter than block 1 raises
  // IoError; so does a file that cannot be read.
  static ParameterFileImage Read(const std::string& path);

  // Copies block 1 into the records and as much of block 2 as the image
  // holds into the options; options past its end keep their values.
  void ApplyTo(StatusBarRecords& statusBars, OptionsBlock& options) const;

 private:
  explicit ParameterFileImage(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string bytes_;
};

// Writes block 1 then block 2 through a temporary file renamed over `path`.
void WriteParameterFile(const std::string& path, const StatusBarRecords& statusBars, const OptionsBlock& options);

}  // namespace osmet
