// Loading and saving the parameter file and its companion files.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "base/errors.h"
#include "base/kstrings.h"
#include "options/editor_appearance_file.h"
#include "options/option_text.h"
#include "options/osmet_op.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Length of a whole parameter file. A saved file has exactly this many bytes, and the Image of a
// loaded op is this long, as the longer-file test shows by comparing it with the first 5284 bytes
// on disk.
constexpr std::size_t kFileSize = 5284;
// Shortest file LoadOptions accepts. Any size from 0 to 1043 bytes makes it throw IoError.
constexpr std::size_t kBlock1Size = 1044;

// The same seed always gives the same bytes, so a failing seed can be rerun. Every byte value
// 0..255 can appear, including NUL, CR and LF.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

// Copies bytes [from, to) of a record into a std::string, so records can be joined and compared
// with file contents.
std::string Slice(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to) {
  return std::string(reinterpret_cast<const char*>(bytes.data()) + from, to - from);
}

// Joins every status-bar record (kSize bytes each) and then the options block, in the order the
// parameter file holds them. Comparing two Images therefore compares everything the file stores,
// and the short-block test relies on this order byte for byte.
std::string Image(const TOsmetOp& op) {
  std::string image;
  for (const StatusBarConf& record : op.StatusBars()) image += Slice(record.Bytes(), 0, record.kSize);
  return image + Slice(op.Options().Bytes(), 0, OptionsBlock::kSize);
}

// Builds a TKStrings in the order given. It is used both to seed the fixture lists and as the
// expected value in Equals checks.
TKStrings Lines(std::initializer_list<const char*> lines) {
  TKStrings list;
  for (const char* line : lines) list.Add(line);
  return list;
}

// Everything LoadOptions may change, as one fixture.
struct Loaded {
  TOsmetOp op;
  EditorAppearance editor;
  // Each list starts with one marker line, so a test can tell whether loading replaced it, kept it
  // or emptied it.
  TKStrings scripts = Lines({"script"});
  TKStrings atc = Lines({"atc"});
  TKStrings ctl = Lines({"ctl"});

  // Load and Save always pass the same five objects, so every test goes through the companion
  // files as well as the parameter file.
  void Load(const std::string& path) { op.LoadOptions(path, editor, scripts, atc, ctl); }
  void Save(const std::string& path) const { op.SaveOptions(path, editor, scripts, atc, ctl); }
};

// Random bytes include values no setter would produce. Any normalising on load, on reading options
// as text, or on save would change the output for at least one of the three seeds.
TEST(ParameterFile, AnyFileKeepsEveryByteThroughLoadAndSave) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    test::TempDir in;
    test::TempDir out;
    const std::string bytes = RandomBytes(kFileSize, seed);
    in.Write("OsmetWin.Prm", bytes);

    Loaded loaded;
    loaded.Load(in.File("OsmetWin.Prm"));
    // Reading every option as text must not disturb anything.
    for (const std::string& name : OptionNames()) (void)OptionValueText(loaded.op, name);
    loaded.Save(out.File("OsmetWin.Prm"));
    // The seed is streamed so the failing case can be rerun alone.
    EXPECT_EQ(out.Read("OsmetWin.Prm"), bytes) << "seed " << seed;
  }
}

TEST(ParameterFile, FileShorterThanBlock1IsRefusedAndNothingIsReplaced) {
  // Sizes 0, 1 and 1043 (one byte short of block 1) must all be refused.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kBlock1Size - 1}) {
    test::TempDir dir;
    dir.Write("OsmetWin.Prm", RandomBytes(size, 7));
    // The companion files differ from the fixture's markers. If loading went on after the refusal,
    // ctl or editor would change and the checks below would fail.
    dir.Write("OsmetWin.CTL", "new ctl\r\n");
    dir.Write("OsmetWin.edi", EditorAppearanceText(EditorAppearance{.Color = colours::kRed}));

    Loaded loaded;
    // Defaults first, so "before" is a known state rather than whatever a fresh op holds.
    loaded.op.SetSettingsDefaults();
    const std::string before = Image(loaded.op);
    // The tolerance is derived state outside the Image, so it is checked separately.
    const Real toleranceBefore = loaded.op.DecimalTolerance();
    EXPECT_THROW(loaded.Load(dir.File("OsmetWin.Prm")), IoError) << size;
    EXPECT_EQ(Image(loaded.op), before);
    EXPECT_EQ(loaded.op.DecimalTolerance(), toleranceBefore);
    EXPECT_TRUE(loaded.ctl.Equals(Lines({"ctl"})));
    EXPECT_EQ(loaded.editor, EditorAppearance{});
  }
}

