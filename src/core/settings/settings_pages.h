#pragma once
// The fourteen pages (tabs) of the settings window, in the order the window
// shows them, with their captions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace osmet {

enum class SettingsPage : std::uint8_t {
  General,
  Files,
  Folders,
  Tools,
  NcMacro,
  Editor,
  NcCode,
  StraightPath,
  Molven,
  Keys,
  StatusBars,
  Drawing,
  Colours,
  Scripts,
};

inline constexpr std::size_t kSettingsPageCount = 14;

// UTF-8, in SettingsPage order.
inline constexpr std::array<std::string_view, kSettingsPageCount> kSettingsPageCaptions = {
    "設定", "ﾌｧｲﾙ",  "ﾌｫﾙﾀﾞ", "工具",       "NCﾏｸﾛ", "ｴﾃﾞｨﾀ", "NCｺｰﾄﾞ",
    "ｽﾄﾚｰﾄﾊﾟｽ", "ﾓﾙﾍﾞﾝ", "ｷｰｶｽﾀﾏｲｽﾞ", "ｽﾃｰﾀｽﾊﾞｰ", "描画", "色設定", "ｽｸﾘﾌﾟﾄ登録"};

// The caption as Shift-JIS.
std::string SettingsPageCaption(SettingsPage page);

}  // namespace osmet
