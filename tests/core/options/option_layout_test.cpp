// The parameter-file layout checked against the documented offsets and
// defaults, written independently of the field table.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/real.h"
#include "options/option_defaults.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// One documented non-zero value at its file offset. Every byte of a new
// file that no entry covers must be zero.
struct Expected {
  // Offset counts from the start of the parameter file, not from the options block.
  const char* name;
  std::size_t offset;
  std::variant<bool, char, std::int32_t, long double, std::string>
      value;  // string: UTF-8 text, stored with a length byte
};

using Bytes = std::vector<std::uint8_t>;

// Writes one expected value into the image at its offset: a bool as one byte of 0 or 1, a char as
// its byte, an int32 as four little-endian bytes, a long double as ten bytes via ext80::Encode.
void Poke(Bytes& image, const Expected& entry) {
  std::uint8_t* p = image.data() + entry.offset;
  if (const auto* b = std::get_if<bool>(&entry.value)) {
    *p = *b ? 1 : 0;
  } else if (const auto* c = std::get_if<char>(&entry.value)) {
    *p = static_cast<std::uint8_t>(*c);
  } else if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
    le::WriteI32(p, *i);
  } else if (const auto* r = std::get_if<long double>(&entry.value)) {
    ext80::Encode(*r, p);
  } else {
    // Text is converted to CP932 first, so the length byte counts CP932 bytes rather than UTF-8
    // bytes. For "- %p -" that is a length byte of 6 followed by six bytes.
    const std::string text = cp932::FromUtf8(std::get<std::string>(entry.value));
    *p = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), p + 1);
  }
}

// Nine status bars at a stride of 116 bytes, with fields at fixed offsets inside each bar. For
// example, bar 2's BarWidth lies at 2*116+4 = 236. Only bar 0 is visible and has a text; every bar
// has the same alignment, size and font.
std::vector<Expected> StatusBarDefaults() {
  std::vector<Expected> entries;
  for (std::size_t k = 0; k < 9; ++k) {
    const std::size_t base = k * 116;
    entries.push_back({"BarVisible", base + 0, k == 0});
    entries.push_back({"BarAlign", base + 1, char{1}});
    entries.push_back({"BarWidth", base + 4, std::int32_t{12}});
    entries.push_back({"BarHeight", base + 8, std::int32_t{18}});
    if (k == 0) entries.push_back({"BarText", base + 12, std::string("O0O1X0Y0Z0T0S0F0M0$0")});
    entries.push_back({"FontName", base + 73, std::string("ＭＳ ゴシック")});
    entries.push_back({"FontSize", base + 108, std::int32_t{9}});
  }
  return entries;
}

// Non-zero option defaults set by SetSettingsDefaults, given as file offsets.
const std::vector<Expected> kSettingsOptionDefaults = {
    {"OpenExt1", 1072, std::string("*.NCD;*.NC;*.DNC")},
    {"Ono_Adress", 2332, 'O'},
    {"G0_F", 2340, 5000.0L},
    {"StpZahyou", 2622, true},
    {"RKousa", 3460, 0.001L},
    {"G10Type", 3472, std::int32_t{2}},
    {"Opt_Ctl_H", 3478, true},
    {"Opt_ARBOR", 3479, true},
    {"Opt_Pen", 3480, true},
    {"Opt_Molven", 3481, true},
    {"DefaultLength", 3892, 50.0L},
    {"DrillAngle", 3908, 25.0L},
    {"MolvenMode", 4308, std::int32_t{5}},
    {"ZoomScale", 4316, 1.5L},
    {"FuncShow", 4328, true},
    {"FuncHeight", 4332, std::int32_t{20}},
    {"NormalCursor", 4384, std::int32_t{2}},
    {"ShiftCursor", 4388, std::int32_t{10}},
    {"StpG10", 4447, true},
    {"DncG10", 4448, true},
    {"G83RTR", 4452, 1.0L},
    {"G73RTR", 4468, 0.5L},
    {"PrnColumnSpace", 4500, std::int32_t{4}},
    {"PrnFontSize", 4540, std::int32_t{9}},
    {"PrnFooter", 4544, std::string("- %p -")},
    {"PrnFooterAlign", 4800, std::int32_t{2}},
    {"PrnHeader", 4804, std::string("%F %y/%m/%d")},
    {"PrnHeaderAlign", 5060, std::int32_t{3}},
    {"PrnText", 5088, true},
    {"PrnGraph", 5089, true},
    {"ATC_Type", 5092, std::int32_t{1}},
    {"RpmMax", 5096, std::int32_t{8000}},
    {"ShowMesh", 5172, true},
    {"ShowBox", 5173, true},
    {"ShowWorkPoint", 5174, true},
    {"ShowAxis", 5175, true},
    {"MeshToBox", 5176, true},
    {"MeshPitch1", 5180, 1.0L},
    {"MeshPitch2", 5196, 1.0L},
    {"MeshBox1", 5212, 100.0L},
    {"MeshBox2", 5228, 100.0L},
    {"WaitMid", 5244, std::int32_t{50}},
    {"WaitLow", 5248, std::int32_t{100}},
    {"NCDecimal", 5256, std::int32_t{3}},
};

