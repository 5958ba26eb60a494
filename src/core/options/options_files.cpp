// TOsmetOp's file operations: the parameter file and its companions.

#include <filesystem>
#include <optional>

#include "base/atomic_file.h"
#include "base/fixed_files.h"
#include "base/program_folder.h"
#include "options/editor_appearance_file.h"
#include "options/osmet_op.h"
#include "options/parameter_file.h"

namespace osmet {
namespace {

// The parameter file named by `path`, found without regard to letter case.
std::string ResolveParameterFile(const std::string& path) {
  // The folder is searched for the file name in any letter case; when nothing matches, the name as
  // given is used, so a save to a new file still has a target.
  return FindFixedFile(FolderOf(path), std::filesystem::path(path).filename().string());
}

// A companion text file as a line list; a missing file gives an empty list.
TKStrings ReadListFile(const std::string& folder, std::string_view name) {
  TKStrings lines;
  const std::string path = FindFixedFile(folder, name);
  // A missing file leaves the list empty instead of raising, so an absent companion loads as an
  // empty list.
  if (FileExists(path)) lines.LoadFromFile(path);
  return lines;
}

}  // namespace

std::string CompanionFilePath(const std::string& parameterFile, std::string_view name) {
  return FindFixedFile(FolderOf(parameterFile), name);
}

bool TOsmetOp::LoadParameterFile(const std::string& path) {
  const std::string resolved = ResolveParameterFile(path);
  // Returning before any read leaves the records and options exactly as they were.
  if (!FileExists(resolved)) return false;
  ParameterFileImage::Read(resolved).ApplyTo(statusBars_, options_);
  // NCDecimal may have changed with the new block, so the cached tolerance is recomputed after
  // each apply.
  UpdateDecimalTolerance();
  return true;
}

void TOsmetOp::SaveParameterFile(const std::string& path) const {
  WriteParameterFile(ResolveParameterFile(path), statusBars_, options_);
}

void TOsmetOp::LoadOptions(const std::string& path, EditorAppearance& editor, TKStrings& scripts, TKStrings& atc,
                           TKStrings& ctl) {
  const std::string folder = FolderOf(path);
  const std::string parameterPath = ResolveParameterFile(path);
  std::optional<ParameterFileImage> image;
  // Every file is read into locals first, so an IoError from any of these reads leaves editor,
  // lists and options untouched.
  if (FileExists(parameterPath)) image = ParameterFileImage::Read(parameterPath);

  // The editor settings start as a copy of the current ones, so a missing editor file keeps them.
  EditorAppearance newEditor = editor;
  const std::string editorPath = FindFixedFile(folder, fixed_files::kEditorAppearance);
  if (FileExists(editorPath)) ApplyEditorAppearanceText(ReadWholeFile(editorPath), newEditor);
  const TKStrings newCtl = ReadListFile(folder, fixed_files::kCtlTemplate);
  const TKStrings newAtc = ReadListFile(folder, fixed_files::kAtcText);
  TKStrings newScripts = ReadListFile(folder, fixed_files::kScriptRegistry);
  PadScriptRegistry(newScripts);

  // Replacement begins only after every read has succeeded; the parameter image is applied last,
  // and only when the file existed.
  editor = std::move(newEditor);
  ctl.Assign(newCtl);
  atc.Assign(newAtc);
  scripts.Assign(newScripts);
  if (image) {
    image->ApplyTo(statusBars_, options_);
    UpdateDecimalTolerance();
  }
}

void TOsmetOp::SaveOptions(const std::string& path, const EditorAppearance& editor, const TKStrings& scripts,
                           const TKStrings& atc, const TKStrings& ctl) const {
  SaveOptionFiles(path, {EditorAppearanceText(editor), ctl.Text(), atc.Text(), scripts.Text()});
}

void TOsmetOp::SaveOptionFiles(const std::string& path, const CompanionFileTexts& texts) const {
  WriteFileAtomic(CompanionFilePath(path, fixed_files::kEditorAppearance), texts.editor);
  WriteFileAtomic(CompanionFilePath(path, fixed_files::kCtlTemplate), texts.ctl);
  WriteFileAtomic(CompanionFilePath(path, fixed_files::kAtcText), texts.atc);
  WriteFileAtomic(CompanionFilePath(path, fixed_files::kScriptRegistry), texts.scripts);
  SaveParameterFile(path);
}

}  // namespace osmet
