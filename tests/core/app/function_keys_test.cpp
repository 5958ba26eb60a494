/*
 * Tests the function key bar. BuildFunctionKeyMap takes a ShortcutMap and fills twelve slots in
 * each of the Plain, Shift and Ctrl sets with the command names bound to the function keys.
 * FunctionKeySetFor picks the set from the modifier state, and the tag helpers pack a set and a
 * key into one button tag and unpack them again. FunctionButtonCaption cuts a menu caption down to
 * button text, and StripHotKeyMarkers removes "&" markers. Both step through CP932 by character.
 */
#include "app/function_keys.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/key_file.h"
#include "base/cp932.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// One expected slot: a set, a key from 1 to 12, the bound command name, and the button caption in
// UTF-8.
struct SlotCase {
  FunctionKeySet set;
  int key;
  const char* name;     // nullptr: the slot is empty
  const char* caption;  // the button text (UTF-8)
};

// The function bar of the default key layout.
const SlotCase kDefaultBar[] = {
    {FunctionKeySet::Plain, 1, "DrawStop", "停止"},
    {FunctionKeySet::Plain, 2, "ByougaClear", "消去"},
    {FunctionKeySet::Plain, 3, "ByougaZoomBox", "拡大枠"},
    {FunctionKeySet::Plain, 4, "DrawToCursor", "ｶｰｿﾙ位置まで実行"},
    {FunctionKeySet::Plain, 5, "DrawStart", "実行"},
    {FunctionKeySet::Plain, 6, "ByougaZoomDown", "縮小"},
    {FunctionKeySet::Plain, 7, "DrawTrace", "ﾄﾚｰｽ実行"},
    {FunctionKeySet::Plain, 8, "DrawStep", "ｽﾃｯﾌﾟ実行"},
    {FunctionKeySet::Plain, 9, "DrawRewind", "頭出し"},
    {FunctionKeySet::Plain, 10, "ByougaOffset", "ｵﾌｾｯﾄ"},
    {FunctionKeySet::Plain, 11, "ByougaHensuu", "変数"},
    {FunctionKeySet::Plain, 12, "ByougaAutoScale", "自動枠"},
    {FunctionKeySet::Shift, 1, "Help", "ﾍﾙﾌﾟ"},
    {FunctionKeySet::Shift, 2, nullptr, ""},
    {FunctionKeySet::Shift, 3, "ByougaZoomUp", "拡大"},
    {FunctionKeySet::Shift, 4, "DrawTopToCursor", "最初からｶｰｿﾙ位置まで実行"},
    {FunctionKeySet::Shift, 5, "DrawReStart", "最初から実行"},
    {FunctionKeySet::Shift, 6, nullptr, ""},
    {FunctionKeySet::Shift, 7, "EditAddCut", "追加切り抜き"},
    {FunctionKeySet::Shift, 8, "EditAddCopy", "追加コピー"},
    {FunctionKeySet::Shift, 9, "DrawReWind2", "再頭出し"},
    {FunctionKeySet::Shift, 10, nullptr, ""},
    {FunctionKeySet::Shift, 11, nullptr, ""},
    {FunctionKeySet::Shift, 12, nullptr, ""},
    {FunctionKeySet::Ctrl, 1, nullptr, ""},
    {FunctionKeySet::Ctrl, 2, nullptr, ""},
    {FunctionKeySet::Ctrl, 3, "ByougaMove", "移動"},
    {FunctionKeySet::Ctrl, 4, nullptr, ""},
    {FunctionKeySet::Ctrl, 5, nullptr, ""},
    {FunctionKeySet::Ctrl, 6, nullptr, ""},
    {FunctionKeySet::Ctrl, 7, nullptr, ""},
    {FunctionKeySet::Ctrl, 8, nullptr, ""},
    {FunctionKeySet::Ctrl, 9, nullptr, ""},
    {FunctionKeySet::Ctrl, 10, nullptr, ""},
    {FunctionKeySet::Ctrl, 11, nullptr, ""},
    {FunctionKeySet::Ctrl, 12, nullptr, ""},
};

