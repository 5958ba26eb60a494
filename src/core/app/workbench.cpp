/*
 * Owns the long-lived parts and creates them step by step, each step dereferencing what an earlier
 * one made: OpenScratch must come before MakeDocument (scratch_, scratchFolder_), and MakeDocument
 * before MakeRun (document_, editor_, drawing_). The options load and save through op_ together
 * with the appearance and the three script lists.
 */
#include "app/workbench.h"

#include "base/cp932.h"
#include "base/errors.h"
#include "base/fixed_files.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

// NCDecimal 0 means three decimals.
constexpr std::int32_t kDefaultDecimals = 3;

}  // namespace

WorkbenchFiles WorkbenchFiles::InProgramFolder(const std::string& programFolder) {
  return {programFolder, FindFixedFile(programFolder, fixed_files::kParameterFile),
          FindFixedFile(programFolder, fixed_files::kHistory), FindFixedFile(programFolder, fixed_files::kOffsetData)};
}

Workbench::Workbench(WorkbenchFiles files, Ui& ui) : files_(std::move(files)), ui_(ui) { PadScriptRegistry(scripts_); }

// Run control goes first, then the document it reads, then the scratch
// files they live on.
Workbench::~Workbench() {
  run_.reset();
  runSource_.reset();
  drawing_.reset();
  document_.reset();
}

void Workbench::LoadOptions() { op_.LoadOptions(files_.parameterFile, appearance_, scripts_, atc_, ctl_); }

void Workbench::ApplyOptions() {
  // The stored option itself becomes 3, so that is what run_->ApplyOptions below reads and what
  // SaveOptions later writes.
  if (op_.Options().NCDecimal() == 0) op_.Options().SetNCDecimal(kDefaultDecimals);
  try {
    // PstName is held as Shift-JIS and converted to UTF-8 for the path; a read failure only shows
    // an error box and the step goes on.
    op_.LoadPostTable(cp932::ToUtf8(op_.Options().PstName()), ui_);
  } catch (const IoError& error) {
    ui_.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
  }
  if (run_) run_->ApplyOptions();
}

void Workbench::OpenScratch(const std::string& folder) {
  scratch_ = std::make_unique<InstanceScratch>(folder);
  scratchFolder_ = folder;
}

void Workbench::MakeDocument(DocumentPorts ports) {
  history_ = std::make_unique<DocumentHistory>(files_.history);
  editor_ = &ports.editor;
  document_ = std::make_unique<NcDocument>(op_, DocumentFiles::From(scratch_->Files()), files_.programFolder, *history_,
                                           ports);
  document_->ApplyOptions();
  drawing_ = std::make_unique<DrawingState>(CreateScratchFile(scratchFolder_));
}

void Workbench::MakeRun(RunFrontEnd frontEnd) {
  // The editor port kept by MakeDocument is the one the run reads programs through.
  runSource_ = std::make_unique<DocumentProgramSource>(*document_, *editor_);
  DrawingState& drawing = *drawing_;
  run_ = std::make_unique<RunController>(
      RunPorts{op_, offsets_, *runSource_, *runSource_, frontEnd.ui, frontEnd.keys, frontEnd.view},
      RunDrawing{drawing.Paths, frontEnd.motion, drawing.Extents, drawing.RedrawOrigin, drawing.LineColours,
                 drawing.View});
}

void Workbench::LoadOffsetData() {
  // An empty name or a missing file leaves the offsets unchanged, with no error.
  if (!files_.offsetData.empty() && FileExists(files_.offsetData)) offsets_.Load(files_.offsetData);
}

void Workbench::SaveOptions() const { op_.SaveOptions(files_.parameterFile, appearance_, scripts_, atc_, ctl_); }

void Workbench::SaveOffsetData() const {
  if (!files_.offsetData.empty()) offsets_.Save(files_.offsetData);
}

}  // namespace osmet
