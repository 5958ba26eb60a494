/*
 * Sets up the document's state and answers questions about its name. The store works on the
 * working scratch file, and the dialect follows the options. A document is untitled while its name
 * equals the catalogue's untitled text. Captions and folders come from the UTF-8 name, converted
 * to Shift-JIS for display.
 */
#include "doc/nc_document.h"

#include <filesystem>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

constexpr std::string_view kCaptionSeparator = " - ";

std::string CaptionOf(std::string_view nameSjis, MsgId title) {
  std::string caption(nameSjis);
  caption += kCaptionSeparator;
  caption += MessageText(title);
  return caption;
}

}  // namespace

// The four roles fill working, program, general and sort, in that order.
DocumentFiles DocumentFiles::From(const ScratchFiles& scratch) {
  return {scratch.Path(ScratchRole::Working), scratch.Path(ScratchRole::Program), scratch.Path(ScratchRole::General),
          scratch.Path(ScratchRole::Sort)};
}

NcDocument::NcDocument(const TOsmetOp& op, DocumentFiles files, std::string programFolder, DocumentHistory& history,
                       DocumentPorts ports)
    : op_(op),
      files_(std::move(files)),
      programFolder_(std::move(programFolder)),
      history_(history),
      ports_(ports),
      store_(files_.working),
      dialect_(ProgramDialect::FromOptions(op.Options())),
      name_(MessageTextUtf8(MsgId::UntitledDocument)) {}

// The constructor sets the name to this catalogue text, and that equality is the whole test.
bool NcDocument::IsUntitled() const { return name_ == MessageTextUtf8(MsgId::UntitledDocument); }

// Only the dialect is refreshed; the index already built is left as it is.
void NcDocument::ApplyOptions() { dialect_ = ProgramDialect::FromOptions(op_.Options()); }

std::string NcDocument::NameSjis() const { return cp932::FromUtf8(name_); }

std::string NcDocument::DocumentFolder() const {
  if (IsUntitled()) return programFolder_;
  const std::filesystem::path path(name_);
  // A bare file name has no parent path, so the dialogs start in the current folder, ".".
  return path.has_parent_path() ? path.parent_path().string() : std::string(".");
}

std::string NcDocument::Caption() const { return CaptionOf(NameSjis(), MsgId::ApplicationTitle); }

std::string NcDocument::InactiveCaption() const {
  // Only the file name goes into this caption: "/nc/a.ncd" gives "a.ncd - " followed by the short
  // title.
  return CaptionOf(cp932::FromUtf8(std::filesystem::path(name_).filename().string()), MsgId::ApplicationShortTitle);
}

void NcDocument::SetDocumentName(std::string name) {
  name_ = std::move(name);
  // Listeners hear of every call, even when the name stays the same.
  ports_.events.NameChanged();
}

void NcDocument::AddToHistoryReported(const std::string& path) {
  try {
    history_.Add(path);
  } catch (const IoError& e) {
    ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
  }
}

}  // namespace osmet
