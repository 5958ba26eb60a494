/*
 * Holds the settings window's table of plain controls, with one row per option of the options
 * block, and the lookups that the window and the settings model run over it. Each row gives its
 * option, page, group box, caption, integer limits, '|'-separated choice captions, browse button,
 * enabling flag and form. Within a page, the rows are listed in the order the window lays them
 * out. Captions and choices are stored as UTF-8 and converted to Shift-JIS only on request,
 * through ControlCaption, ControlChoices and SettingsPageCaption. FieldOf ties a row back to the
 * field table by option name, so every option named here must also have a field there.
 */
#include "settings/option_controls.h"

#include <array>

#include "base/cp932.h"
#include "options/options_block.h"
#include "settings/font_styles.h"

namespace osmet {
namespace {

using P = SettingsPage;
using B = BrowseKind;

// Upper limit for rows that count from 0 with no cap of their own, such as the draw waits and
// RpmMax. It is spelled out because a row that names low must also name high, and an explicit {}
// in the low or high column gives 0, not the member's int32 default.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Choice captions for ATAN_Op, for values 0 to 4 in this order. Spaces and marks inside a caption
// are kept, since only '|' separates captions.
constexpr std::string_view kAtanForms =
    "ATAN[i]/[j](FANUC標準)|ATAN[i/j] or ATAN[i]|ATAN[i/j]   ※／必須|ATAN[i,j] or ATAN[i]|ATAN[i]    (電卓仕様)";

// Columns: option, page, group, caption, low, high, choices, browse,
// enabling flag, form. Within a page the window keeps this order.
constexpr std::array kControls = {
    // "設定"
    OptionControl{"EditOpen", P::General, "起動", "起動時は、エディタ画面のみ"},
    OptionControl{"BackWinPos", P::General, "起動", "起動時のｳｨﾝﾄﾞｳ位置を現位置に固定"},
    OptionControl{"LstLoad", P::General, "起動", "工具ﾘｽﾄﾌｧｲﾙの強制読込み"},
    OptionControl{"UnixOption", P::General, "起動", "UNIX形式(改行がLFのみ)のﾌｧｲﾙを許可"},
    OptionControl{"NoMouse", P::General, "ﾏｳｽを使わないﾓｰﾄﾞ", "ﾏｳｽを使わないﾓｰﾄﾞ"},
    OptionControl{"NormalCursor", P::General, "ﾏｳｽを使わないﾓｰﾄﾞ", "ｶｰｿﾙｷｰ移動量", 1, 99, {}, B::None, "NoMouse"},
    OptionControl{"ShiftCursor", P::General, "ﾏｳｽを使わないﾓｰﾄﾞ", "Shift+ｶｰｿﾙｷｰ移動量", 1, 99, {}, B::None,
                  "NoMouse"},
    OptionControl{"OP_Stop", P::General, "起動時のｽｲｯﾁ", "ｵﾌﾟｼｮﾅﾙｽﾄｯﾌﾟ"},
    OptionControl{"OP_Skip", P::General, "起動時のｽｲｯﾁ", "ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ"},
    OptionControl{"ST_Path", P::General, "起動時のｽｲｯﾁ", "ｽﾄﾚｰﾄﾊﾟｽ"},
    OptionControl{"Dnc_Path", P::General, "起動時のｽｲｯﾁ", "DNCﾊﾟｽ"},
    OptionControl{"ResultMode", P::General, "起動時のｽｲｯﾁ", "高速描画ﾓｰﾄﾞ"},
    OptionControl{"WaitHigh", P::General, "描画ｳｪｲﾄ(ms)", "高速", 0, kInt32Max},
    OptionControl{"WaitMid", P::General, "描画ｳｪｲﾄ(ms)", "中速", 0, kInt32Max},
    OptionControl{"WaitLow", P::General, "描画ｳｪｲﾄ(ms)", "低速", 0, kInt32Max},
    // "ﾌｧｲﾙ"
    OptionControl{"OpenExt1", P::Files, "\"ﾌｧｲﾙを開く\"の拡張子", "\"ﾌｧｲﾙを開く\"の拡張子(NO.1)"},
    OptionControl{"OpenExt2", P::Files, "\"ﾌｧｲﾙを開く\"の拡張子", "\"ﾌｧｲﾙを開く\"の拡張子(NO.2)"},
    OptionControl{"Puncher", P::Files, "送受信ｿﾌﾄ", "送信ｿﾌﾄ", {}, {}, {}, B::SendProgram},
    OptionControl{"Reader", P::Files, "送受信ｿﾌﾄ", "受信ｿﾌﾄ", {}, {}, {}, B::ReceiveProgram},
    // "ﾌｫﾙﾀﾞ"
    OptionControl{"BackUp", P::Folders, "ﾊﾞｯｸｱｯﾌﾟ", "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成する"},
    OptionControl{"BackUpDir", P::Folders, "ﾊﾞｯｸｱｯﾌﾟ", "ﾊﾞｯｸｱｯﾌﾟﾌｫﾙﾀﾞ", {}, {}, {}, B::Folder, "BackUp"},
    OptionControl{"TmpDir", P::Folders, "ﾌｫﾙﾀﾞ", "ﾃﾝﾎﾟﾗﾘﾌｫﾙﾀﾞ", {}, {}, {}, B::Folder},
    OptionControl{"STPDir", P::Folders, "ﾌｫﾙﾀﾞ", "ｽﾄﾚｰﾄﾊﾟｽ出力ﾌｫﾙﾀﾞ", {}, {}, {}, B::Folder},
    // "工具"
    OptionControl{"LstName", P::Tools, "工具ﾘｽﾄ", "工具ﾘｽﾄﾌｧｲﾙ名"},
    OptionControl{"Ara", P::Tools, "摩耗量の自動設定値", "ARA"},
    OptionControl{"Shiage", P::Tools, "摩耗量の自動設定値", "SHIAGE"},
    OptionControl{"Hyper", P::Tools, "摩耗量の自動設定値", "HYPER"},
    OptionControl{"StartWord", P::Tools, "ATC展開の検索", "開始ﾜｰﾄﾞ"},
    OptionControl{"EndWord", P::Tools, "ATC展開の検索", "終了ﾜｰﾄﾞ"},
    OptionControl{"StartOffset", P::Tools, "ATC展開の検索", "開始ｵﾌｾｯﾄ"},
    OptionControl{"EndOffset", P::Tools, "ATC展開の検索", "終了ｵﾌｾｯﾄ"},
    // "NCﾏｸﾛ"
    OptionControl{"Lib_Skip", P::NcMacro, "ﾏｸﾛ", "Macro.sys描画ｽｷｯﾌﾟ"},
    OptionControl{"TCodeSub", P::NcMacro, "ﾏｸﾛ", "Tｺｰﾄﾞでｻﾌﾞﾌﾟﾛｸﾞﾗﾑ呼出"},
    OptionControl{"MacroType", P::NcMacro, "ﾏｸﾛ", "ﾏｸﾛ変数", {}, {}, "15M|16M|6M"},
    OptionControl{"ATAN_Op", P::NcMacro, "ATAN", "ATANの書式", {}, {}, kAtanForms},
    OptionControl{"AtanRet", P::NcMacro, "ATAN", "ATAN2戻り値範囲(0～360)"},
    // "NCｺｰﾄﾞ"
    OptionControl{"Ono_Adress", P::NcCode, "ﾌﾟﾛｸﾞﾗﾑ", "ﾌﾟﾛｸﾞﾗﾑNOｱﾄﾞﾚｽ"},
    OptionControl{"NCDecimal", P::NcCode, "ﾌﾟﾛｸﾞﾗﾑ", "小数点下桁数", 0, 9},
    OptionControl{"PstName", P::NcCode, "ﾌﾟﾛｸﾞﾗﾑ", "置換ﾎﾟｽﾄﾌｧｲﾙ", {}, {}, {}, B::PostFile},
    OptionControl{"RpmMax", P::NcCode, "機械", "最高回転数", 0, kInt32Max},
    OptionControl{"G0_F", P::NcCode, "機械", "早送り速度(F)"},
    OptionControl{"ATC", P::NcCode, "機械", "ATC時間(秒)"},
    OptionControl{"KoteiWait", P::NcCode, "機械", "補正時間(秒)"},
    OptionControl{"RKousa", P::NcCode, "機械", "接続許容値"},
    OptionControl{"G83RTR", P::NcCode, "機械", "G83戻り量"},
    OptionControl{"G73RTR", P::NcCode, "機械", "G73戻り量"},
    OptionControl{"G10Type", P::NcCode, "機械", "G10ﾃﾞｰﾀ形式", {}, {}, "FANUC-A|FANUC-B|FANUC-C"},
    OptionControl{"ATC_Type", P::NcCode, "機械", "工具交換", {}, {}, "Ｔコード指令|Ｍ６指令"},
    OptionControl{"G68Op", P::NcCode, "指令", "座標回転(G68)の回転角は相対値指定"},
    OptionControl{"Helical", P::NcCode, "指令", "ﾍﾘｶﾙ補間を許可"},
    OptionControl{"Corner", P::NcCode, "指令", "面取り、ｺｰﾅｰR指令許可"},
    OptionControl{"NoKetaCheck", P::NcCode, "指令", "Tｺｰﾄﾞの桁数チェックしない"},
    // "ｽﾄﾚｰﾄﾊﾟｽ"
    OptionControl{"StpZahyou", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "ﾛｰｶﾙ座標・座標回転を展開"},
    OptionControl{"StpRef", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "ﾘﾌｧﾚﾝｽ点復帰を展開"},
    OptionControl{"StpKotei", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "固定ｻｲｸﾙを展開"},
    OptionControl{"StpWork", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "ﾜｰｸ座標系を固定して出力"},
    OptionControl{"StpDec", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "小数点なしで出力"},
    OptionControl{"StpMove", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "値の変わらないｱﾄﾞﾚｽを省略"},
    OptionControl{"StpG10", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "ｵﾌｾｯﾄ変数をG10で展開"},
    OptionControl{"StpMode", P::StraightPath, "ｽﾄﾚｰﾄﾊﾟｽ", "座標値", {}, {}, "そのまま|ｱﾌﾞｿﾘｭｰﾄ|ｲﾝｸﾘﾒﾝﾀﾙ"},
    OptionControl{"DncG10", P::StraightPath, "DNCﾊﾟｽ", "ｵﾌｾｯﾄ変数をG10で展開"},
    OptionControl{"DNCPutType", P::StraightPath, "DNCﾊﾟｽ", "DNCﾊﾟｽ作成は置換ﾎﾟｽﾄ処理前で出力"},
    // "ﾓﾙﾍﾞﾝ"
    OptionControl{"MolvenDir", P::Molven, "ﾓﾙﾍﾞﾝ", "ﾓﾙﾍﾞﾝのﾌｫﾙﾀﾞ", {}, {}, {}, B::Folder},
    OptionControl{"Opt_Molven", P::Molven, "ﾓﾙﾍﾞﾝ", "ﾊﾟｽ出力後にﾓﾙﾍﾞﾝを起動"},
    OptionControl{"DmfOp", P::Molven, "ﾓﾙﾍﾞﾝ", "DMF定義無しでも連動する"},
    OptionControl{"MolvenType", P::Molven, "ﾓﾙﾍﾞﾝ", "連動ﾌｧｲﾙ", {}, {}, "ｽﾄﾚｰﾄﾊﾟｽ|DNCﾊﾟｽ"},
    OptionControl{"MolvenMode", P::Molven, "ﾓﾙﾍﾞﾝ", "起動ﾓｰﾄﾞ", 0, 7},
    OptionControl{"MolvenHigh", P::Molven, "ﾓﾙﾍﾞﾝ", "高速ﾓｰﾄﾞ"},
    OptionControl{"Opt_Ctl_H", P::Molven, "工具ﾃﾞｰﾀ", "工具長補正を0で出力"},
    OptionControl{"Opt_ARBOR", P::Molven, "工具ﾃﾞｰﾀ", "突出し長さとﾎﾙﾀﾞを出力"},
    OptionControl{"Opt_Pen", P::Molven, "工具ﾃﾞｰﾀ", "ﾍﾟﾝ番号を付ける"},
    OptionControl{"DefaultLength", P::Molven, "工具ﾃﾞｰﾀ", "LENGTH自動設定値"},
    OptionControl{"DrillAngle", P::Molven, "工具ﾃﾞｰﾀ", "ﾄﾞﾘﾙ先端角度"},
    OptionControl{"ARBOR1", P::Molven, "ﾎﾙﾀﾞ", "ARBOR1"},
    OptionControl{"ARBOR2", P::Molven, "ﾎﾙﾀﾞ", "ARBOR2"},
    OptionControl{"ARBOR3", P::Molven, "ﾎﾙﾀﾞ", "ARBOR3"},
    OptionControl{"ARBOR4", P::Molven, "ﾎﾙﾀﾞ", "ARBOR4"},
    OptionControl{"ARBOR5", P::Molven, "ﾎﾙﾀﾞ", "ARBOR5"},
    // "ｷｰｶｽﾀﾏｲｽﾞ": the function bar
    OptionControl{"FuncShow", P::Keys, "ﾌｧﾝｸｼｮﾝﾊﾞｰ", "ﾌｧﾝｸｼｮﾝﾊﾞｰを表示"},
    OptionControl{"FuncHeight", P::Keys, "ﾌｧﾝｸｼｮﾝﾊﾞｰ", "ﾎﾞﾀﾝの高さ", 0, 99},
    OptionControl{"FuncFontName", P::Keys, "ﾌｧﾝｸｼｮﾝﾊﾞｰ", "ﾌｫﾝﾄ名", {}, {}, {}, B::None, {}, ControlForm::FontDialog},
    OptionControl{"FuncFontSize", P::Keys, "ﾌｧﾝｸｼｮﾝﾊﾞｰ", "ﾌｫﾝﾄｻｲｽﾞ", 0, 999, {}, B::None, {},
                  ControlForm::FontDialog},
    OptionControl{"FuncFontStyle", P::Keys, "ﾌｧﾝｸｼｮﾝﾊﾞｰ", "ﾌｫﾝﾄｽﾀｲﾙ", {}, {}, kFontStyleChoices, B::None, {},
                  ControlForm::FontDialog},
    // "描画"
    OptionControl{"BView", P::Drawing, "表示", "起動時の視点", {}, {}, "XY|YZ|XZ|XYZ|旋盤"},
    OptionControl{"ZoomScale", P::Drawing, "表示", "拡大率"},
    OptionControl{"ShowBuffer", P::Drawing, "表示", "ﾊﾞｯﾌｧを表示"},
    OptionControl{"ShowDrill", P::Drawing, "表示", "固定ｻｲｸﾙ中に工具径を表示"},
    OptionControl{"ShowMesh", P::Drawing, "ﾒｯｼｭ", "ﾒｯｼｭを表示"},
    OptionControl{"ShowBox", P::Drawing, "ﾒｯｼｭ", "ﾜｰｸ枠を表示"},
    OptionControl{"MeshToBox", P::Drawing, "ﾒｯｼｭ", "ﾒｯｼｭをﾜｰｸ枠に合わせる"},
    OptionControl{"ShowWorkPoint", P::Drawing, "ﾒｯｼｭ", "ﾜｰｸ原点を表示"},
    OptionControl{"ShowAxis", P::Drawing, "ﾒｯｼｭ", "軸を表示"},
    OptionControl{"MeshPitch1", P::Drawing, "ﾒｯｼｭ", "ﾒｯｼｭﾋﾟｯﾁ1"},
    OptionControl{"MeshPitch2", P::Drawing, "ﾒｯｼｭ", "ﾒｯｼｭﾋﾟｯﾁ2"},
    OptionControl{"MeshBox1", P::Drawing, "ﾒｯｼｭ", "ﾜｰｸ枠1"},
    OptionControl{"MeshBox2", P::Drawing, "ﾒｯｼｭ", "ﾜｰｸ枠2"},
    OptionControl{"DrawOriginRpt", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "描画原点", {}, {}, "G28|G30 P2|G30 P3|G30 P4"},
    OptionControl{"G28_X", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G28 X"},
    OptionControl{"G28_Y", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G28 Y"},
    OptionControl{"G28_Z", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G28 Z"},
    OptionControl{"G30_P2_X", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P2 X"},
    OptionControl{"G30_P2_Y", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P2 Y"},
    OptionControl{"G30_P2_Z", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P2 Z"},
    OptionControl{"G30_P3_X", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P3 X"},
    OptionControl{"G30_P3_Y", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P3 Y"},
    OptionControl{"G30_P3_Z", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P3 Z"},
    OptionControl{"G30_P4_X", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P4 X"},
    OptionControl{"G30_P4_Y", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P4 Y"},
    OptionControl{"G30_P4_Z", P::Drawing, "ﾘﾌｧﾚﾝｽ点(機械座標)", "G30 P4 Z"},
    // "色設定"
    OptionControl{"Color_Cut1", P::Colours, "切削", "切削(1)"},
    OptionControl{"Color_Cut2", P::Colours, "切削", "切削(2)"},
    OptionControl{"Color_Cut3", P::Colours, "切削", "切削(3)"},
    OptionControl{"Color_Cut4", P::Colours, "切削", "切削(4)"},
    OptionControl{"Color_Cut5", P::Colours, "切削", "切削(5)"},
    OptionControl{"Color_Cut6", P::Colours, "切削", "切削(6)"},
    OptionControl{"Color_Rapid", P::Colours, "描画", "早送り"},
    OptionControl{"Color_BackGround", P::Colours, "描画", "背景"},
    OptionControl{"Color_PlaneMesh", P::Colours, "描画", "ﾒｯｼｭ"},
    OptionControl{"Color_WorkBox", P::Colours, "描画", "ﾜｰｸ枠"},
    OptionControl{"Color_WorkPoint", P::Colours, "描画", "ﾜｰｸ原点"},
    OptionControl{"Color_Axis", P::Colours, "描画", "軸"},
    OptionControl{"Color_Buffer1", P::Colours, "ﾊﾞｯﾌｧ", "ﾊﾞｯﾌｧ(1)"},
    OptionControl{"Color_Buffer2", P::Colours, "ﾊﾞｯﾌｧ", "ﾊﾞｯﾌｧ(2)"},
    OptionControl{"Color_RaverBand", P::Colours, "ﾊﾞｯﾌｧ", "ﾗﾊﾞｰﾊﾞﾝﾄﾞ"},
};

}  // namespace

// Indexes kSettingsPageCaptions by the enum's underlying value, so that array must follow
// SettingsPage's order. The caption is converted from UTF-8 on every call.
std::string SettingsPageCaption(SettingsPage page) {
  return cp932::FromUtf8(kSettingsPageCaptions[static_cast<std::size_t>(page)]);
}

// The whole table in window order. The span views static storage, so it stays valid for the life
// of the program.
std::span<const OptionControl> OptionControls() { return kControls; }

const OptionControl* FindOptionControl(std::string_view option) {
  // A linear scan with an exact, case-sensitive comparison: "nomouse" does not find NoMouse.
  for (const OptionControl& control : kControls) {
    // Returns a pointer into the static table, which stays valid for the life of the program.
    if (control.option == option) return &control;
  }
  return nullptr;
}

// FindField's result is dereferenced directly, so only a control whose option exists in
// kOptionFields may be passed here.
const FieldDescriptor& FieldOf(const OptionControl& control) { return *FindField(kOptionFields, control.option); }

std::string ControlCaption(const OptionControl& control) {
  // The row's own caption comes first, even when it also has a group.
  if (!control.captionUtf8.empty()) return cp932::FromUtf8(control.captionUtf8);
  // A row with an empty caption shows its group box's title.
  if (!control.groupUtf8.empty()) return cp932::FromUtf8(control.groupUtf8);
  // Last resort is the option name, returned unconverted; every name in this table is plain ASCII.
  return std::string(control.option);
}

std::vector<std::string> ControlChoices(const OptionControl& control) {
  std::vector<std::string> choices;
  // Worked through for "15M|16M|6M": the loop pushes "15M", then "16M", then "6M", and finds no
  // bar after the last one.
  std::string_view rest = control.choicesUtf8;
  while (!rest.empty()) {
    // bar is npos for the last caption, and substr(0, npos) takes the rest of the text.
    const std::size_t bar = rest.find('|');
    choices.push_back(cp932::FromUtf8(rest.substr(0, bar)));
    // The last caption has been pushed, so the loop ends here.
    if (bar == std::string_view::npos) break;
    // Drops the caption and its bar. A trailing bar leaves rest empty and ends the loop, so "a|"
    // gives only "a", while "a||b" gives "a", "" and "b".
    rest.remove_prefix(bar + 1);
  }
  // Empty for rows without a choices column, which lets a caller tell a choice control from the
  // others.
  return choices;
}

}  // namespace osmet
