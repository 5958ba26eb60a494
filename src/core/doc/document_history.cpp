/*
 * Keeps the recent-file list in memory and in its file. Load reads the file when present, Add puts
 * a path at the top and saves through AddToHistory, and MenuCaptions builds the numbered menu
 * items.
 */
#include "doc/document_history.h"

#include "base/history.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

// Captions of two characters or fewer are hidden.
constexpr std::size_t kShortestShownCaption = 3;

}  // namespace

void DocumentHistory::Load() {
  if (FileExists(file_)) paths_.LoadFromFile(file_);
}

void DocumentHistory::Add(const std::string& path) { AddToHistory(file_, paths_, path); }

void DocumentHistory::Save() const { paths_.SaveToFile(file_); }

std::vector<std::string> DocumentHistory::MenuCaptions() const {
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < paths_.Count(); ++i) {
    std::string caption = MenuCaption(static_cast<int>(i + 1), paths_.Get(i));
    // Captions under three bytes are emptied rather than dropped, so caption n still belongs to
    // At(n).
    if (caption.size() < kShortestShownCaption) caption.clear();
    captions.push_back(std::move(caption));
  }
  return captions;
}

}  // namespace osmet