// The seventeen drawing colours from 5104 on, in both default sets.
std::vector<Expected> ColourDefaults() {
  const std::int32_t colours[17] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
                                    0xC0C0C0, 0x000000, 0x808000, 0x808000, 0xFFFFFF, 0x0000FF,
                                    0x00FFFF, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x0000FF};
  std::vector<Expected> entries;
  // Four bytes per colour, so the seventeen colours span offsets 5104 through 5171.
  for (std::size_t i = 0; i < 17; ++i) entries.push_back({"Color", 5104 + 4 * i, colours[i]});
  return entries;
}

// Without SetSettingsDefaults only these and the colours are non-zero. The mesh pitches are 5 here
// against 1 in the settings defaults.
const std::vector<Expected> kMainProgramDefaults = {
    {"MeshPitch1", 5180, 5.0L}, {"MeshPitch2", 5196, 5.0L},          {"MeshBox1", 5212, 100.0L},
    {"MeshBox2", 5228, 100.0L}, {"WaitMid", 5244, std::int32_t{50}}, {"WaitLow", 5248, std::int32_t{100}},
};

// Starts from a 5284-byte image of zeros and pokes each table in order, so where two tables share
// an offset the later one wins.
Bytes ExpectedImage(const std::vector<std::vector<Expected>>& tables) {
  Bytes image(5284, 0);
  for (const auto& table : tables) {
    for (const Expected& entry : table) Poke(image, entry);
  }
  return image;
}

// Checks the size first, then stops at the first differing byte and reports its file offset.
void ExpectSameBytes(const Bytes& expected, const std::string& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(static_cast<std::uint8_t>(actual[i]), expected[i]) << "at file offset " << i;
  }
}

TEST(ParameterFileLayout, SettingsDefaultsLieAtTheirDocumentedOffsets) {
  test::TempDir dir;
  TOsmetOp op;
  op.SetSettingsDefaults();
  op.SaveParameterFile(dir.File("OsmetWin.Prm"));

  const std::string file = dir.Read("OsmetWin.Prm");
  EXPECT_EQ(file.size(), 5284u);
  ExpectSameBytes(ExpectedImage({StatusBarDefaults(), kSettingsOptionDefaults, ColourDefaults()}), file);
}

// The TOsmetOp is only constructed, never given settings defaults, so this checks the
// constructor's own defaults as written to the file.
TEST(ParameterFileLayout, MainProgramDefaultsAreZeroExceptColoursMeshAndWaits) {
  test::TempDir dir;
  const TOsmetOp op;
  op.SaveParameterFile(dir.File("OsmetWin.Prm"));
  ExpectSameBytes(ExpectedImage({kMainProgramDefaults, ColourDefaults()}), dir.Read("OsmetWin.Prm"));
}

TEST(ParameterFileLayout, ExtendedRealsAreTheTenByteX87Format) {
  OptionsBlock block;
  block.SetG0_F(5000.0L);
  // Block byte i is file offset i+1044, so G0_F at file offset 2340 starts at block index 1296.
  const auto bytes = block.Bytes().subspan(2340 - 1044, 10);
  const std::uint8_t expected[10] = {0, 0, 0, 0, 0, 0, 0x40, 0x9C, 0x0B, 0x40};
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected));
}

