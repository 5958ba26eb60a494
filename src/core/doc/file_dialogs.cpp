/*
 * Builds the open and save dialogs' filter from the options' two open extensions, and takes the
 * save dialog's default extension from the first one, falling back to a fixed extension.
 */
#include "doc/file_dialogs.h"

#include "base/cp932.h"
#include "doc/message_text.h"

namespace osmet {
namespace {

constexpr std::string_view kDocumentExtension = "NCD";

}  // namespace

std::string DocumentFileFilter(const OptionsBlock& options) {
  std::string filter;
  // Each extension that is set adds one entry, with its text filled into the catalogue pattern;
  // the all-files entry always comes last.
  if (const std::string ext = options.OpenExt1(); !ext.empty()) filter += MessageWith(MsgId::FilterNcData1, ext);
  if (const std::string ext = options.OpenExt2(); !ext.empty()) filter += MessageWith(MsgId::FilterNcData2, ext);
  filter += MessageText(MsgId::FilterAllFiles);
  return filter;
}

std::string DefaultSaveExtension(const OptionsBlock& options) {
  const std::string patterns = options.OpenExt1();
  const std::size_t dot = patterns.find('.');
  if (dot != std::string::npos) {
    const std::size_t end = patterns.find(';', dot);
    // For "*.nc;*.tap" the dot is at 1 and the ';' at 4, so substr(2, 2) gives "nc"; with no ';'
    // the count stays npos and the rest is taken, so "*.nc" gives "nc".
    const std::string extension = patterns.substr(dot + 1, end == std::string::npos ? end : end - dot - 1);
    // An empty piece, as in "*.;x", falls through to the fixed extension.
    if (!extension.empty()) return cp932::ToUtf8(extension);
  }
  return std::string(kDocumentExtension);
}

}  // namespace osmet
