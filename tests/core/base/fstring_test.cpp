/*
 * Tests TFString's whole-file operations on real files in a temporary folder: sizing and emptying,
 * replacing ranges with text or with another file's contents, cutting and copying ranges out,
 * reading a file's head, and searching forward and backward. Fixed cases pin down each rule.
 * Randomized rounds then run file_chunks::MoveTail and file_search::FindForward/FindBackward with
 * chunks of one to eight bytes. They compare the results against an in-memory string edit or
 * against ReferenceForward and ReferenceBackward, which apply the same rules to the whole byte
 * string at once. Files of several MiB put the public TFString calls across chunk edges as well.
 */
#include "base/fstring.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/file_chunks.h"
#include "base/file_search.h"
#include "base/messages.h"
#include "base/posix_file.h"
#include "base/sjis.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// One mebibyte, 1,048,576 bytes; the large-file tests size their content as multiples of it plus
// odd extras, so edits and matches do not line up with it.
constexpr std::int64_t kMiB = 1 << 20;

// ---- reference searches: the rules, plainly, on the bytes in memory ----

bool IsNumberByte(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// True when the text holds more than its first character, as sjis::NextCharStart steps over it; a
// single byte or one double-byte character therefore gives false and is exempt from the
// whole-number rule, as in the "x1" case of FindForward.
bool MoreThanOneCharacter(const std::string& text) { return sjis::NextCharStart(text, 0) < text.size(); }

// substr clamps at the end of region, so a text running past it yields a shorter string that never
// equals; without case, both sides go through sjis::UpperAscii before comparing.
bool SameText(const std::string& region, std::size_t pos, const std::string& text, bool caseSensitive) {
  const std::string found = region.substr(pos, text.size());
  return caseSensitive ? found == text : sjis::UpperAscii(found) == sjis::UpperAscii(text);
}

// Scans the region from position to the first NUL byte, stepping one character at a time so a
// match never begins on the second byte of a double-byte character, and returns the first accepted
// start as an absolute file offset. The region's first byte counts as a line start even mid-line,
// and its end counts as the end of a number.
std::optional<std::int64_t> ReferenceForward(const std::string& file, std::int64_t position, const std::string& text,
                                             const file_search::ForwardRules& rules) {
  // An empty text, or a start at or beyond the end of the file, finds nothing; the randomized test
  // does pass a start equal to the size.
  if (text.empty() || position >= static_cast<std::int64_t>(file.size())) return std::nullopt;
  std::string region = file.substr(static_cast<std::size_t>(position));
  // find gives npos when there is no NUL, and substr(0, npos) keeps the whole region.
  region = region.substr(0, region.find('\0'));
  for (std::size_t pos = 0; pos + text.size() <= region.size(); pos = sjis::NextCharStart(region, pos)) {
    if (!SameText(region, pos, text, rules.caseSensitive)) continue;
    const std::size_t after = pos + text.size();
    // At the region's end there is no next byte, so the number counts as ended; that is how the
    // O12 at the very end of the FindForward program is accepted.
    if (rules.wholeNumber && MoreThanOneCharacter(text) && after < region.size() && IsNumberByte(region[after]))
      continue;
    // pos 0 is accepted without looking at the byte before the region, so a search started
    // mid-line treats its start as a line start.
    if (rules.lineStart && pos != 0 && region[pos - 1] != '\n') continue;
    return position + static_cast<std::int64_t>(pos);
  }
  return std::nullopt;
}

// Returns the last occurrence that starts before position, scanning from offset 0 so character
// boundaries are found the same way as forward. The occurrence may run past position: with "O12
// O123 O12", position 5 and text "O12", end is min(12, 5 + 3 - 1) = 7, so candidates start at 0
// through 4. Unlike the forward reference, NUL bytes do not end the scan.
std::optional<std::int64_t> ReferenceBackward(const std::string& file, std::int64_t position, const std::string& text,
                                              bool caseSensitive, bool wholeNumber) {
  // A position of 0 or less leaves nothing before it to search.
  if (text.empty() || position <= 0) return std::nullopt;
  // text is non-empty here, so size - 1 cannot wrap; the min keeps the scan inside the file when
  // position is near its end.
  const std::size_t end = std::min(file.size(), static_cast<std::size_t>(position) + text.size() - 1);
  std::optional<std::int64_t> last;
  for (std::size_t pos = 0; pos + text.size() <= end; pos = sjis::NextCharStart(file, pos)) {
    if (!SameText(file, pos, text, caseSensitive)) continue;
    const std::size_t after = pos + text.size();
    // The byte after the match is looked up in the whole file, not cut at end, so a match
    // straddling position is judged by the file's real next byte, as the O123 case at position 5
    // shows.
    if (wholeNumber && MoreThanOneCharacter(text) && after < file.size() && IsNumberByte(file[after])) continue;
    // Later matches replace earlier ones, leaving the one closest before position.
    last = static_cast<std::int64_t>(pos);
  }
  return last;
}

// Builds random programs from a small alphabet of letters of both cases, digits, '.', spaces,
// newlines and bytes of 0x80 and above, so random texts contain matches, number continuations,
// line starts, double-byte characters and stray high bytes.
std::string RandomProgram(std::mt19937& random, std::size_t size) {
  // The literal is split after "\x81" so that the following 'A' is not read as more hex digits of
  // that escape.
  static const std::string kAlphabet =
      "O1O12.o\n\n\x83\x41\x83\x61\x82\xA0\x81"
      "Aa 5";
  // Each position of the alphabet is equally likely, so bytes listed twice, such as 'O', '1' and
  // the newline, come up twice as often.
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string text(size, ' ');
  for (char& c : text) c = kAlphabet[pick(random)];
  return text;
}

// Lowercase letters in a sequence that rarely repeats at short distances, so a byte moved to a
// wrong offset shows up in the comparison.
std::string PatternBytes(std::size_t size) {
  std::string bytes(size, ' ');
  // i * 7 cycles through all 26 letters, and i / 251 shifts the cycle every 251 bytes: byte 251 is
  // (1757 + 1) % 26 = 16, 'q', where the plain cycle would give 'p'.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return bytes;
}

// Runs operation and requires an IoError whose text begins with the message for what, a colon, the
// path converted by cp932::FromUtf8 and " ("; rfind from position 0 is a starts-with test. No
// throw is a test failure, and other exception types pass through to the test.
void ExpectIoErrorNaming(const std::function<void()>& operation, MsgId what, const std::string& path) {
  try {
    operation();
    ADD_FAILURE() << "no IoError for " << path;
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.Text()).rfind(MessageText(what) + ": " + cp932::FromUtf8(path) + " (", 0), 0u) << e.Text();
  }
}