// The file holds 1044 + 4000 = 5044 bytes. Those fill the Image from the start, and the remaining
// 5284 - 5044 = 240 bytes must still hold their defaults.
TEST(ParameterFile, ShortBlock2LeavesTheOptionsPastItsEndAsTheyWere) {
  test::TempDir dir;
  const std::string bytes = RandomBytes(kBlock1Size + 4000, 11);
  dir.Write("OsmetWin.Prm", bytes);
  TOsmetOp op;
  op.SetSettingsDefaults();
  const std::string before = Image(op);

  // A short block 2 is not a failure: the load still returns true.
  ASSERT_TRUE(op.LoadParameterFile(dir.File("OsmetWin.Prm")));
  const std::string after = Image(op);
  EXPECT_EQ(after.substr(0, bytes.size()), bytes);
  EXPECT_EQ(after.substr(bytes.size()), before.substr(bytes.size()));
  EXPECT_EQ(after.size() - bytes.size(), 240u);
}

// The file has 5384 bytes; only the first 5284 reach the op, and the trailing 100 are ignored.
TEST(ParameterFile, LongerFileIsReadOnlyToItsDocumentedSize) {
  test::TempDir dir;
  const std::string bytes = RandomBytes(kFileSize + 100, 13);
  dir.Write("OsmetWin.Prm", bytes);
  TOsmetOp op;
  ASSERT_TRUE(op.LoadParameterFile(dir.File("OsmetWin.Prm")));
  EXPECT_EQ(Image(op), bytes.substr(0, kFileSize));
}

// A missing file gives a false return, not an exception as a too-short file does through
// LoadOptions.
TEST(ParameterFile, MissingFileChangesNothing) {
  test::TempDir dir;
  TOsmetOp op;
  const std::string before = Image(op);
  EXPECT_FALSE(op.LoadParameterFile(dir.File("OsmetWin.Prm")));
  EXPECT_EQ(Image(op), before);
}

// The file exists only as ".prm". Loading ".Prm" finds it, and saving ".Prm" rewrites that same
// file.
TEST(ParameterFile, NameIsMatchedWithoutRegardToCase) {
  test::TempDir dir;
  const std::string bytes = RandomBytes(kFileSize, 17);
  dir.Write("OsmetWin.prm", bytes);
  TOsmetOp op;
  ASSERT_TRUE(op.LoadParameterFile(dir.File("OsmetWin.Prm")));
  // Changing NCDecimal makes the written bytes differ from the random ones, so the check below can
  // see that a write happened.
  op.Options().SetNCDecimal(4);
  op.SaveParameterFile(dir.File("OsmetWin.Prm"));
  // The existing file was rewritten; no second spelling appeared.
  EXPECT_NE(dir.Read("OsmetWin.prm"), bytes);
  EXPECT_THROW(dir.Read("OsmetWin.Prm"), std::runtime_error);
}

// The tolerance is 0.999 divided by 10 to the power NCDecimal. 3 gives 0.999/1000 = 0.000999, 1
// gives 0.0999, and 0, -1 and INT32_MIN all give 0.999.
TEST(ParameterFile, DecimalToleranceFollowsNCDecimal) {
  struct Case {
    std::int32_t ncDecimal;
    Real tolerance;
  };
  // Each case is saved and loaded again, so the tolerance is recomputed on load from the stored
  // count.
  const Case cases[] = {
      {3, 0.999L / 1000},
      {0, 0.999L},
      {-1, 0.999L},  // a damaged count is taken as 0, not an abort half-way through loading
      {-2147483647 - 1, 0.999L},
      {1, 0.999L / 10},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    TOsmetOp op;
    op.SetSettingsDefaults();
    op.Options().SetNCDecimal(c.ncDecimal);
    op.SaveParameterFile(dir.File("OsmetWin.Prm"));
    TOsmetOp loaded;
    ASSERT_TRUE(loaded.LoadParameterFile(dir.File("OsmetWin.Prm")));
    EXPECT_EQ(loaded.DecimalTolerance(), c.tolerance) << c.ncDecimal;
  }
  // The free function gives the same value for 3. The near-comparison allows for the long double
  // to double conversion.
  EXPECT_NEAR(static_cast<double>(DecimalToleranceFor(3)), 0.000999, 1e-15);
  EXPECT_GE(DecimalToleranceFor(2147483647), 0.0L);  // no endless loop, no overflow trap
}

