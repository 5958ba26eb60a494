/*
 * Routes drawing saves and opens by file extension. A .LPT file goes to the plot file code in both
 * directions. A .DXF file can only be saved, and only when the fixed DXF header file is found in
 * the program folder. Every other extension returns false without a message.
 */
#include "sim/drawing_files.h"

#include <filesystem>

#include "base/atomic_file.h"
#include "base/fixed_files.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "base/sjis.h"
#include "sim/plot_file.h"

namespace osmet {

DrawingFileType DrawingFileTypeOf(std::string_view path) {
  // The extension is compared in uppercase, so ".lpt" matches. A path with no extension gives an
  // empty string and falls to Other.
  const std::string extension = sjis::UpperAscii(std::filesystem::path(path).extension().string());
  if (extension == ".LPT") return DrawingFileType::Plot;
  if (extension == ".DXF") return DrawingFileType::Dxf;
  return DrawingFileType::Other;
}

bool SaveDrawingFile(const std::string& path, DrawingData drawing, const DxfSettings& dxf,
                     const std::string& programFolder, Ui& ui) {
  switch (DrawingFileTypeOf(path)) {
    case DrawingFileType::Plot:
      SavePlotFile(path, drawing.Store, drawing.Extents);
      return true;
    case DrawingFileType::Dxf: {
      const std::string headerFile = FindFixedFile(programFolder, fixed_files::kDxfHeader);
      // When the header file is missing, an error is shown and nothing is written.
      if (!FileExists(headerFile)) {
        ui.ShowMessage(MessageKind::Error, MessageText(MsgId::DxfHeaderMissing), MessageButtons::Ok);
        return false;
      }
      const std::string header = ReadWholeFile(headerFile);
      // The header text is written as read, ahead of the path store's entities, using the redraw
      // origin and the DXF colour index.
      WriteDxfFile(path, header, drawing.Store, drawing.RedrawOrigin, dxf, drawing.DxfColourIndex);
      return true;
    }
    case DrawingFileType::Other:
      break;
  }
  // Reached only for Other: false with no message, so the caller must report it.
  return false;
}

bool OpenDrawingFile(const std::string& path, PathStore& store, DrawingExtents& extents, Ui& ui) {
  switch (DrawingFileTypeOf(path)) {
    case DrawingFileType::Plot:
      return OpenPlotFile(path, store, extents, ui);
    case DrawingFileType::Dxf:
      // DXF is write-only here; opening one is refused with a warning.
      ui.ShowMessage(MessageKind::Warning, MessageText(MsgId::DxfOpenUnsupported), MessageButtons::Ok);
      return false;
    case DrawingFileType::Other:
      break;
  }
  return false;
}

bool OpenPlotFile(const std::string& path, PathStore& store, DrawingExtents& extents, Ui& ui) {
  const std::optional<PlotFile> plot = ReadPlotFile(path);
  // When the plot file cannot be read, the store and extents are left untouched and a warning is
  // shown.
  if (!plot) {
    ui.ShowMessage(MessageKind::Warning, MessageText(MsgId::PlotFileInvalid), MessageButtons::Ok);
    return false;
  }
  LoadPlotFile(*plot, store, extents);
  return true;
}

}  // namespace osmet