// ---- file operations ----

TEST(TFStringTest, SizeAndCreateEmpty) {
  test::TempDir dir;
  const std::string path = dir.Write("a.nc", "O1\r\n");
  EXPECT_EQ(TFString::FileSizeOf(path), 4);
  // CreateEmpty truncates an existing file to 0 bytes and, on the next call, creates a file that
  // did not exist.
  TFString::CreateEmpty(path);
  EXPECT_EQ(TFString::FileSizeOf(path), 0);
  TFString::CreateEmpty(dir.File("new.nc"));
  EXPECT_EQ(dir.Read("new.nc"), "");
  // The missing file's non-ASCII name checks that the path in the message is converted, and a
  // write into a missing folder reports FileWriteFailed.
  ExpectIoErrorNaming([&] { TFString::FileSizeOf(dir.File("ない.nc")); }, MsgId::FileReadFailed, dir.File("ない.nc"));
  ExpectIoErrorNaming([&] { TFString::CreateEmpty(dir.File("no/x.nc")); }, MsgId::FileWriteFailed, dir.File("no/x.nc"));
}

// Every case starts again from "O1234": a zero length inserts at start, a start equal to the size,
// 5, appends, and an empty text deletes.
TEST(TFStringTest, ReplaceRange) {
  const struct {
    std::int64_t start;
    std::int64_t length;
    std::string text;
    std::string expected;
  } cases[] = {
      {0, 0, ">", ">O1234"}, {2, 0, "ab", "O1ab234"}, {5, 0, "\r\n", "O1234\r\n"},  // at the end: appends
      {1, 3, "", "O4"},                                                             // an empty text deletes
      {1, 4, "", "O"},       {1, 2, "xy", "Oxy34"},   {1, 1, "xyz", "Oxyz234"},    {0, 5, "", ""},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("a.nc", "O1234");
    TFString::ReplaceRange(path, c.start, c.length, c.text);
    EXPECT_EQ(dir.Read("a.nc"), c.expected) << c.start << "," << c.length << "," << c.text;
  }
}

