#pragma once
// The drawing data commands of the file menu: "描画ﾃﾞｰﾀの保存(&B)..."
// (BFileSave) writes a plot file or a DXF file by the extension of the chosen
// name, "描画ﾃﾞｰﾀを開く(&F)..." (BOpen) opens a plot file, and
// "描画ﾃﾞｰﾀ再読込(&R)" (BFileReDraw) opens the last chosen file again as a
// plot file. Extensions are compared without regard to case.
//
// File errors raise IoError (the window shows the text and abandons the
// command); a refused file or a missing header is said in a message box.

#include <string>
#include <string_view>

#include "base/ui.h"
#include "sim/dxf_writer.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"

namespace osmet {

enum class DrawingFileType { Plot, Dxf, Other };

// ".lpt" plot file, ".dxf" DXF file, anything else.
DrawingFileType DrawingFileTypeOf(std::string_view path);

// The drawing the commands work on.
struct DrawingData {
  PathStore& Store;
  DrawingExtents& Extents;
  // Where a redraw starts; the first DXF entity starts there as well.
  const PathRecord& RedrawOrigin;
  // The DXF colour index, kept between saves (0 at start-up).
  int& DxfColourIndex;
};

// BFileSave after the dialog (the window redraws first): ".lpt" writes the
// plot file; ".dxf" the DXF file with the header "DXF.HED" of
// `programFolder` — when there is none, "ＤＸＦヘッダーファイルが存在しません。！"
// as an error and no file; another extension writes nothing. True when a
// file was written.
bool SaveDrawingFile(const std::string& path, DrawingData drawing, const DxfSettings& dxf,
                     const std::string& programFolder, Ui& ui);

// BOpen after the dialog: ".lpt" as OpenPlotFile; ".dxf" shows
// "ｄｘｆファイルは現在はまだ未対応です！" as a warning; anything else does
// nothing. True when the drawing was replaced (the window then redraws).
bool OpenDrawingFile(const std::string& path, PathStore& store, DrawingExtents& extents, Ui& ui);

// The plot file steps of BOpen, and BFileReDraw: the file is checked whole;
// a file that is not a plot file leaves the drawing as it is and shows
// "ﾌﾟﾛｯﾄﾌｧｲﾙが不正です！" as a warning. True when the drawing was replaced.
bool OpenPlotFile(const std::string& path, PathStore& store, DrawingExtents& extents, Ui& ui);

}  // namespace osmet
