#pragma once
// Tables indexed by the address letters A..Z.

#include <array>
#include <cstddef>
#include <optional>

namespace osmet {

inline constexpr std::size_t kLetterCount = 26;

template <typename T>
using LetterArray = std::array<T, kLetterCount>;

// 0..25 for 'A'..'Z'; nullopt for anything else (the lexer folds case first).
constexpr std::optional<std::size_t> LetterIndex(unsigned char letter) {
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return static_cast<std::size_t>(letter - 'A');
}

// A table with every letter set to one value.
template <typename T>
constexpr LetterArray<T> FilledLetters(T value) {
  LetterArray<T> table{};
  table.fill(value);
  return table;
}

// The index of a letter known at compile time: Letter('M') == 12.
consteval std::size_t Letter(char letter) { return LetterIndex(static_cast<unsigned char>(letter)).value(); }

}  // namespace osmet
