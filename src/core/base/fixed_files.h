#pragma once
// The canonical spelling of every fixed file of the program folder. Existing
// files are found without regard to case (FindFixedFile), so a file written
// as "OsmetWin.prm" by another tool is the same file as "OsmetWin.Prm".

#include <string_view>

namespace osmet::fixed_files {

inline constexpr std::string_view kParameterFile = "OsmetWin.Prm";
inline constexpr std::string_view kEditorAppearance = "OsmetWin.edi";
inline constexpr std::string_view kCtlTemplate = "OsmetWin.CTL";
inline constexpr std::string_view kAtcText = "OsmetWin.ATC";
inline constexpr std::string_view kScriptRegistry = "OsmetWin.SCL";
inline constexpr std::string_view kKeyFile = "OsmetWin.key";
inline constexpr std::string_view kCaptionFile = "OsmetWin.mes";
inline constexpr std::string_view kOffsetData = "OsmetWin.Dat";
inline constexpr std::string_view kHistory = "OsmetWin.Hst";
inline constexpr std::string_view kWatchList = "OsmetWin.Wtc";
inline constexpr std::string_view kToolListName = "OsmetWin.Lst";
inline constexpr std::string_view kMacroLibrary = "Macro.sys";
inline constexpr std::string_view kDxfHeader = "DXF.HED";

}  // namespace osmet::fixed_files