// An empty slot gives an empty caption. Otherwise the command is looked up by name, and its CP932
// caption is cut to button text. The name is expected to be a known command.
std::string ButtonText(const std::optional<std::string>& slot) {
  return slot ? FunctionButtonCaption(CaptionSjis(*FindCommand(*slot))) : std::string();
}

TEST(FunctionKeys, DefaultLayoutGivesTheDefaultBar) {
  // A default-constructed ShortcutMap holds the default key layout.
  const FunctionKeyMap map = BuildFunctionKeyMap(ShortcutMap());
  for (const SlotCase& c : kDefaultBar) {
    // The tag names both the set and the key, so a failure points at its slot.
    SCOPED_TRACE(FunctionButtonTag(c.set, c.key));
    const auto& slot = map.Slot(c.set, c.key);
    if (c.name == nullptr) {
      EXPECT_FALSE(slot.has_value());
    } else {
      ASSERT_TRUE(slot.has_value());
      EXPECT_EQ(*slot, c.name);
    }
    // Empty slots are checked too: their button text must be empty.
    EXPECT_EQ(ButtonText(slot), cp932::FromUtf8(c.caption));
  }
}

TEST(FunctionKeys, KeyFileMovesCommandsOntoTheBar) {
  test::TempDir dir;
  test::FakeUi ui;
  ShortcutMap shortcuts;
  // The file binds ProgramList to Ctrl+F5 and gives DrawStart an empty line. Plain F5 is then
  // empty, and Ctrl+F3 keeps its default.
  LoadKeys(shortcuts, dir.Write("OsmetWin.key", "ProgramList\r\nCtrl+F5\r\nDrawStart\r\n\r\n"), ui);
  const FunctionKeyMap map = BuildFunctionKeyMap(shortcuts);
  ASSERT_TRUE(map.Slot(FunctionKeySet::Ctrl, 5).has_value());
  EXPECT_EQ(*map.Slot(FunctionKeySet::Ctrl, 5), "ProgramList");
  EXPECT_EQ(ButtonText(map.Slot(FunctionKeySet::Ctrl, 5)), cp932::FromUtf8("ﾌﾟﾛｸﾞﾗﾑ一覧"));
  EXPECT_FALSE(map.Slot(FunctionKeySet::Plain, 5).has_value());
  EXPECT_EQ(*map.Slot(FunctionKeySet::Ctrl, 3), "ByougaMove");
  EXPECT_TRUE(ui.shown.empty());
}

// "A" and "B" both want plain F2, and "A" comes first in menu order. Bindings with Alt, or with
// Shift and Ctrl together, fill no slot, so F3 and F4 stay empty in every set.
TEST(FunctionKeys, FirstItemInMenuOrderWinsAndOtherModifiersAreIgnored) {
  const auto fn = [](int n, bool shift, bool ctrl, bool alt) {
    return Shortcut{keys::FunctionKey(n), shift, ctrl, alt};
  };
  // Items are written as name, shortcut and subitems. "Top" has no subitems and is a leaf, so it
  // can take Ctrl+F12.
  ShortcutMap shortcuts({
      {"First", {}, {{"A", fn(2, false, false, false), {}}, {"AltF3", fn(3, false, false, true), {}}}},
      {"Second", {}, {{"B", fn(2, false, false, false), {}}, {"Both", fn(4, true, true, false), {}}}},
      {"Top", fn(12, false, true, false), {}},
  });
  const FunctionKeyMap map = BuildFunctionKeyMap(shortcuts);
  EXPECT_EQ(*map.Slot(FunctionKeySet::Plain, 2), "A");
  EXPECT_EQ(*map.Slot(FunctionKeySet::Ctrl, 12), "Top");
  for (FunctionKeySet set : {FunctionKeySet::Plain, FunctionKeySet::Shift, FunctionKeySet::Ctrl}) {
    EXPECT_FALSE(map.Slot(set, 3).has_value());
    EXPECT_FALSE(map.Slot(set, 4).has_value());
  }
}

