#pragma once
// TOsmetOp: the one object that carries every user option of the system:
// the options block, the nine status-bar records, the replace-post table and
// the decimal tolerance derived from NCDecimal. The main program and the
// settings program each own one instance. (The interpreter's machine state
// is a separate object owned next to it by the application.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/kstrings.h"
#include "base/real.h"
#include "base/ui.h"
#include "options/editor_appearance.h"
#include "options/options_block.h"
#include "options/post_table.h"
#include "options/status_bar_conf.h"

namespace osmet {

// Lines of the script menu registry "OsmetWin.SCL": three groups of 21.
inline constexpr std::size_t kScriptRegistryLines = 63;

// Appends empty lines up to kScriptRegistryLines.
void PadScriptRegistry(TKStrings& scripts);

// 0.999 / 10^ncDecimal, the tolerance within which G and M codes are
// compared. A negative count is taken as 0; a count past the range of the
// number type as its largest power of ten.
Real DecimalToleranceFor(std::int32_t ncDecimal);

// The whole texts of the companion files, as SaveOptionFiles writes them.
struct CompanionFileTexts {
  std::string editor;   // "OsmetWin.edi"
  std::string ctl;      // "OsmetWin.CTL"
  std::string atc;      // "OsmetWin.ATC"
  std::string scripts;  // "OsmetWin.SCL"
};

// The companion file `name` ("OsmetWin.CTL") beside a parameter file: an
// existing file of that name in any letter case, else the name as given.
std::string CompanionFilePath(const std::string& parameterFile, std::string_view name);

class TOsmetOp {
 public:
  // The main program's defaults before any file is read.
  TOsmetOp();

  OptionsBlock& Options() { return options_; }
  const OptionsBlock& Options() const { return options_; }
  StatusBarRecords& StatusBars() { return statusBars_; }
  const StatusBarRecords& StatusBars() const { return statusBars_; }
  // Set from NCDecimal after each load of a parameter file.
  Real DecimalTolerance() const { return decimalTolerance_; }

  // The values the settings program writes into a new parameter file.
  void SetSettingsDefaults();

  // Reads the parameter file (UTF-8 path; the name is matched without regard
  // to letter case in its folder). Returns false, changing nothing, when
  // there is no such file. A file shorter than block 1 or one that cannot be
  // read raises IoError and changes nothing.
  bool LoadParameterFile(const std::string& path);
  // Writes exactly 5,284 bytes, atomically.
  void SaveParameterFile(const std::string& path) const;

  // Reads the parameter file and its companions in the same folder: the
  // editor file "OsmetWin.edi" (applied to `editor` when present and in this
  // system's format), "OsmetWin.CTL", "OsmetWin.ATC" and "OsmetWin.SCL"
  // (missing: empty list; the script list is padded to 63 lines). Every file
  // is read and checked before anything is replaced: on IoError nothing has
  // changed.
  void LoadOptions(const std::string& path, EditorAppearance& editor, TKStrings& scripts, TKStrings& atc,
                   TKStrings& ctl);
  // Writes the editor file, "OsmetWin.CTL", "OsmetWin.ATC", "OsmetWin.SCL" and
  // then the parameter file, each atomically.
  void SaveOptions(const std::string& path, const EditorAppearance& editor, const TKStrings& scripts,
                   const TKStrings& atc, const TKStrings& ctl) const;
  // The same with the companion files given as their whole texts (so that a
  // text nobody edited is written back byte for byte).
  void SaveOptionFiles(const std::string& path, const CompanionFileTexts& texts) const;

  const ReplacePostTable& PostTable() const { return postTable_; }
  // Reloads the replace-post table (UTF-8 path, usually PstName converted);
  // an empty path or a missing file empties it. Clears the
  // replacement-happened flag.
  void LoadPostTable(const std::string& path, Ui& ui);
  // The block after the replace-post substitutions; remembers the block and
  // whether a substitution happened.
  std::string ApplyPostTable(std::string_view block);
  bool ReplacementHappened() const { return replacementHappened_; }
  const std::string& LastBlock() const { return lastBlock_; }

 private:
  void UpdateDecimalTolerance();

  ReplacePostTable postTable_;
  OptionsBlock options_;
  StatusBarRecords statusBars_{};
  Real decimalTolerance_ = 0;
  bool replacementHappened_ = false;
  std::string lastBlock_;
};

}  // namespace osmet