// Each case lies partly or wholly outside the 5-byte file: a start past the end, an end past the
// end (4 + 2 = 6), a negative start or length, and a length whose sum with the start would
// overflow. ReplaceRange reports FileReadFailed on the target, and neither call changes the file.
TEST(TFStringTest, RangesOutsideTheFileAreRefusedAndChangeNothing) {
  const struct {
    std::int64_t start;
    std::int64_t length;
  } cases[] = {{6, 0}, {4, 2}, {-1, 1}, {0, -2}, {0, std::numeric_limits<std::int64_t>::max()}};
  test::TempDir dir;
  const std::string path = dir.Write("a.nc", "O1234");
  for (const auto& c : cases) {
    ExpectIoErrorNaming([&] { TFString::ReplaceRange(path, c.start, c.length, "x"); }, MsgId::FileReadFailed, path);
    EXPECT_THROW(TFString::CutRangeToFile(path, c.start, c.length, dir.File("cut")), IoError);
    EXPECT_EQ(dir.Read("a.nc"), "O1234");
  }
}

// The tail of the file moves chunk by chunk, backwards when the file grows and
// forwards when it shrinks; tiny chunks put every edge to the test.
TEST(TFStringTest, TailMovesInChunksInBothDirections) {
  test::TempDir dir;
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    // Files of 1 to 40 bytes; start and length are drawn so that start + length never passes the
    // end.
    const std::string content = PatternBytes(1 + round % 40);
    std::uniform_int_distribution<std::size_t> position(0, content.size());
    const std::size_t start = position(random);
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, content.size() - start)(random);
    // A text of round % 23 bytes: round 7 takes PatternBytes(9) from offset 2, seven bytes; an
    // empty text makes the edit a pure deletion.
    const std::string text = PatternBytes(round % 23 + round % 5).substr(round % 5);
    const std::string path = dir.Write("a.nc", content);
    PosixFile file(path, PosixFile::Access::ReadWrite);
    // The tail is moved before the text is written, because when the file grows, writing first
    // would overwrite tail bytes not yet moved; chunks are 1 to 7 bytes.
    file_chunks::MoveTail(file, static_cast<std::int64_t>(start + length),
                          static_cast<std::int64_t>(start + text.size()), 1 + round % 7);
    file.WriteAt(static_cast<std::int64_t>(start), text);
    file.Close();
    // std::string::replace on a copy of the content gives the expected bytes.
    ASSERT_EQ(dir.Read("a.nc"), std::string(content).replace(start, length, text)) << "round " << round;
  }
}

// Content of 2 MiB + 12345 bytes takes an insertion of 1 MiB + 3 bytes over 7 bytes at offset 100,
// then a deletion of 1 MiB + 77 bytes at offset 5, each compared with the same edit on an
// in-memory string.
TEST(TFStringTest, LargeFilesAreEditedInPlace) {
  test::TempDir dir;
  std::string content = PatternBytes(static_cast<std::size_t>(2 * kMiB + 12345));
  const std::string path = dir.Write("big.nc", content);
  const std::string insert = PatternBytes(static_cast<std::size_t>(kMiB + 3));
  TFString::ReplaceRange(path, 100, 7, insert);
  content.replace(100, 7, insert);
  ASSERT_EQ(dir.Read("big.nc"), content);
  TFString::ReplaceRange(path, 5, kMiB + 77, "");
  content.erase(5, static_cast<std::size_t>(kMiB + 77));
  ASSERT_EQ(dir.Read("big.nc"), content);
}

