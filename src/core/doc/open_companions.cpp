/*
 * Decides, after a document opens, which tool list file to load and which folder the path output
 * files go to; only the tool list choice may ask the user.
 */
#include "doc/open_companions.h"

#include <filesystem>

#include "base/cp932.h"
#include "base/program_folder.h"
#include "doc/message_text.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kToolListExtension = ".LST";


}  // namespace

std::optional<std::string> ToolListAfterOpen(const std::string& document, const OptionsBlock& options, Ui& ui) {
  const fs::path path(document);
  // The file looked for shares the document's stem: for PART.NC it is PART.LST in the document's
  // folder.
  const std::string beside = FindFixedFile(FolderOf(document), path.stem().string() + std::string(kToolListExtension));
  if (FileExists(beside)) {
    if (options.LstLoad()) return beside;
    const MessageAnswer answer =
        ui.ShowMessage(MessageKind::Question, MessageWith(MsgId::ToolListExistsQuestion, cp932::FromUtf8(beside)),
                       MessageButtons::OkCancel);
    // Any answer but Ok means no tool list; LstName is not tried once a file beside the document
    // exists.
    if (answer == MessageAnswer::Ok) return beside;
    return std::nullopt;
  }
  const std::string named = cp932::ToUtf8(options.LstName());
  if (!named.empty() && FileExists(named)) return named;
  return std::nullopt;
}

std::optional<std::string> PathOutputFolderAfterOpen(const std::string& document, const OptionsBlock& options) {
  const std::string folder = cp932::ToUtf8(options.STPDir());
  std::error_code ec;
  // An error_code is passed so a missing folder counts as not a directory instead of throwing;
  // nullopt keeps STPDir in use.
  if (!folder.empty() && fs::is_directory(folder, ec)) return std::nullopt;
  return FolderOf(document);
}

}  // namespace osmet
