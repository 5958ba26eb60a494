#include "base/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/errors.h"
#include "base/sjis.h"

namespace osmet::cp932 {
namespace {

// Bytes without a character of their own map to U+F700 + byte. glibc's CP932
// uses nothing in U+F700..U+F7FF (its user-defined area is U+E000..U+E757).
constexpr char32_t kPrivateBase = 0xF700;
constexpr std::uint16_t kNoBytes = 0xFFFF;  // never a code: 0xFF is not a lead byte

constexpr bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// A code point as UTF-8 (at most three bytes: every code point used here is
// in the Basic Multilingual Plane). length 0: no character.
struct Utf8Char {
  std::array<char, 3> bytes{};
  std::uint8_t length = 0;
};

Utf8Char EncodeUtf8(char32_t cp) {
  Utf8Char out;
  if (cp < 0x80) {
    out.length = 1;
    out.bytes[0] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    out.length = 2;
    out.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    out.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out.length = 3;
    out.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    out.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// One glibc conversion descriptor, used for one code at a time.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or an empty result when any of it fails.
  std::string Convert(std::string_view in) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input(in);
    char* inPtr = input.data();
    std::size_t inLeft = input.size();
    std::array<char, 32> buffer{};
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    return std::string(buffer.data(), outPtr);
  }

 private:
  iconv_t cd_;
};

std::string Utf32(char32_t cp) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((cp >> (8 * i)) & 0xFF);
  return out;
}

// The single code point of a UTF-32LE text, or none.
bool SingleCodePoint(const std::string& utf32, char32_t& cp) {
  if (utf32.size() != 4) return false;
  cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>(utf32[i]);
  return true;
}

std::uint16_t CodeOf(std::string_view bytes) {
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]));
}

// Both directions as tables, built once from glibc's CP932.
struct Tables {
  std::array<Utf8Char, 256> single;            // every byte: its character or its private-use point
  std::array<Utf8Char, 256> privateUse;        // every byte: its private-use point
  std::array<Utf8Char, 65536> pair;            // lead << 8 | trail: the character, length 0 when none
  std::array<std::uint16_t, 0x10000> bytesOf;  // code point -> code (1 or 2 bytes), kNoBytes when none
};

std::unique_ptr<Tables> BuildTables() {
  auto tables = std::make_unique<Tables>();
  const Iconv decoder("UTF-32LE", "CP932");
  const Iconv encoder("CP932", "UTF-32LE");
  if (!decoder.Ok() || !encoder.Ok()) throw Error("glibc iconv cannot convert CP932 (gconv modules missing)");
  tables->bytesOf.fill(kNoBytes);

  // Everything glibc can write, one-way forms included (U+301C WAVE DASH
  // becomes 0x8160 like U+FF5E), so text typed in UTF-8 converts as well as it can.
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string bytes = encoder.Convert(Utf32(cp));
    if (bytes.size() == 1 || bytes.size() == 2) tables->bytesOf[cp] = CodeOf(bytes);
  }

  // A code is read as its character only when that character is written
  // back as the same bytes; the others (duplicate codes, unassigned codes)
  // keep their bytes through private-use points.
  const auto decodeKept = [&](std::string_view bytes) -> Utf8Char {
    char32_t cp = 0;
    if (!SingleCodePoint(decoder.Convert(bytes), cp) || cp > 0xFFFF) return {};
    if (tables->bytesOf[cp] != CodeOf(bytes)) return {};
    return EncodeUtf8(cp);
  };
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const Utf8Char kept = decodeKept(bytes);
    tables->privateUse[byte] = EncodeUtf8(kPrivateBase + byte);
    tables->single[byte] = kept.length != 0 ? kept : tables->privateUse[byte];
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!sjis::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0; trail < 256; ++trail) {
      if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      tables->pair[(lead << 8) | trail] = decodeKept(bytes);
    }
  }
  for (unsigned byte = 0; byte < 256; ++byte) tables->bytesOf[kPrivateBase + byte] = static_cast<std::uint16_t>(byte);
  return tables;
}

const Tables& TheTables() {
  static const std::unique_ptr<Tables> tables = BuildTables();
  return *tables;
}

// Converts a text block by block, writing each block straight into spare
// room at the end of the result, whose size is first guessed. `convert(pos, blockEnd, at)` converts the
// characters that start before blockEnd, advances `at` past what it wrote and
// returns the position after the last character it took; it may write at
// most roomPerByte bytes per byte of the block plus kSlack.
constexpr std::size_t kBlockBytes = 4096;
constexpr std::size_t kSlack = 8;