TEST(FunctionKeys, ModifierStateChoosesTheSet) {
  struct Case {
    bool shift, ctrl, alt;
    FunctionKeySet set;
  };
  // Only Shift alone or Ctrl alone picks its own set. Any Alt, or Shift with Ctrl, falls back to
  // Plain.
  const Case cases[] = {
      {false, false, false, FunctionKeySet::Plain}, {true, false, false, FunctionKeySet::Shift},
      {false, true, false, FunctionKeySet::Ctrl},   {true, true, false, FunctionKeySet::Plain},
      {false, false, true, FunctionKeySet::Plain},  {true, false, true, FunctionKeySet::Plain},
      {false, true, true, FunctionKeySet::Plain},
  };
  for (const Case& c : cases) EXPECT_EQ(FunctionKeySetFor(c.shift, c.ctrl, c.alt), c.set);
}

TEST(FunctionKeys, ButtonTagsCarrySetAndKey) {
  // A tag is the set times 100 plus the key, with Plain 0, Shift 1 and Ctrl 2. So Shift+F12 gives
  // 112, and 203 decodes to Ctrl, key 3.
  EXPECT_EQ(FunctionButtonTag(FunctionKeySet::Plain, 5), 5);
  EXPECT_EQ(FunctionButtonTag(FunctionKeySet::Shift, 12), 112);
  EXPECT_EQ(FunctionButtonTag(FunctionKeySet::Ctrl, 1), 201);
  EXPECT_EQ(FunctionKeySetOfTag(112), FunctionKeySet::Shift);
  EXPECT_EQ(FunctionKeyOfTag(112), 12);
  EXPECT_EQ(FunctionKeySetOfTag(203), FunctionKeySet::Ctrl);
  EXPECT_EQ(FunctionKeyOfTag(7), 7);
}

TEST(FunctionKeys, ButtonCaptionsAndHotKeyMarkers) {
  struct Case {
    const char* caption;
    const char* button;
    const char* stripped;
  };
  // The button text ends before the first half-width "(" and keeps "&" as it is, so "(x)" gives an
  // empty button. Stripping drops a single "&", turns "&&" into "&", and leaves a trailing "&".
  const Case cases[] = {
      {"ﾌﾟﾛｸﾞﾗﾑ一覧(&L)...", "ﾌﾟﾛｸﾞﾗﾑ一覧", "ﾌﾟﾛｸﾞﾗﾑ一覧(L)..."},
      {"切削(1)", "切削", "切削(1)"},
      {"高速", "高速", "高速"},
      {"&1", "&1", "1"},
      {"A&&B", "A&&B", "A&B"},
      {"end&", "end&", "end&"},
      {"(x)", "", "(x)"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(FunctionButtonCaption(cp932::FromUtf8(c.caption)), cp932::FromUtf8(c.button));
    EXPECT_EQ(StripHotKeyMarkers(cp932::FromUtf8(c.caption)), cp932::FromUtf8(c.stripped));
  }
}

TEST(FunctionKeys, CaptionCutStepsByCharacters) {
  // A lead byte takes the next byte with it, so a '&' or '(' right after a
  // lead byte is no marker; the full-width "（" is no cut point either.
  const std::string leadAmp = "\x81&";
  const std::string leadParen = "\x81(";
  // The first "&" is the trail byte of the lead byte; only the second is a marker, so only it is
  // removed before "A".
  EXPECT_EQ(StripHotKeyMarkers(leadAmp + "&A"), leadAmp + "A");
  EXPECT_EQ(FunctionButtonCaption(leadParen + "x(y)"), leadParen + "x");
  // Without a half-width "(" nothing is cut, so the whole caption stays.
  EXPECT_EQ(FunctionButtonCaption(cp932::FromUtf8("線色（赤）")), cp932::FromUtf8("線色（赤）"));
}

}  // namespace
}  // namespace osmet
