/*
 * Tests QtFileFilter, which turns CP932 label|pattern pairs into a Qt filter with one entry per
 * line. The label's own bracketed list is replaced by every extension in upper and lower case, and
 * *.* stays as it is.
 */
#include <gtest/gtest.h>

#include "base/cp932.h"
#include "gui/base/qt_ui.h"

namespace osmet {
namespace {

TEST(FileFilterTest, CorePairsBecomeQtFiltersInBothLetterCases) {
  const std::string filter = cp932::FromUtf8("NCﾃﾞｰﾀﾌｧｲﾙ1 (*.NCD;*.nc)|*.NCD;*.nc|すべてのﾌｧｲﾙ (*.*)|*.*");
  EXPECT_EQ(QtFileFilter(filter), QString::fromUtf8("NCﾃﾞｰﾀﾌｧｲﾙ1 (*.NCD *.ncd *.nc *.NC)\n"
                                                    "すべてのﾌｧｲﾙ (*.*)"));
  EXPECT_EQ(QtFileFilter(cp932::FromUtf8("設定ﾌｧｲﾙ(*.prm)|*.prm")), QString::fromUtf8("設定ﾌｧｲﾙ (*.prm *.PRM)"));
}

}  // namespace
}  // namespace osmet