TEST(TFStringTest, AppendAndReplaceWithFile) {
  test::TempDir dir;
  const std::string path = dir.Write("a.nc", "O1234");
  const std::string source = dir.Write("s.nc", "xyz");
  TFString::AppendFile(path, source);
  EXPECT_EQ(dir.Read("a.nc"), "O1234xyz");
  TFString::AppendFile(path, path);  // appended to itself: copied once
  EXPECT_EQ(dir.Read("a.nc"), "O1234xyzO1234xyz");

  dir.Write("a.nc", "O1234");
  TFString::ReplaceRangeWithFile(path, 1, 2, source);
  EXPECT_EQ(dir.Read("a.nc"), "Oxyz34");
  // An empty source path is taken as no source, so the range is only removed.
  TFString::ReplaceRangeWithFile(path, 1, 3, "");  // no source: deletes
  EXPECT_EQ(dir.Read("a.nc"), "O34");
  // Replacing byte 1 of "O34" with the file's own contents gives "O" + "O34" + "4" = "OO344": the
  // whole old file is inserted, not a partly edited one.
  TFString::ReplaceRangeWithFile(path, 1, 1, path);
  EXPECT_EQ(dir.Read("a.nc"), "OO344");

  // The error names the missing source file, not the target, and the target keeps its content.
  ExpectIoErrorNaming([&] { TFString::AppendFile(path, dir.File("missing")); }, MsgId::FileReadFailed,
                      dir.File("missing"));
  EXPECT_EQ(dir.Read("a.nc"), "OO344");
}

TEST(TFStringTest, CutAndCopyRangeToFile) {
  test::TempDir dir;
  const std::string path = dir.Write("a.nc", "O1234");
  const std::string target = dir.Write("t.nc", "an older and longer content");
  // CopyRangeToFile overwrites the target, so its older, longer content disappears entirely.
  TFString::CopyRangeToFile(path, 1, 2, target);
  EXPECT_EQ(dir.Read("t.nc"), "12");
  TFString::CopyRangeToFile(path, 2, -1, target);  // -1: to the end
  EXPECT_EQ(dir.Read("t.nc"), "234");
  // A start at the end with -1 copies nothing and leaves the target empty.
  TFString::CopyRangeToFile(path, 5, -1, target);
  EXPECT_EQ(dir.Read("t.nc"), "");
  // Cutting writes the range to the target and removes it from the source.
  TFString::CutRangeToFile(path, 0, 2, target);
  EXPECT_EQ(dir.Read("t.nc"), "O1");
  EXPECT_EQ(dir.Read("a.nc"), "234");

  // A file never receives its own range: it would be emptied before it is read.
  ExpectIoErrorNaming([&] { TFString::CopyRangeToFile(path, 0, 1, path); }, MsgId::FileWriteFailed, path);
  EXPECT_THROW(TFString::CutRangeToFile(path, 0, 1, path), IoError);
  // Neither refused call changed the file.
  EXPECT_EQ(dir.Read("a.nc"), "234");
}

// ReadHead returns at most 99 bytes, stops before a NUL byte and drops a double-byte character the
// limit would split: 98 'x' plus a two-byte character is 100 bytes, so only the 98 'x' come back.
TEST(TFStringTest, ReadHead) {
  const std::string x98(98, 'x');
  const struct {
    std::string content;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"O1234", "O1234"},  // a short file is read whole
      {std::string(99, 'x'), std::string(99, 'x')},
      {std::string(150, 'x'), std::string(99, 'x')},
      {std::string("AB\0CD", 5), "AB"},
      {x98 + "\x83\x41", x98},  // never half a character
      {x98 + "x\x83\x41", x98 + "x"},
  };
  test::TempDir dir;
  for (const auto& c : cases) EXPECT_EQ(TFString::ReadHead(dir.Write("h.nc", c.content)), c.expected);
  // A missing file raises IoError.
  EXPECT_THROW(TFString::ReadHead(dir.File("missing")), IoError);
}

