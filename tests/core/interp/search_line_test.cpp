// SearchLine: which row a keyword with its number is found on, in each
// direction, with wrap-around and with rows the tokenizer refuses.
#include "interp/search_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cp932.h"

namespace osmet {
namespace {

// Rows: 0 "O1000", 1 "N10 G0 X0", 2 "G1 X1. N0020", 3 "WHILE[#1LT3]DO1",
// 4 "(N30 DO2 in a comment)", 5 "G0 X1. END1", 6 "N40 ｱ" (refused: a
// katakana outside a comment), 7 "N50.5 N- N", 8 "N20 DO1".
ProgramLineList Program() {
  std::vector<std::string> rows;
  for (const char* row : {"O1000", "N10 G0 X0", "G1 X1. N0020", "WHILE[#1LT3]DO1", "(N30 DO2 in a comment)",
                          "G0 X1. END1", "N40 ｱ", "N50.5 N- N", "N20 DO1"}) {
    rows.push_back(cp932::FromUtf8(row));
  }
  return ProgramLineList(std::move(rows));
}

struct SearchCase {
  std::int64_t start;
  const char* keyword;
  SearchDirection direction;
  std::int32_t number;
  std::optional<std::size_t> found;
};

class SearchLineFinds : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchLineFinds, TheExpectedRow) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(SearchLine(Program(), c.start, c.keyword, c.direction, c.number, LexerSettings{}), c.found)
      << c.keyword << c.number << " from " << c.start;
}

constexpr auto kWrap = SearchDirection::ForwardWrapping;
constexpr auto kForward = SearchDirection::Forward;
constexpr auto kBackward = SearchDirection::Backward;
constexpr std::optional<std::size_t> kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(SequenceNumbers, SearchLineFinds,
                         testing::Values(SearchCase{0, "N", kWrap, 20, 2},  // "N0020" after other words
                                         SearchCase{3, "N", kWrap, 20, 8},  // the first one from the start on
                                         SearchCase{3, "N", kWrap, 10, 1},  // after wrapping round
                                         SearchCase{2, "N", kWrap, 10, 1},  // the row before the start comes last
                                         SearchCase{3, "N", kForward, 10, kNone},
                                         SearchCase{0, "N", kWrap, 30, kNone},  // only a comment
                                         SearchCase{0, "N", kWrap, 40, kNone},  // a refused row never matches
                                         SearchCase{0, "N", kWrap, 50, kNone},  // N50.5 is not N50
                                         SearchCase{0, "N", kWrap, 0, kNone},   // "N-" and "N" carry no number
                                         SearchCase{9, "N", kWrap, 10, 1},      // from past the end: round from the top
                                         SearchCase{-5, "N", kForward, 10, 1}));

INSTANTIATE_TEST_SUITE_P(Loops, SearchLineFinds,
                         testing::Values(SearchCase{4, "DO", kBackward, 1, 3}, SearchCase{8, "DO", kBackward, 1, 8},
                                         SearchCase{2, "DO", kBackward, 1, kNone},
                                         SearchCase{8, "DO", kBackward, 2, kNone},   // only in a comment
                                         SearchCase{-1, "DO", kBackward, 1, kNone},  // above the first row
                                         SearchCase{100, "DO", kBackward, 1, 8},     // from past the end: the last row
                                         SearchCase{4, "END", kForward, 1, 5}, SearchCase{6, "END", kForward, 1, kNone},
                                         SearchCase{6, "END", kWrap, 1, 5}));

TEST(SearchLine, FindsNothingInAnEmptyProgram) {
  const ProgramLineList empty({});
  for (SearchDirection direction : {kWrap, kForward, kBackward}) {
    EXPECT_EQ(SearchLine(empty, 0, "N", direction, 1, LexerSettings{}), kNone);
  }
}

}  // namespace
}  // namespace osmet
