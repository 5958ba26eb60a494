/*
 * Holds a fixed table of every command in the three menu trees, a table of dialog caption numbers,
 * and lookups over both. Each tree is stored as parent names rather than links: ChildrenOf scans
 * the whole table for entries whose parent matches, so children come out in table order, which is
 * menu order, and LeavesInMenuOrder recurses over ChildrenOf. Name lookup ignores ASCII case,
 * while caption-number lookup compares exactly. CaptionSjis converts all UTF-8 captions to
 * Shift-JIS once, on its first call, and finds a caption by the command's position in the table,
 * so it must be given a reference into this table.
 */
#include "app/commands.h"

#include <array>

#include "app/ascii_case.h"
#include "base/cp932.h"

namespace osmet {
namespace {

// Columns: name, parent, caption, default shortcut, caption-file number,
// flags, the main-menu item a pop-up item runs. The three trees follow one
// another, each in menu order. Hist1..Hist9 are replaced by the history paths
// and Group1..Group3, Scr1..Scr30 are captioned from the script registry.
constexpr std::array<Command, 188> kCommands = {{
    {"MainMenu", ""},
    {"FileMenu", "MainMenu", "ﾌｧｲﾙ(&F)", "", 100100},
    {"FileNew", "FileMenu", "新規作成(&N)", "Ctrl+N", 100101},
    {"FileOpen", "FileMenu", "開く(&O)...", "Ctrl+O", 100102},
    {"FileCloseOpen", "FileMenu", "閉じて開く(&L)...", "", 100103},
    {"FileSave", "FileMenu", "上書き保存(&S)", "Ctrl+S", 100104},
    {"FileSaveAs", "FileMenu", "名前を付けて保存(&A)...", "", 100105},
    {"FileInsert", "FileMenu", "ﾃｷｽﾄの挿入(&I)...", "", 100106},
    {"FileRead", "FileMenu", "ﾌﾟﾛｸﾞﾗﾑの読込み(&D)...", "", 100107},
    {"FileNCReport", "FileMenu", "ＮＣレポート(&J)...", "", 100108},
    {"FilePrint", "FileMenu", "印刷(&P)...", "Ctrl+P", 100109},
    {"BOpen", "FileMenu", "描画ﾃﾞｰﾀを開く(&F)...", "", 100110},
    {"BFileSave", "FileMenu", "描画ﾃﾞｰﾀの保存(&B)...", "", 100111},
    {"BFileReDraw", "FileMenu", "描画ﾃﾞｰﾀ再読込(&R)", "", 100112},
    {"FileSend", "FileMenu", "送信(&T)...", "", 100113},
    {"FileReceive", "FileMenu", "受信(&E)...", "", 100114},
    {"Hist1", "FileMenu", "&1"},
    {"Hist2", "FileMenu", "&2"},
    {"Hist3", "FileMenu", "&3"},
    {"Hist4", "FileMenu", "&4"},
    {"Hist5", "FileMenu", "&5"},
    {"Hist6", "FileMenu", "&6"},
    {"Hist7", "FileMenu", "&7"},
    {"Hist8", "FileMenu", "&8"},
    {"Hist9", "FileMenu", "&9"},
    {"FileExit", "FileMenu", "終了(&X)", "Alt+X", 100115},
    {"EditMenu", "MainMenu", "編集(&E)", "", 100200},
    {"EditUndo", "EditMenu", "元に戻す(&U)", "Ctrl+Z", 100201},
    {"EditRedo", "EditMenu", "やり直し(&R)", "Shift+Alt+BkSp", 100202},
    {"EditCut", "EditMenu", "切り抜き(&T)", "Ctrl+X", 100203},
    {"EditCopy", "EditMenu", "コピー(&C)", "Ctrl+C", 100204},
    {"EditAddCut", "EditMenu", "追加切り抜き(&W)", "Shift+F7", 100205},
    {"EditAddCopy", "EditMenu", "追加コピー(&A)", "Shift+F8", 100206},
    {"EditPaste", "EditMenu", "貼付け(&P)", "Ctrl+V", 100207},
    {"EditDelete", "EditMenu", "削除(&L)", "Ctrl+Del", 100208},
    {"EditDeleteRow", "EditMenu", "行削除(&Y)", "Ctrl+Y", 100209},
    {"EditSelectAll", "EditMenu", "すべてを選択(&S)", "Ctrl+A", 100210},
    {"EditFormatCheck", "EditMenu", "ﾌｫｰﾏｯﾄﾁｪｯｸ(&F)", "", 100211},
    {"FCheck", "EditFormatCheck", "ｶｰｿﾙ行のみ(&C)", "", 100212},
    {"FCheckAll", "EditFormatCheck", "すべて(&A)", "", 100213},
    {"FindMenu", "MainMenu", "検索(&S)", "", 100300},
    {"Find", "FindMenu", "検索(&F)...", "Ctrl+F", 100301},
    {"BackSearch", "FindMenu", "上再検索(&P)", "Ctrl+B", 100302},
    {"ForeSearch", "FindMenu", "下再検索(&N)", "Ctrl+L", 100303},
    {"Replace", "FindMenu", "置換(&R)...", "Ctrl+R", 100304},
    {"ToolSearch", "FindMenu", "リスト検索(&L)...", "", 100305},
    {"JumpValue", "FindMenu", "指定行(&J)...", "Ctrl+J", 100306},
    {"TopSearch", "FindMenu", "ﾌﾟﾛｸﾞﾗﾑの先頭(&T)", "Ctrl+Home", 100307},
    {"BottomSearch", "FindMenu", "ﾌﾟﾛｸﾞﾗﾑの最後(&B)", "Ctrl+End", 100308},
    {"ProgramMenu", "MainMenu", "ﾌﾟﾛｸﾞﾗﾑ(&P)", "", 100400},
    {"ProgramList", "ProgramMenu", "ﾌﾟﾛｸﾞﾗﾑ一覧(&L)...", "Ctrl+M", 100401},
    {"BeforePro", "ProgramMenu", "１つ前のﾌﾟﾛｸﾞﾗﾑ(&P)", "", 100402},
    {"NextPro", "ProgramMenu", "１つ次のﾌﾟﾛｸﾞﾗﾑ(&N)", "", 100403},
    {"StpSave", "ProgramMenu", "ｽﾄﾚｰﾄﾊﾟｽの保存(&S)", "", 100404},
    {"DncSave", "ProgramMenu", "DNCﾊﾟｽの保存(&D)", "", 100405},
    {"Molven", "ProgramMenu", "ﾓﾙﾍﾞﾝ起動(&X)", "", 100406},
    {"MDI", "ProgramMenu", "ＭＤＩ 転送(&I)"},
    {"ExecuteMenu", "MainMenu", "実行(&R)", "", 100500},
    {"DrawStart", "ExecuteMenu", "実行(&R)", "F5", 100501, kDisabledAtStart},
    {"DrawReStart", "ExecuteMenu", "最初から実行(&G)", "Shift+F5", 100502},
    {"DrawRewind", "ExecuteMenu", "頭出し(&P)", "F9", 100503},
    {"DrawReWind2", "ExecuteMenu", "再頭出し(&K)", "Shift+F9", 100504},
    {"DrawStep", "ExecuteMenu", "ｽﾃｯﾌﾟ実行(&S)", "F8", 100505},
    {"DrawTrace", "ExecuteMenu", "ﾄﾚｰｽ実行(&T)", "F7", 100506},
    {"DrawToCursor", "ExecuteMenu", "ｶｰｿﾙ位置まで実行(&C)", "F4", 100507},
    {"DrawTopToCursor", "ExecuteMenu", "最初からｶｰｿﾙ位置まで実行(&H)", "Shift+F4", 100508},
    {"DrawStop", "ExecuteMenu", "停止(&E)", "F1", 100509},
    {"DrawMonitor", "ExecuteMenu", "監視式(&W)...", "", 100510},
    {"DrawBreakPoint", "ExecuteMenu", "ﾌﾞﾚｰｸﾎﾟｲﾝﾄの追加(&B)", "", 100511, kDisabledAtStart | kAlwaysDisabled},
    {"DrawMenu", "MainMenu", "描画(&V)", "", 100600},
    {"ByougaSpeed", "DrawMenu", "描画速度(&F)", "", 100601},
    {"SpeedHigh", "ByougaSpeed", "高速", "", 100602, kRadio | kCheckedAtStart},
    {"SpeedMid", "ByougaSpeed", "中速", "", 100603, kRadio},
    {"SpeedLow", "ByougaSpeed", "低速", "", 100604, kRadio},
    {"ByougaView", "DrawMenu", "座標視点(&V)", "", 100605},
    {"ViewXY", "ByougaView", "ＸＹ(&X)", "", 100606, kRadio | kCheckedAtStart},
    {"ViewYZ", "ByougaView", "ＹＺ(&Y)", "", 100607, kRadio},
    {"ViewXZ", "ByougaView", "ＸＺ(&Z)", "", 100608, kRadio},
    {"ViewXYZ", "ByougaView", "ＸＹＺ(&D)", "", 100609, kRadio},
    {"ViewLN", "ByougaView", "旋盤(&L)", "", 100610, kRadio},
    {"ByougaLineColor", "DrawMenu", "線色(&I)", "", 100611},
    {"LineColor1", "ByougaLineColor", "切削(1)", "", 100612, kRadio | kCheckedAtStart},
    {"LineColor2", "ByougaLineColor", "切削(2)", "", 100613, kRadio},
    {"LineColor3", "ByougaLineColor", "切削(3)", "", 100614, kRadio},
    {"LineColor4", "ByougaLineColor", "切削(4)", "", 100615, kRadio},
    {"LineColor5", "ByougaLineColor", "切削(5)", "", 100616, kRadio},
    {"LineColor6", "ByougaLineColor", "切削(6)", "", 100617, kRadio},
    {"ByougaClear", "DrawMenu", "消去(&C)", "F2", 100618},
    {"ByougaMove", "DrawMenu", "移動(&M)", "Ctrl+F3", 100619},
    {"ByougaZoomBox", "DrawMenu", "拡大枠(&B)", "F3", 100620},
    {"ByougaZoomUp", "DrawMenu", "拡大(&U)", "Shift+F3", 100621},
    {"ByougaZoomDown", "DrawMenu", "縮小(&D)", "F6", 100622},
    {"ByougaRotate", "DrawMenu", "回転(&R)", "", 100623},
    {"ByougaRotateReset", "DrawMenu", "回転ﾘｾｯﾄ(&S)", "", 100624},
    {"ByougaAutoScale", "DrawMenu", "自動枠(&A)", "F12", 100625},
    {"ByougaTimeReset", "DrawMenu", "加工時間ﾘｾｯﾄ(&T)", "", 100626},
    {"ByougaLengthReset", "DrawMenu", "加工距離ﾘｾｯﾄ(&L)", "", 100627},
    {"ByougaOffset", "DrawMenu", "ｵﾌｾｯﾄ(&O)...", "F10", 100628},
    {"ByougaHensuu", "DrawMenu", "変数(&H)...", "F11", 100629},
    {"ByougaPoint", "DrawMenu", "座標値(&P)...", "", 100630},
    {"ByougaShow", "DrawMenu", "画面切替(&B)", "", 100631},
    {"DrawTuned", "DrawMenu", "描画最適化(&Z)", "", 100632, kCheckable},
    {"SwitchMenu", "MainMenu", "ｽｲｯﾁ(&T)", "", 100700},
    {"Op_Stop", "SwitchMenu", "ｵﾌﾟｼｮﾅﾙｽﾄｯﾌﾟ(&T)", "", 100701, kCheckable},
    {"Op_Skip", "SwitchMenu", "ｵﾌﾟｼｮﾅﾙｽｷｯﾌﾟ(&K)", "", 100702, kCheckable},
    {"St_Path", "SwitchMenu", "ｽﾄﾚｰﾄﾊﾟｽ作成(&S)", "", 100703, kCheckable},
    {"DNC_Path", "SwitchMenu", "DNCﾊﾟｽ作成(&D)", "", 100704, kCheckable},
    {"ResultMode", "SwitchMenu", "高速描画ﾓｰﾄﾞ(&R)", "", 100705, kCheckable},
    {"LineNo", "SwitchMenu", "行番号(&N)", "", 100706, kCheckable},
    {"OptionMenu", "MainMenu", "ｵﾌﾟｼｮﾝ(&O)", "", 100800},
    {"OptionSet", "OptionMenu", "ｵﾌﾟｼｮﾝ設定(&O)...", "", 100801},
    {"OptionRead", "OptionMenu", "ｵﾌﾟｼｮﾝ読込み(&R)...", "", 100802},
    {"OptionWrite", "OptionMenu", "ｵﾌﾟｼｮﾝ書出し(&W)...", "", 100803},
    {"Mejer", "OptionMenu", "物差し(&M)", "", 100804, kCheckable},
    {"MejerProp", "OptionMenu", "物差しのﾌﾟﾛﾊﾟﾃｨ(&P)...", "", 100805},
    {"ScriptMenu", "MainMenu", "ｽｸﾘﾌﾟﾄ(&X)", "", 100900},
    {"Script", "ScriptMenu", "ｽｸﾘﾌﾟﾄ実行(&X)...", "", 100901},
    {"Group1", "ScriptMenu", "", "", 100902},
    {"Scr1", "Group1"},
    {"Scr2", "Group1"},
    {"Scr3", "Group1"},
    {"Scr4", "Group1"},
    {"Scr5", "Group1"},
    {"Scr6", "Group1"},
    {"Scr7", "Group1"},
    {"Scr8", "Group1"},
    {"Scr9", "Group1"},
    {"Scr10", "Group1"},
    {"Group2", "ScriptMenu", "", "", 100903},
    {"Scr11", "Group2"},
    {"Scr12", "Group2"},
    {"Scr13", "Group2"},
    {"Scr14", "Group2"},
    {"Scr15", "Group2"},
    {"Scr16", "Group2"},
    {"Scr17", "Group2"},
    {"Scr18", "Group2"},
    {"Scr19", "Group2"},
    {"Scr20", "Group2"},
    {"Group3", "ScriptMenu", "", "", 100904},
    {"Scr21", "Group3"},
    {"Scr22", "Group3"},
    {"Scr23", "Group3"},
    {"Scr24", "Group3"},
    {"Scr25", "Group3"},
    {"Scr26", "Group3"},
    {"Scr27", "Group3"},
    {"Scr28", "Group3"},
    {"Scr29", "Group3"},
    {"Scr30", "Group3"},
    {"HelpMenu", "MainMenu", "ﾍﾙﾌﾟ(&H)", "", 101000},
    {"Help", "HelpMenu", "ﾍﾙﾌﾟ(&H)...", "Shift+F1", 101001},
    {"Version", "HelpMenu", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "", 101003},
    {"PopupMenu", ""},
    {"PopEditorCut", "PopupMenu", "切り抜き", "", 101100, kNoFlags, "EditCut"},
    {"PopEditorPaste", "PopupMenu", "貼付け", "", 101101, kNoFlags, "EditPaste"},
    {"PopEditorCopy", "PopupMenu", "コピー", "", 101102, kNoFlags, "EditCopy"},
    {"PopEditorSelectAll", "PopupMenu", "すべて選択", "", 101103, kNoFlags, "EditSelectAll"},
    {"PopEditorAddCut", "PopupMenu", "追加切り抜き", "", 101104, kNoFlags, "EditAddCut"},
    {"PopEditorAddCopy", "PopupMenu", "追加コピー", "", 101105, kNoFlags, "EditAddCopy"},
    {"PopEditorDelete", "PopupMenu", "削除", "", 101106, kNoFlags, "EditDelete"},
    {"", "PopupMenu", "", "", 0, kSeparator},
    {"PopFrontSeach", "PopupMenu", "前のﾌﾟﾛｸﾞﾗﾑ", "", 101107, kNoFlags, "BeforePro"},
    {"PopNextSearch", "PopupMenu", "次のﾌﾟﾛｸﾞﾗﾑ", "", 101108, kNoFlags, "NextPro"},
    {"", "PopupMenu", "", "", 0, kSeparator},
    {"PopListSearch", "PopupMenu", "リスト検索", "", 101109, kNoFlags, "ToolSearch"},
    {"", "PopupMenu", "", "", 0, kSeparator},
    {"PopEditorFileInsert", "PopupMenu", "ﾃｷｽﾄの挿入", "", 101110, kNoFlags, "FileInsert"},
    {"PopFCheckMenu", "PopupMenu", "ﾌｫｰﾏｯﾄﾁｪｯｸ", "", 101111},
    {"PopFCheck", "PopFCheckMenu", "ｶｰｿﾙ行のみ", "", 101112, kNoFlags, "FCheck"},
    {"PopFCheckAll", "PopFCheckMenu", "すべて", "", 101113, kNoFlags, "FCheckAll"},
    {"PopStpBar", "PopupMenu", "", "", 0, kSeparator},
    {"PopStpSave", "PopupMenu", "ｽﾄﾚｰﾄﾊﾟｽの保存", "", 101114, kNoFlags, "StpSave"},
    {"PopDncSave", "PopupMenu", "DNCﾊﾟｽの保存", "", 101115, kNoFlags, "DncSave"},
    {"BPopupMenu", ""},
    {"PopOp_Stop", "BPopupMenu", "ｵﾌﾟｼｮﾅﾙｽﾄｯﾌﾟ", "", 101200, kCheckable, "Op_Stop"},
    {"PopOp_Skip", "BPopupMenu", "ｵﾌﾟｼｮﾅﾙｽｷｯﾌﾟ", "", 101201, kCheckable, "Op_Skip"},
    {"PopSt_Path", "BPopupMenu", "ｽﾄﾚｰﾄﾊﾟｽ", "", 101202, kCheckable, "St_Path"},
    {"PopDNC_Path", "BPopupMenu", "DNCﾊﾟｽ作成", "", 101203, kCheckable, "DNC_Path"},
    {"PopResultMode", "BPopupMenu", "高速描画ﾓｰﾄﾞ", "", 101204, kCheckable, "ResultMode"},
    {"PopClear", "BPopupMenu", "消去", "", 101205, kNoFlags, "ByougaClear"},
    {"PopMove", "BPopupMenu", "移動", "", 101206, kNoFlags, "ByougaMove"},
    {"PopZoomBox", "BPopupMenu", "拡大枠", "", 101207, kNoFlags, "ByougaZoomBox"},
    {"PopZoomUp", "BPopupMenu", "拡大", "", 101208, kNoFlags, "ByougaZoomUp"},
    {"PopZoomDown", "BPopupMenu", "縮小", "", 101209, kNoFlags, "ByougaZoomDown"},
    {"PopRotete", "BPopupMenu", "回転", "", 101210, kNoFlags, "ByougaRotate"},
    {"PopRotateReset", "BPopupMenu", "回転ﾘｾｯﾄ", "", 101211, kNoFlags, "ByougaRotateReset"},
    {"PopAutoScale", "BPopupMenu", "自動枠", "", 101212, kNoFlags, "ByougaAutoScale"},
}};

// Caption-file numbers of the dialogs, all below 100100 where the command numbers begin, so the
// two lookups in ParseCaptionFile never claim the same number. No entry holds 100011, so a caption
// line with that number changes nothing.
constexpr std::array kDialogCaptions = {
    DialogCaption{100001, "TAboutBox"},
    DialogCaption{100002, "TFindDlg"},
    DialogCaption{100003, "THensuuDlg"},
    DialogCaption{100004, "THensuuPropDlg"},
    DialogCaption{100005, "TMejerPropDlg"},
    DialogCaption{100006, "TOffsetDlg"},
    DialogCaption{100007, "TOnoDlg"},
    DialogCaption{100008, "TOnoInputDlg"},
    DialogCaption{100009, "TPPos"},
    DialogCaption{100010, "TProgressDlg"},
    DialogCaption{100012, "TReCheckDlg"},
    DialogCaption{100013, "TReplaceDlg"},
    DialogCaption{100014, "TReplaceCheckDlg"},
    DialogCaption{100015, "TReportDlg"},
    DialogCaption{100016, "TScriptDlg"},
    DialogCaption{100017, "TScriptMesDlg"},
    DialogCaption{100018, "TSpeedUpDlg"},
    DialogCaption{100019, "TToolPropDlg"},
    DialogCaption{100020, "TToolSearchDlg"},
    DialogCaption{100021, "TValInputDlg"},
    DialogCaption{100022, "TWatchDlg"},
    DialogCaption{100023, "TWatchPropDlg"},
};

// TreeRoot indexes this array by the numeric value of MenuTree, so the order here decides which
// root each value selects. Each of the three names is in kCommands, which lets TreeRoot
// dereference the lookup without a check.
constexpr std::array<std::string_view, 3> kTreeRoots = {"MainMenu", "PopupMenu", "BPopupMenu"};

// Walks depth first: an item with children is replaced by its leaves, and an item without children
// is a leaf. For EditMenu this gives EditUndo through EditSelectAll, then FCheck and FCheckAll,
// and not EditFormatCheck. Group1..Group3 are not leaves because the Scr entries hang under them.
// Separators are dropped by their flag rather than by an empty name; PopStpBar has a name but
// carries kSeparator.
void CollectLeaves(const Command& menu, std::vector<const Command*>& leaves) {
  for (const Command* item : ChildrenOf(menu)) {
    if (item->Has(kSeparator)) continue;
    if (ChildrenOf(*item).empty()) {
      leaves.push_back(item);
    } else {
      CollectLeaves(*item, leaves);
    }
  }
}

}  // namespace

// The span covers a namespace-scope constexpr array with static storage, so pointers taken from it
// stay valid for the whole run.
std::span<const Command> AllCommands() { return kCommands; }

// The value of tree must be 0, 1 or 2, the range of kTreeRoots.
const Command& TreeRoot(MenuTree tree) { return *FindCommand(kTreeRoots[static_cast<std::size_t>(tree)]); }

// Searches the whole table in order and returns the first match, ignoring ASCII case: "filesave"
// and "FILESAVE" both find FileSave. An empty name is refused up front; separators have empty
// names, so without this check "" would find the first separator.
const Command* FindCommand(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const Command& command : kCommands) {
    if (EqualsIgnoringAsciiCase(command.name, name)) return &command;
  }
  return nullptr;
}