// ---- searches ----

TEST(TFStringTest, FindForward) {
  // The file is 28 bytes, and each failed search leaves position at 28, the file size; O123 starts
  // at 0 and O12.5 at 5.
  const std::string program = "O123\nO12.5\nO12(A)\nG0 O12\nO12";  // O12 at 11, 21 and 25
  const struct {
    std::string content;
    std::int64_t from;
    bool lineStart;
    bool wholeNumber;
    bool caseSensitive;
    std::string text;
    bool found;
    std::int64_t position;
  } cases[] = {
      {program, 0, false, false, true, "O12", true, 0},
      {program, 0, false, true, true, "O12", true, 11},  // not in O123 or O12.5
      {program, 12, false, true, true, "O12", true, 21},
      {program, 22, false, true, true, "O12", true, 25},  // the end of the file ends a number
      {program, 12, true, true, true, "O12", true, 25},   // 21 is inside a line
      {program, 21, true, false, true, "O12", true, 21},  // unless the search starts there
      {program, 0, false, false, false, "o12(a", true, 11},
      {program, 0, false, false, true, "o12", false, 28},
      {program, 40, false, false, true, "O12", false, 28},
      {program, 0, false, false, true, "", false, 28},
      {"x1", 0, false, true, true, "x", true, 0},  // a single character ignores the whole-number rule
      {"\x83\x41"
       "1",
       0, false, true, true, "\x83\x41", true, 0},
      {"O12 O12", 0, false, true, true, "O12", true, 0},
      {std::string("AB\0O12", 6), 0, false, false, true, "O12", false, 6},  // a NUL byte ends the region
      {"\x83\x61", 0, false, false, false, "\x83\x41", false, 2},           // ヂ is not ア
      {"\x83\x41"
       "a",
       0, false, false, false, "A", true, 2},  // nor is ア's trail byte an 'A'
      {"\x83\x41"
       "a",
       1, false, false, true, "A", true, 1},  // starts count from the region
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("f.nc", c.content);
    // position is both the start offset and the result: the match offset on success, the file size
    // on failure.
    std::int64_t position = c.from;
    EXPECT_EQ(TFString::FindForward(path, position, c.lineStart, c.wholeNumber, c.caseSensitive, c.text), c.found)
        << c.text << " from " << c.from;
    EXPECT_EQ(position, c.position) << c.text << " from " << c.from;
  }
}

TEST(TFStringTest, FindBackward) {
  // The file is 12 bytes; a start of -1 stands for the end of the file, and a failed search sets
  // position to 0.
  const std::string program = "O12 O123 O12";  // O12 at 0 and 9, O123 at 4
  const struct {
    std::string content;
    std::int64_t from;
    bool wholeNumber;
    bool caseSensitive;
    std::string text;
    bool found;
    std::int64_t position;
  } cases[] = {
      {program, -1, true, true, "O12", true, 9},  // the last bytes of the file
      {program, 12, true, true, "O12", true, 9},
      {program, 10, true, true, "O12", true, 9},  // starts before the position
      {program, 9, false, true, "O12", true, 4},
      {program, 9, true, true, "O12", true, 0},  // O123 is passed over
      // The occurrence at 4 reaches past the position; the byte after it is
      // the file's '3', so it is no whole number.
      {program, 5, true, true, "O12", true, 0},
      {program, 0, false, true, "O12", false, 0},
      {program, -1, false, false, "o12", true, 9},
      {program, -1, false, true, "o12", false, 0},
      {program, -1, false, true, "", false, 0},
      {"\x83\x41\x83\x61", -1, false, false, "\x83\x41", true, 0},
      {"A\x83\x41", -1, false, true, "A", true, 0},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("f.nc", c.content);
    std::int64_t position = c.from;
    EXPECT_EQ(TFString::FindBackward(path, position, c.text, c.caseSensitive, c.wholeNumber), c.found)
        << c.text << " from " << c.from;
    EXPECT_EQ(position, c.position) << c.text << " from " << c.from;
  }
}

