#pragma once
// The drawing data items of the file menu: "描画ﾃﾞｰﾀの保存(&B)..." (a plot
// file or a DXF file, by the extension chosen), "描画ﾃﾞｰﾀを開く(&F)..." and
// "描画ﾃﾞｰﾀ再読込(&R)" (the file last chosen to open, again).
#include <functional>
#include <string>
#include <utility>

#include "base/ui.h"

namespace osmet {

class DrawingPanel;

class DrawingFileCommands {
 public:
  // `documentFolder`: the folder of the document, where the dialogs start.
  DrawingFileCommands(DrawingPanel& panel, Ui& ui, std::string programFolder,
                      std::function<std::string()> documentFolder)
      : panel_(panel),
        ui_(ui),
        programFolder_(std::move(programFolder)),
        documentFolder_(std::move(documentFolder)) {}

  void Save();
  void Open();
  void Reload();

  // Enabling when the file menu opens: saving needs a drawing with the tool
  // shown; reloading needs the file last opened to exist still.
  bool CanSave() const;
  bool CanReload() const;

 private:
  DrawingPanel& panel_;
  Ui& ui_;
  std::string programFolder_;
  std::function<std::string()> documentFolder_;
  std::string lastOpened_;  // UTF-8 path; empty until a file was chosen
};

}  // namespace osmet
