#include "app/menu_stream.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(MenuStreamTest, EntriesInMenuOrderWithDepthCaptionAndShortcut) {
  const ShortcutMap shortcuts({
      {"FileMenu", {}, {{"FileNew", *ParseShortcut("Ctrl+N"), {}}, {"Sub", {}, {{"Deep", {}, {}}}}}},
      {"Lone", *ParseShortcut("F5"), {}},
  });
  const std::string text =
      MenuStreamText(shortcuts, [](std::string_view name) { return "<" + std::string(name) + ">"; });
  EXPECT_EQ(text,
            "OsmetMenuStream 1\r\n"
            "1\tFileMenu\t<FileMenu>\t\r\n"
            "2\tFileNew\t<FileNew>\tCtrl+N\r\n"
            "2\tSub\t<Sub>\t\r\n"
            "3\tDeep\t<Deep>\t\r\n"
            "1\tLone\t<Lone>\tF5\r\n");
}

}  // namespace
}  // namespace osmet