// Chunked searches against the plain rules on random programs, with chunks
// small enough that occurrences, characters, line starts and the bytes after
// an occurrence fall on every kind of edge.
TEST(TFStringTest, ChunkedSearchesFollowThePlainRules) {
  // Sixty rounds over programs of 20 to 197 bytes; every fourth one gets a NUL byte in its middle,
  // which ends the forward region but not the backward scan.
  test::TempDir dir;
  std::mt19937 random(5);
  // The texts cover single bytes, double-byte characters, a lone high byte, a number with a point
  // and a newline, so each rule meets texts of one character and of several.
  const std::string texts[] = {"O1",
                               "o12",
                               "1",
                               "\x83\x41",
                               "A",
                               "2.",
                               "\x83",
                               "\x82\xA0"
                               "O",
                               "\n"};
  for (int round = 0; round < 60; ++round) {
    std::string content = RandomProgram(random, 20 + round * 3);
    if (round % 4 == 0) content[content.size() / 2] = '\0';
    const std::string path = dir.Write("r.nc", content);
    const PosixFile file(path, PosixFile::Access::Read);
    const std::size_t chunk = 1 + round % 8;
    for (const auto& text : texts) {
      for (int flags = 0; flags < 8; ++flags) {
        // The three low bits of flags give all eight combinations of the three forward rules.
        const file_search::ForwardRules rules{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
        // from may be the file size, from which forward finds nothing, or 0, before which backward
        // finds nothing.
        const std::int64_t from = std::uniform_int_distribution<std::int64_t>(0, content.size())(random);
        ASSERT_EQ(file_search::FindForward(file, from, text, rules, chunk),
                  ReferenceForward(content, from, text, rules))
            << "round " << round << " text " << text << " flags " << flags << " from " << from;
        // Backward takes the same start, case and whole-number flags; it has no line-start rule.
        ASSERT_EQ(file_search::FindBackward(file, from, text, rules.caseSensitive, rules.wholeNumber, chunk),
                  ReferenceBackward(content, from, text, rules.caseSensitive, rules.wholeNumber))
            << "round " << round << " text " << text << " flags " << flags << " from " << from;
      }
    }
  }
}

// Double-byte characters straddle every 1 MiB chunk edge; their trail bytes
// are 'A's that must never be found.
TEST(TFStringTest, SearchesAcrossChunkEdgesOfALargeFile) {
  // A leading "x" puts every two-byte character at an odd offset, so each MiB edge falls between a
  // character's two bytes: the one at 1,048,575 ends at 1,048,576. The loop stops at 3,145,729
  // bytes.
  test::TempDir dir;
  std::string content = "x";
  while (content.size() < static_cast<std::size_t>(3 * kMiB)) content += "\x83\x41";
  const std::string path = dir.Write("big.nc", content);
  std::int64_t position = 0;
  // Each trail byte equals 'A', and without case a match could land on any of them; none is found,
  // and position moves to the file size.
  EXPECT_FALSE(TFString::FindForward(path, position, false, false, false, "A"));
  EXPECT_EQ(position, static_cast<std::int64_t>(content.size()));
  position = -1;
  EXPECT_FALSE(TFString::FindBackward(path, position, "A", false, false));

  // Appends "A1" at the old end, which content.size() still names.
  TFString::ReplaceRange(path, static_cast<std::int64_t>(content.size()), 0, "A1");
  position = 0;
  // "A1" is found at the old size under the whole-number rule, as the file's end ends the number.
  EXPECT_TRUE(TFString::FindForward(path, position, false, true, true, "A1"));
  EXPECT_EQ(position, static_cast<std::int64_t>(content.size()));
  position = -1;
  // The last two-byte character followed by the appended 'A' is found at its start, two bytes
  // before the old end.
  EXPECT_TRUE(TFString::FindBackward(path, position,
                                     "\x83\x41"
                                     "A",
                                     true, false));
  EXPECT_EQ(position, static_cast<std::int64_t>(content.size()) - 2);
}

}  // namespace
}  // namespace osmet
