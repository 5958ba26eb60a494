#include "base/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <string>

namespace osmet::cp932 {
namespace {

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string out;
  for (unsigned v : values) out += static_cast<char>(v);
  return out;
}

// U+F700 + byte, the private-use point that keeps a byte without a character.
std::string Kept(unsigned byte) {
  const char32_t cp = 0xF700 + byte;
  return Bytes({0xE0 | (cp >> 12), 0x80 | ((cp >> 6) & 0x3F), 0x80 | (cp & 0x3F)});
}

TEST(Cp932Test, KnownCharacters) {
  const struct {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"G01 X-1.5;", "G01 X-1.5;"},
      {"\x83\x41", "ア"},
      {"\xB1", "ｱ"},  // half-width katakana, one byte
      {"\xD2\xC6\xAD\xB0", "ﾒﾆｭｰ"},
      {"\\", "\\"},  // 0x5C stays the backslash
      {"~", "~"},
      {"\x81\x40", "\u3000"},  // full-width space
      {"\x81\x60", "～"},      // U+FF5E, as code page 932 reads it
      {"\xFA\x5C", "纊"},      // IBM extension
      {"\x87\x40", "①"},       // NEC special character
      {"\xF0\x40", "\uE000"},  // user-defined area
      {"\r\n", "\r\n"},
      {std::string(1, '\0'), std::string(1, '\0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.sjis), c.utf8) << c.utf8;
    bool lossy = true;
    EXPECT_EQ(FromUtf8(c.utf8, &lossy), c.sjis) << c.utf8;
    EXPECT_FALSE(lossy) << c.utf8;
  }
}

TEST(Cp932Test, BytesWithoutTheirOwnCharacterKeepThemThroughPrivateUse) {
  const struct {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"\x80", Kept(0x80)},
      {"\xA0", Kept(0xA0)},
      {"\xFD\xFE\xFF", Kept(0xFD) + Kept(0xFE) + Kept(0xFF)},
      {"A\x83", "A" + Kept(0x83)},            // lone lead byte at the end
      {"\x81\r\n", Kept(0x81) + "\r\n"},      // a line end is never taken as a trail byte
      {"\x85\x41", Kept(0x85) + Kept(0x41)},  // unassigned code
      // NEC-selected IBM extension: the same character as 0xFA5C, which is
      // how it is written back, so its bytes are kept one by one.
      {"\xED\x40", Kept(0xED) + Kept(0x40)},
      {"\x87\x90", Kept(0x87) + Kept(0x90)},  // duplicate of 0x81E0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.sjis), c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8), c.sjis);
  }
}

TEST(Cp932Test, AsciiIsItself) {
  for (unsigned b = 0; b < 0x80; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(ToUtf8(one), one) << b;
    EXPECT_EQ(FromUtf8(one), one) << b;
  }
}

// Long enough to take several conversion blocks, with characters on every
// block edge.
TEST(Cp932Test, LongTextsConvertAcrossBlocks) {
  std::string sjis;
  std::string utf8;
  for (int i = 0; i < 5000; ++i) {
    sjis += i % 3 == 0 ? "\x83\x41" : "A";
    utf8 += i % 3 == 0 ? "ア" : "A";
  }
  sjis += "\x83";
  utf8 += Kept(0x83);
  EXPECT_EQ(ToUtf8(sjis), utf8);
  EXPECT_EQ(FromUtf8(utf8), sjis);
}

TEST(Cp932Test, EveryByteSequenceComesBackUnchanged) {
  for (unsigned b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    ASSERT_EQ(FromUtf8(ToUtf8(one)), one) << b;
  }
  for (unsigned code = 0; code < 0x10000; ++code) {
    const std::string two = Bytes({code >> 8, code & 0xFF});
    bool lossy = true;
    ASSERT_EQ(FromUtf8(ToUtf8(two), &lossy), two) << std::hex << code;
    ASSERT_FALSE(lossy);
  }
  std::mt19937 random(932);
  std::uniform_int_distribution<unsigned> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string text(1 + round % 37, ' ');
    for (char& c : text) c = static_cast<char>(byte(random));
    ASSERT_EQ(FromUtf8(ToUtf8(text)), text);
  }
}

// The private-use points must not be characters that code page 932 has.
TEST(Cp932Test, GlibcCp932UsesNothingInThePrivateUseRange) {
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (unsigned code = 0; code < 0x10000; ++code) {
    std::string in = code < 0x100 ? Bytes({code}) : Bytes({code >> 8, code & 0xFF});
    char32_t out[4] = {};
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
    for (char32_t* p = out; reinterpret_cast<char*>(p) < outPtr; ++p) {
      EXPECT_FALSE(*p >= 0xF700 && *p <= 0xF7FF) << std::hex << code;
    }
  }
  iconv_close(cd);
}

TEST(Cp932Test, FromUtf8ReplacesWhatCodePage932CannotHold) {
  const struct {
    std::string utf8;
    std::string sjis;
    bool lossy;
  } cases[] = {
      {"〜", "\x81\x60", false},  // WAVE DASH is written as 0x8160 too
      {"漢字", "\x8A\xBF\x8E\x9A", false},
      {"€", "?", true},
      {"😀", "?", true},       // outside the Basic Multilingual Plane
      {"a\xC3", "a?", true},  // cut sequence
      {"\xE3\x81z", "?z", true},
      {"\xC0\xAF", "??", true},     // overlong form
      {"\xED\xA0\x80", "?", true},  // surrogate
      {"\xFF", "?", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    bool lossy = !c.lossy;
    EXPECT_EQ(FromUtf8(c.utf8, &lossy), c.sjis) << c.utf8;
    EXPECT_EQ(lossy, c.lossy) << c.utf8;
  }
  EXPECT_EQ(FromUtf8("€"), "?");  // no flag asked for
}

}  // namespace
}  // namespace osmet::cp932