// Separators carry 0 as their number, so 0 is refused instead of matching the first entry that
// holds it; a caption line numbered 0 changes nothing. Any other number is compared exactly, and
// the first entry that holds it wins.
const Command* FindCommandByCaptionNumber(int number) {
  if (number == 0) return nullptr;
  for (const Command& command : kCommands) {
    if (command.captionNumber == number) return &command;
  }
  return nullptr;
}

// The parent is compared case-sensitively, unlike FindCommand, so the parent strings in the table
// must spell their menu's name exactly. An empty name has no children; without this check a
// separator would appear to have the three roots as children, since the roots' parent is "". Each
// call scans all 188 entries, so CollectLeaves pays one full scan for each sub-menu it visits.
std::vector<const Command*> ChildrenOf(const Command& menu) {
  std::vector<const Command*> children;
  if (menu.name.empty()) return children;
  for (const Command& command : kCommands) {
    if (command.parent == menu.name) children.push_back(&command);
  }
  return children;
}

// Example: FindMenu gives Find, BackSearch, ForeSearch, Replace, ToolSearch, JumpValue, TopSearch
// and BottomSearch. A command without children gives an empty list.
std::vector<const Command*> LeavesInMenuOrder(const Command& menu) {
  std::vector<const Command*> leaves;
  CollectLeaves(menu, leaves);
  return leaves;
}

// The converted captions are built on the first call; C++ makes that one-time initialization of a
// function-local static safe across threads. The index is the distance from the start of
// kCommands, so the argument must refer to an entry of the table itself, not to a copy. Entries
// whose UTF-8 caption is empty get an empty string.
const std::string& CaptionSjis(const Command& command) {
  static const auto captions = [] {
    std::array<std::string, kCommands.size()> out;
    for (std::size_t i = 0; i < kCommands.size(); ++i) out[i] = cp932::FromUtf8(kCommands[i].captionUtf8);
    return out;
  }();
  return captions[static_cast<std::size_t>(&command - kCommands.data())];
}

// Like AllCommands, this is a span over a static table whose entries live for the whole run.
std::span<const DialogCaption> DialogCaptions() { return kDialogCaptions; }

// Returns the first entry with an equal number, or null. No entry holds 0, so 0 returns null
// without a separate check.
const DialogCaption* FindDialogCaption(int number) {
  for (const DialogCaption& caption : kDialogCaptions) {
    if (caption.number == number) return &caption;
  }
  return nullptr;
}

}  // namespace osmet