template <typename ConvertBlock>
std::string ConvertInBlocks(std::string_view in, std::size_t expectedSize, std::size_t roomPerByte,
                            ConvertBlock convert) {
  std::string out;
  out.reserve(expectedSize);
  for (std::size_t pos = 0; pos < in.size();) {
    const std::size_t blockEnd = std::min(in.size(), pos + kBlockBytes);
    const std::size_t used = out.size();
    out.resize(used + roomPerByte * (blockEnd - pos) + kSlack);
    char* const begin = out.data() + used;
    char* at = begin;
    pos = convert(pos, blockEnd, at);
    out.resize(used + static_cast<std::size_t>(at - begin));
  }
  return out;
}

// Writes all three bytes (the room allows it) and keeps those that belong.
void Put(const Utf8Char& c, char*& at) {
  std::memcpy(at, c.bytes.data(), c.bytes.size());
  at += c.length;
}

// The next code point of UTF-8 text at pos, with the number of bytes it
// takes. Malformed input (a stray byte, a cut or overlong sequence, a
// surrogate, a value above U+10FFFF) gives kInvalid over the bytes that
// cannot start anything valid.
constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Decoded {
  char32_t cp;
  std::size_t length;
};

Decoded DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byteAt(pos);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, cp = first & 0x1F, minimum = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, cp = first & 0x0F, minimum = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, cp = first & 0x07, minimum = 0x10000;
  } else {
    return {kInvalid, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size() || (byteAt(pos + i) & 0xC0) != 0x80) return {kInvalid, i};
    cp = (cp << 6) | (byteAt(pos + i) & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kInvalid, length};
  return {cp, length};
}

}  // namespace

// The block loops below keep everything in locals: their stores are of
// char, which may alias anything reached through a reference.

std::string ToUtf8(std::string_view sjis) {
  const Tables& tables = TheTables();
  const auto* const in = reinterpret_cast<const unsigned char*>(sjis.data());
  const std::size_t size = sjis.size();
  // A byte gives at most three bytes of UTF-8 (a private-use point); NC
  // programs are mostly single bytes.
  return ConvertInBlocks(sjis, size + size / 2, 3,
                         [&tables, in, size](std::size_t pos, std::size_t blockEnd, char*& at) {
                           char* out = at;
                           while (pos < blockEnd) {
                             const unsigned char lead = in[pos];
                             if (lead < 0x80) {
                               *out++ = static_cast<char>(lead);
                               ++pos;
                             } else if (sjis::IsLeadByte(lead) && pos + 1 < size && IsTrailByte(in[pos + 1])) {
                               const unsigned char trail = in[pos + 1];
                               const Utf8Char& c = tables.pair[(lead << 8) | trail];
                               if (c.length != 0) {
                                 Put(c, out);
                               } else {
                                 Put(tables.privateUse[lead], out);
                                 Put(tables.privateUse[trail], out);
                               }
                               pos += 2;
                             } else {
                               Put(tables.single[lead], out);
                               ++pos;
                             }
                           }
                           at = out;
                           return pos;
                         });
}

std::string FromUtf8(std::string_view utf8, bool* lossy) {
  const Tables& tables = TheTables();
  bool anyLost = false;
  // Every character takes at least as many bytes in UTF-8 as in code page 932.
  std::string out = ConvertInBlocks(
      utf8, utf8.size(), 1, [&tables, &anyLost, utf8](std::size_t pos, std::size_t blockEnd, char*& at) {
        char* out = at;
        bool lost = false;
        while (pos < blockEnd) {
          const Decoded decoded = DecodeUtf8(utf8, pos);
          pos += decoded.length;
          const std::uint16_t code = decoded.cp <= 0xFFFF ? tables.bytesOf[decoded.cp] : kNoBytes;
          if (code == kNoBytes) {
            lost = true;
            *out++ = '?';
          } else if (code < 0x100) {
            *out++ = static_cast<char>(code);
          } else {
            *out++ = static_cast<char>(code >> 8);
            *out++ = static_cast<char>(code & 0xFF);
          }
        }
        anyLost = anyLost || lost;
        at = out;
        return pos;
      });
  if (lossy != nullptr) *lossy = anyLost;
  return out;
}

}  // namespace osmet::cp932
