// Lines cross between the core's Shift-JIS bytes and the widget's text
// unchanged, whether plain ASCII (the fast path) or not.

#include "gui/editor/column_map.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace osmet {
namespace {

TEST(ColumnMapTest, LinesSurviveTheRoundTripThroughTheWidget) {
  const std::string lines[] = {
      "",
      "G01X10.Y-5.(SIDE)",
      "#1=#2+1;\t%",
      cp932::FromUtf8("(ｶﾀｶﾅ 漢字)G0X1."),
      "X1.\rY2.",  // a lone CR is a byte of its line
      std::string("A\0B", 3),
  };
  for (const std::string& line : lines) EXPECT_EQ(LineFromWidget(LineToWidget(line)), line) << line;
}

TEST(ColumnMapTest, ALoneCarriageReturnIsShownAsASymbolAndNotABreak) {
  const QString shown = LineToWidget("X1.\rY2.");
  EXPECT_EQ(shown.size(), 7);
  EXPECT_EQ(shown.at(3).unicode(), 0x240D);
  EXPECT_EQ(LineToWidget(cp932::FromUtf8("ｱ")), QString::fromUtf8("ｱ"));
}

}  // namespace
}  // namespace osmet