// Fields whose default is zero, so the defaults file does not show their
// place: each accessor must write within its documented bytes only.
TEST(ParameterFileLayout, AccessorsWriteOnlyTheirDocumentedBytes) {
  struct Case {
    const char* name;
    std::size_t fileOffset;
    std::size_t size;
    void (*set)(OptionsBlock&);
  };
  // For text fields the size is the length byte plus the characters set. For example, "C:\\" is
  // three characters, so BackUpDir covers four bytes. Grid cells are found as row*10+column:
  // MacroCallNo(2,3) is cell 23 at 2172+23*4 = 2264, and MacroCallOn(3,9) is cell 39 at 4404+39,
  // one byte per cell.
  const Case cases[] = {
      {"WinWidth", 1064, 4, [](OptionsBlock& b) { b.SetWinWidth(-1); }},
      {"BackUpDir", 1397, 4, [](OptionsBlock& b) { b.SetBackUpDir("C:\\"); }},
      {"ATC", 2356, 10, [](OptionsBlock& b) { b.SetATC(2.5L); }},
      {"LstName", 2624, 2, [](OptionsBlock& b) { b.SetLstName("A"); }},
      {"StpMode", 3452, 4, [](OptionsBlock& b) { b.SetStpMode(0x01020304); }},
      {"ARBOR3", 3644, 3, [](OptionsBlock& b) { b.SetARBOR3("AB"); }},
      {"G30_P2_X", 3954, 10, [](OptionsBlock& b) { b.SetG30_P2_X(-1.0L); }},
      {"G30_P4_Z", 4034, 10, [](OptionsBlock& b) { b.SetG30_P4_Z(7.0L); }},
      {"FuncFontName", 4336, 2, [](OptionsBlock& b) { b.SetFuncFontName("X"); }},
      {"ATAN_Op", 4396, 4, [](OptionsBlock& b) { b.SetATAN_Op(-1); }},
      {"MacroCallNo(2,3)", 2172 + (2 * 10 + 3) * 4, 4, [](OptionsBlock& b) { b.SetMacroCallNo(2, 3, -1); }},
      {"MacroCallOn(3,9)", 4404 + 39, 1, [](OptionsBlock& b) { b.SetMacroCallOn(3, 9, true); }},
      {"Color_RaverBand", 5168, 4, [](OptionsBlock& b) { b.SetColor_RaverBand(0x00ABCDEF); }},
      {"DNCPutType", 5276, 1, [](OptionsBlock& b) { b.SetDNCPutType(true); }},
      {"DrawOriginRpt", 5280, 4, [](OptionsBlock& b) { b.SetDrawOriginRpt(-1); }},
  };
  for (const Case& c : cases) {
    OptionsBlock block;
    c.set(block);
    const auto bytes = block.Bytes();
    bool changedInside = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const std::size_t fileOffset = i + 1044;
      // A fresh block is all zeros at these places, so any non-zero byte outside the range means
      // the setter wrote too far. Inside the range at least one byte must become non-zero, which
      // proves the setter wrote where it should.
      if (fileOffset >= c.fileOffset && fileOffset < c.fileOffset + c.size) {
        changedInside = changedInside || bytes[i] != 0;
      } else {
        ASSERT_EQ(bytes[i], 0) << c.name << " wrote file offset " << fileOffset;
      }
    }
    EXPECT_TRUE(changedInside) << c.name;
  }
}

// Field lookup is case-sensitive, as the lowercase name finds nothing. The MacroCallNo grid is 40
// four-byte cells, giving 160 bytes.
TEST(ParameterFileLayout, FieldTableListsEveryOptionOnce) {
  EXPECT_EQ(kOptionFields.size(), 157u);
  EXPECT_EQ(kOptionFields.front().Name, "LstLoad");
  EXPECT_EQ(kOptionFields.back().Name, "DrawOriginRpt");
  const FieldDescriptor* grid = FindField(kOptionFields, "MacroCallNo");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Offset + 1044, 2172u);
  EXPECT_EQ(grid->Size(), 160u);
  EXPECT_EQ(FindField(kOptionFields, "macrocallno"), nullptr);
  EXPECT_EQ(kStatusBarFields.size(), 8u);
}

TEST(OptionsBlockAccessors, TextsAreCutAtACharacterBoundaryAndKeepTheBytesBehindThem) {
  OptionsBlock block;
  // Filling with 0xAA makes every byte a setter leaves alone visible.
  std::fill(block.MutableBytes().begin(), block.MutableBytes().end(), 0xAA);
  block.SetOpenExt1("AB");
  EXPECT_EQ(block.OpenExt1(), "AB");
  // OpenExt1's length byte and its two characters cover 1072 to 1074. The rest of its 81 bytes,
  // through 1152, must keep 0xAA.
  for (std::size_t i = 1072 + 3; i < 1072 + 81; ++i) EXPECT_EQ(block.Bytes()[i - 1044], 0xAA) << i;

  const std::string kana = cp932::FromUtf8("ア");  // two bytes
  // 79 bytes plus a two-byte kana is 81, one over the capacity of 80. The whole kana is dropped
  // rather than keeping its first byte.
  block.SetOpenExt2(std::string(79, 'x') + kana);  // 81 bytes: the kana does not fit
  EXPECT_EQ(block.OpenExt2(), std::string(79, 'x'));
  block.SetOpenExt2(std::string(78, 'x') + kana);  // exactly 80
  EXPECT_EQ(block.OpenExt2(), std::string(78, 'x') + kana);
}

// A length byte above the capacity is read as the capacity, so the text never runs into the next
// field.
TEST(OptionsBlockAccessors, DamagedLengthByteReadsAsTheCapacity) {
  OptionsBlock block;
  block.MutableBytes()[1072 - 1044] = 200;
  EXPECT_EQ(block.OpenExt1().size(), 80u);
}

// The grid has rows 0 to 3 and columns 0 to 9. Row 4, column 10 or a negative index each throw
// IndexError, both when reading and when setting.
TEST(OptionsBlockAccessors, GridIndexOutsideTheGridIsRefused) {
  OptionsBlock block;
  EXPECT_THROW(block.MacroCallNo(4, 0), IndexError);
  EXPECT_THROW(block.SetMacroCallOn(0, 10, true), IndexError);
  EXPECT_THROW(block.MacroCallNo(-1, 0), IndexError);
}

}  // namespace
}  // namespace osmet
