#include "base/sjis.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace osmet::sjis {
namespace {

// Shift-JIS bytes used below. The trail bytes of ア and ヂ are the letters
// 'A' and 'a'; the trail byte of あ is a half-width katakana code.
const std::string kA = "\x83\x41";     // ア
const std::string kDi = "\x83\x61";    // ヂ
const std::string kHira = "\x82\xA0";  // あ
const std::string kHalfA = "\xB1";     // ｱ, a single byte

// Character starts by plain stepping from the start of the text.
std::vector<bool> SteppedStarts(const std::string& text) {
  std::vector<bool> starts(text.size() + 1, false);
  for (std::size_t pos = 0; pos < text.size();) {
    starts[pos] = true;
    pos += IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
  }
  starts[text.size()] = true;
  return starts;
}

// Bytes rich in lead bytes, letters and bytes that are both trail and lead.
std::string RandomSjis(std::mt19937& random, std::size_t size) {
  static const std::string kAlphabet = "aAb1.\n\x81\x82\x83\x9F\xE0\xFC\x41\x61\xA0\xB1\x40";
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string text(size, ' ');
  for (char& c : text) c = kAlphabet[pick(random)];
  return text;
}

TEST(SjisTest, CharacterStepping) {
  const std::string text = "A" + kA + kHalfA + kHira + "\x81";  // ends with a lone lead byte
  struct Case {
    std::size_t pos;
    std::size_t length;
    bool isStart;
  };
  const Case cases[] = {{0, 1, true}, {1, 2, true},  {2, 1, false}, {3, 1, true},
                        {4, 2, true}, {5, 1, false}, {6, 1, true},  {7, 0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(CharLength(text, c.pos), c.length) << c.pos;
    EXPECT_EQ(NextCharStart(text, c.pos), c.pos + c.length) << c.pos;
    EXPECT_EQ(IsCharStart(text, c.pos), c.isStart) << c.pos;
  }
  EXPECT_FALSE(IsCharStart(text, text.size() + 1));
}

TEST(SjisTest, CharStartsAgreeWithSteppingFromTheStart) {
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    const std::string text = RandomSjis(random, 64);
    const std::vector<bool> expected = SteppedStarts(text);
    for (std::size_t pos = 0; pos <= text.size(); ++pos) ASSERT_EQ(IsCharStart(text, pos), expected[pos]) << pos;
    // Asked in increasing order with gaps, one tracker gives the same answers
    // (inside the text: a window does not know where the text ends).
    CharStarts starts;
    for (std::size_t pos = round % 3; pos < text.size(); pos += 1 + round % 4) {
      ASSERT_EQ(starts.IsStart(text, 0, pos), expected[pos]) << pos;
    }
  }
}

TEST(SjisTest, UpperAsciiFoldsOnlySingleByteLetters) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"g01 x-1.5", "G01 X-1.5"},
      {"a" + kDi + "b", "A" + kDi + "B"},  // the trail byte 'a' of ヂ stays
      {kHira + "z", kHira + "Z"},
      {"a\x83", "A\x83"},  // lone lead byte at the end
      {"\x82\x81"
       "a",
       "\x82\x81"
       "A"},  // a pair whose trail looks like a lead byte
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperAscii(c.text), c.expected) << c.text;
}

TEST(SjisTest, LowerAsciiFoldsOnlySingleByteLetters) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"G01 X-1.5", "g01 x-1.5"},
      {"A" + kA + "B", "a" + kA + "b"},  // the trail byte 'A' of ア stays
      {kHira + "Z", kHira + "z"},
      {"A\x83", "a\x83"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LowerAscii(c.text), c.expected) << c.text;
}

TEST(SjisTest, FindMatchesWholeCharactersOnly) {
  const struct {
    std::string text;
    std::string needle;
    std::size_t from;
    bool caseSensitive;
    std::size_t expected;
  } cases[] = {
      {kA, "A", 0, true, npos},  // 'A' is the trail byte of ア
      {kA + "A", "A", 0, true, 2},
      {kDi, kA, 0, false, npos},  // ヂ is not ア without regard to case
      {kA, kDi, 0, false, npos},
      {"x" + kA, "X" + kA, 0, false, 0},
      {"abX", "x", 0, false, 2},
      {"abX", "x", 0, true, npos},
      {kHira + kHira, "\xA0\x82", 0, true, npos},  // trail of one and lead of the next
      {kHalfA + "A", "A", 0, true, 1},             // half-width kana is a single byte
      {kA + "A", "A", 1, true, 2},                 // from inside a character
      {"abc", "", 1, true, 1},
      {"abc", "a", 4, true, npos},
      {"O12 O12", "O12", 1, true, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(c.text, c.needle, c.from, c.caseSensitive), c.expected) << c.text << " / " << c.needle;
  }
}

TEST(SjisTest, FindLastEndsAtOrBeforeTheLimit) {
  const struct {
    std::string text;
    std::string needle;
    std::size_t end;
    std::size_t expected;
  } cases[] = {
      {"abab", "ab", npos, 2},   {"abab", "ab", 3, 0},
      {"abab", "ab", 1, npos},   {"A" + kA, "A", npos, 0},  // the 'A' inside ア is no character
      {kDi + "a", "A", npos, 2},                            // folds only the single-byte letter
      {"aaa", "aa", npos, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindLast(c.text, c.needle, c.end, false), c.expected) << c.text;
}

TEST(SjisTest, TruncateNeverCutsACharacter) {
  const std::string text = "A" + kA + kHira;
  const struct {
    std::size_t maxBytes;
    std::string expected;
  } cases[] = {{0, ""}, {1, "A"}, {2, "A"}, {3, "A" + kA}, {4, "A" + kA}, {5, text}, {9, text}};
  for (const auto& c : cases) EXPECT_EQ(Truncate(text, c.maxBytes), c.expected) << c.maxBytes;
  EXPECT_EQ(Truncate("A\x83", 2), "A\x83");  // a lone lead byte at the end is a whole character
}

// The searcher over a sequence of overlapping windows, as the file searches
// use it, finds exactly what one search over the whole text finds.
TEST(SjisTest, SearcherOverWindowsFindsWhatOneSearchFinds) {
  std::mt19937 random(7);
  const std::string needles[] = {"a", "A1", "\x83\x41",
                                 "\x82\xA0"
                                 "a",
                                 "\x81\x81"};
  for (int round = 0; round < 100; ++round) {
    const std::string text = RandomSjis(random, 200);
    for (const auto& needle : needles) {
      for (bool caseSensitive : {true, false}) {
        std::vector<std::size_t> expected;
        for (std::size_t hit = Find(text, needle, 0, caseSensitive); hit != npos;
             hit = Find(text, needle, hit + 1, caseSensitive)) {
          expected.push_back(hit);
        }
        const std::size_t chunk = 1 + round % 9;
        Searcher searcher(needle, caseSensitive);
        std::vector<std::size_t> found;
        std::deque<std::string> windows;  // kept in place, as the searcher needs the previous window
        for (std::size_t start = 0; start < text.size(); start += chunk) {
          const std::size_t windowStart = start == 0 ? 0 : start - 1;
          windows.push_back(text.substr(windowStart, chunk + 1 + needle.size()));
          searcher.SetWindow(windows.back(), windowStart);
          for (std::size_t hit = searcher.Next(start); hit < start + chunk; hit = searcher.Next(hit + 1)) {
            found.push_back(hit);
          }
        }
        ASSERT_EQ(found, expected) << "round " << round << " needle " << needle << " chunk " << chunk;
      }
    }
  }
}

}  // namespace
}  // namespace osmet::sjis