// Ten CR LF lines in .SCL become entries 0..9, and entries 10..62 are filled with "" to reach 63.
// .ATC is read as it is, with no padding. With no .CTL file, ctl ends empty instead of keeping its
// "ctl" marker.
TEST(CompanionFiles, ScriptRegistryIsPaddedTo63LinesAndOthersReadAsTheyAre) {
  test::TempDir dir;
  std::string scl;
  for (int i = 1; i <= 10; ++i) scl += "line" + std::to_string(i) + "\r\n";
  dir.Write("OsmetWin.SCL", scl);
  dir.Write("OsmetWin.ATC", "T$T\r\nM6\r\n");

  Loaded loaded;
  // No parameter file exists here, and LoadOptions does not throw for that; the companion files
  // are still read.
  loaded.Load(dir.File("OsmetWin.Prm"));
  ASSERT_EQ(loaded.scripts.Count(), 63u);
  EXPECT_EQ(loaded.scripts.Get(9), "line10");
  for (std::size_t i = 10; i < 63; ++i) EXPECT_EQ(loaded.scripts.Get(i), "") << i;
  EXPECT_TRUE(loaded.atc.Equals(Lines({"T$T", "M6"})));
  EXPECT_TRUE(loaded.ctl.Empty());  // missing file: empty list
}

// The lower-case .ctl is found on load, and save writes into that same file: the loaded X plus the
// appended Y, each ending in CR LF.
TEST(CompanionFiles, CompanionNamesAreMatchedWithoutRegardToCase) {
  test::TempDir dir;
  dir.Write("osmetwin.ctl", "X\r\n");
  Loaded loaded;
  loaded.Load(dir.File("OsmetWin.Prm"));
  EXPECT_TRUE(loaded.ctl.Equals(Lines({"X"})));
  loaded.ctl.Add("Y");
  loaded.Save(dir.File("OsmetWin.Prm"));
  EXPECT_EQ(dir.Read("osmetwin.ctl"), "X\r\nY\r\n");
}

TEST(CompanionFiles, EditorFileInTheOriginalBinaryFormatOrEmptyChangesNothing) {
  // The binary-format sample is built with an explicit length of 17. Both it and an empty file
  // must leave untouched the fields the test sets just below.
  for (const std::string content : {std::string("TPF0\x0cTKEditorProp", 17), std::string()}) {
    test::TempDir dir;
    dir.Write("OsmetWin.edi", content);
    Loaded loaded;
    // Non-default values, so a load that reset the appearance would be caught.
    loaded.editor.Font.Name = "Keep";
    loaded.editor.ReserveWordList = {"IF"};
    loaded.Load(dir.File("OsmetWin.Prm"));
    EXPECT_EQ(loaded.editor.Font.Name, "Keep");
    EXPECT_EQ(loaded.editor.ReserveWordList, std::vector<std::string>{"IF"});
  }
}

// Full round trip. The load goes into a fixture whose three lists were emptied, so only the saved
// files can refill them.
TEST(CompanionFiles, SaveThenLoadGivesBackEveryFile) {
  test::TempDir dir;
  Loaded saved;
  saved.op.SetSettingsDefaults();
  saved.op.Options().SetPstName("C:\\post.pst");
  saved.editor.Font.Name = "Mono";
  saved.editor.ByougaLine = true;
  PadScriptRegistry(saved.scripts);
  saved.Save(dir.File("OsmetWin.Prm"));

  // The parameter file is written at exactly kFileSize bytes, and each one-line list as that line
  // plus CR LF.
  EXPECT_EQ(dir.Read("OsmetWin.Prm").size(), kFileSize);
  EXPECT_EQ(dir.Read("OsmetWin.CTL"), "ctl\r\n");
  EXPECT_EQ(dir.Read("OsmetWin.ATC"), "atc\r\n");

  Loaded loaded;
  loaded.scripts.Clear();
  loaded.atc.Clear();
  loaded.ctl.Clear();
  loaded.Load(dir.File("OsmetWin.Prm"));
  EXPECT_EQ(Image(loaded.op), Image(saved.op));
  // The defaults saved here lead to 0.999/1000, the NCDecimal 3 case.
  EXPECT_EQ(loaded.op.DecimalTolerance(), 0.999L / 1000);
  EXPECT_TRUE(loaded.scripts.Equals(saved.scripts));
  EXPECT_TRUE(loaded.atc.Equals(saved.atc));
  EXPECT_TRUE(loaded.ctl.Equals(saved.ctl));
  // The expected value is the saved appearance with ByougaLine cleared.
  EditorAppearance expected = saved.editor;
  expected.ByougaLine = false;  // never stored as set
  EXPECT_EQ(loaded.editor, expected);
}

}  // namespace
}  // namespace osmet
