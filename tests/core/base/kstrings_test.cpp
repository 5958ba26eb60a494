/*
 * Tests TKStrings, a list of strings whose capacity is tracked apart from its count. It covers
 * range errors that leave the list as it was, growth of the capacity, copying and comparing, and
 * splitting text at line breaks. It also covers comma text and reading and writing files and
 * streams. ListOf adds lines one by one, so the capacity grows as it would in use.
 */
#include "base/kstrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

using Lines = std::vector<std::string>;

TKStrings ListOf(const Lines& lines) {
  TKStrings list;
  for (const auto& line : lines) list.Add(line);
  return list;
}

// Each operation uses the first index past its allowed range: Insert accepts the count itself, so
// count + 1 is used; SetCapacity accepts the count, so count - 1. Each must raise IndexError with
// the ListIndexOutOfRange text.
TEST(TKStringsTest, IndexOutsideTheListRaisesTheIndexError) {
  const struct {
    const char* what;
    std::function<void(TKStrings&)> operation;
  } cases[] = {
      {"Get(count)", [](TKStrings& l) { l.Get(l.Count()); }},
      {"Put(count)", [](TKStrings& l) { l.Put(l.Count(), "x"); }},
      {"Delete(count)", [](TKStrings& l) { l.Delete(l.Count()); }},
      {"Insert(count + 1)", [](TKStrings& l) { l.Insert(l.Count() + 1, "x"); }},
      {"SetCount(max + 1)", [](TKStrings& l) { l.SetCount(TKStrings::kMaxCapacity + 1); }},
      {"SetCapacity(count - 1)", [](TKStrings& l) { l.SetCapacity(l.Count() - 1); }},
      {"SetCapacity(max + 1)", [](TKStrings& l) { l.SetCapacity(TKStrings::kMaxCapacity + 1); }},
  };
  // A fresh two-line list per case, checked afterwards to be unchanged.
  for (const auto& c : cases) {
    TKStrings list = ListOf({"a", "b"});
    try {
      c.operation(list);
      ADD_FAILURE() << c.what << " raised nothing";
    } catch (const IndexError& e) {
      EXPECT_EQ(std::string(e.Text()), MessageText(MsgId::ListIndexOutOfRange)) << c.what;
    }
    EXPECT_EQ(list.Lines(), (Lines{"a", "b"})) << c.what;
  }
}

TEST(TKStringsTest, InsertPutAndDeleteKeepTheOrder) {
  TKStrings list = ListOf({"b"});
  list.Insert(list.Count(), "c");  // at count: appends
  list.Insert(0, "a");
  list.Put(1, "B");
  EXPECT_EQ(list.Lines(), (Lines{"a", "B", "c"}));
  list.Delete(0);
  EXPECT_EQ(list.Lines(), (Lines{"B", "c"}));
  EXPECT_EQ(list.IndexOf("c"), 1);
  EXPECT_EQ(list.IndexOf("b"), -1);  // with case
}

// Adding grows the capacity 32 entries at a time: the 33rd line takes it from 32 to 64.
TEST(TKStringsTest, CapacityGrowsInStepsOf32AndNeverBelowCount) {
  TKStrings list;
  EXPECT_EQ(list.Capacity(), 0u);
  for (int i = 0; i < 32; ++i) list.Add("x");
  EXPECT_EQ(list.Capacity(), 32u);
  list.Insert(0, "y");
  EXPECT_EQ(list.Capacity(), 64u);

  // SetCount above the capacity sets the capacity exactly to the new count and fills the new lines
  // with empty strings; shrinking the count later keeps the capacity.
  list.SetCount(100);
  EXPECT_EQ(list.Capacity(), 100u);
  EXPECT_EQ(list.Get(99), "");
  list.SetCount(2);
  EXPECT_EQ(list.Lines(), (Lines{"y", "x"}));
  EXPECT_EQ(list.Capacity(), 100u);

  // The capacity is a number; the largest one is taken without allocating.
  list.SetCapacity(TKStrings::kMaxCapacity);
  EXPECT_EQ(list.Capacity(), TKStrings::kMaxCapacity);

  // Clear resets the capacity as well as the count.
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Capacity(), 0u);
}

TEST(TKStringsTest, AddStringsAssignAndEquals) {
  TKStrings list = ListOf({"a", "b"});
  list.SetCapacity(2);
  // Adding the list to itself copies its two lines once, and the capacity grows to exactly 4, not
  // by a step of 32.
  list.AddStrings(list);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "a", "b"}));
  EXPECT_EQ(list.Capacity(), 4u);

  TKStrings copy;
  copy.Assign(list);
  EXPECT_TRUE(copy.Equals(list));
  // Assigning a list to itself keeps its lines.
  copy.Assign(copy);
  EXPECT_EQ(copy.Count(), 4u);

  const struct {
    Lines left;
    Lines right;
    bool equal;
  } cases[] = {
      {{"a", "b"}, {"a", "b"}, true},
      {{"a", "b"}, {"a", "B"}, false},
      {{"a"}, {"a", ""}, false},
      {{}, {}, true},
      // Compared by their text: the lines write the same bytes.
      {{"a\r\nb", "c"}, {"a", "b\r\nc"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.left).Equals(ListOf(c.right)), c.equal);
}

// CR, LF and CR LF each end a line, "\n\r" counts as two breaks, and a break at the very end adds
// no empty line; the old line is always replaced, and the capacity shrinks to the count.
TEST(TKStringsTest, SetTextSplitsAtEveryKindOfLineBreak) {
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"A\rB\nC", {"A", "B", "C"}},
      {"A\n\rB", {"A", "", "B"}},
      {"A\r\n\r", {"A", ""}},
      {"\r\n", {""}},
      {"A", {"A"}},
      {"", {}},
      {std::string("A\r\nB\0C\r\n", 8), {"A", "B"}},  // a NUL byte ends the text
      {"\x83\x41\r\n", {"\x83\x41"}},
  };
  for (const auto& c : cases) {
    TKStrings list = ListOf({"old"});
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << c.text;
    EXPECT_EQ(list.Capacity(), list.Count());
  }
  TKStrings list;
  list.SetText("A\r\n\r\nB\r\n");
  // Text writes CR LF after every line, so a list made from CR LF text gives the same text back.
  EXPECT_EQ(list.Text(), "A\r\n\r\nB\r\n");
}

TEST(TKStringsTest, CommaText) {
  // Items with a space or a comma are quoted on output, and reading that text back gives the same
  // items.
  TKStrings list = ListOf({"ab", "c d", "e,f"});
  EXPECT_EQ(list.CommaText(), "ab,\"c d\",\"e,f\"");
  TKStrings back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(back.Lines(), (Lines{"ab", "c d", "e,f"}));
  EXPECT_EQ(TKStrings().CommaText(), "");
  EXPECT_EQ(ListOf({"a\"b", ""}).CommaText(), "a\"b,");  // quotes are not escaped

  // Parsing splits at commas and at line breaks, even inside an open quote, and an empty text
  // clears the list.
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"a,b", {"a", "b"}},          {"a,,b", {"a", "", "b"}},     {",", {""}},
      {"a\"b\"", {"a", "b"}},       {"\"abc", {"abc"}},  // the quote is never closed
      {"\"a\"b,c", {"a", "", "c"}},                      // the character after the closing quote is skipped
      {"a\rb", {"a", "b"}},         {"\"x y\r\nz", {"x y", "z"}}, {"", {}},
  };
  for (const auto& c : cases) {
    TKStrings parsed = ListOf({"old"});
    parsed.SetCommaText(c.text);
    EXPECT_EQ(parsed.Lines(), c.lines) << c.text;
  }
}

TEST(TKStringsTest, LoadFromFileReadsLfAndCrLfLines) {
  test::TempDir dir;
  // A CR LF split by the 8,192-byte read buffer, and a CR inside a line.
  const std::string head = "a\r\nb\nc\rd\n";
  const std::string longLine(8191 - head.size(), 'x');  // its CR is byte 8191, its LF byte 8192
  const std::string path = dir.Write("list.txt", head + longLine + "\r\nlast");
  TKStrings list;
  list.LoadFromFile(path);
  // A lone CR inside a line is kept here, while SetText splits at it; a last line without a break
  // is still read.
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c\rd", longLine, "last"}));
  EXPECT_EQ(list.Capacity(), list.Count());

  // An empty file gives an empty list, and a file of one CR LF gives one empty line.
  list.LoadFromFile(dir.Write("empty.txt", ""));
  EXPECT_TRUE(list.Empty());
  list.LoadFromFile(dir.Write("one.txt", "\r\n"));
  EXPECT_EQ(list.Lines(), (Lines{""}));
}

TEST(TKStringsTest, AFileThatCannotBeReadLeavesTheListAlone) {
  test::TempDir dir;
  TKStrings list = ListOf({"kept"});
  EXPECT_THROW(list.LoadFromFile(dir.File("missing.txt")), IoError);
  EXPECT_THROW(list.LoadFromFile(dir.Path()), IoError);  // a folder
  EXPECT_EQ(list.Lines(), (Lines{"kept"}));
}

TEST(TKStringsTest, SaveToFileWritesEveryLineWithCrLf) {
  test::TempDir dir;
  const std::string path = dir.Write("out.txt", "an older and longer content\r\n");
  // SaveToFile truncates the older, longer file, writes 0 bytes for an empty list and raises
  // IoError for a missing folder.
  ListOf({"O1", "", "\x83\x41"}).SaveToFile(path);
  EXPECT_EQ(dir.Read("out.txt"), "O1\r\n\r\n\x83\x41\r\n");
  TKStrings().SaveToFile(path);
  EXPECT_EQ(dir.Read("out.txt"), "");
  EXPECT_THROW(ListOf({"x"}).SaveToFile(dir.File("no/such/folder.txt")), IoError);
}

TEST(TKStringsTest, Streams) {
  std::stringstream stream;
  ListOf({"a", "b"}).SaveToStream(stream);
  // SaveToStream writes CR LF after each line, as SaveToFile does.
  EXPECT_EQ(stream.str(), "a\r\nb\r\n");

  // The stream uses bare LF, and getline first moves past the line to skip.
  std::istringstream in("skip\nx\ny");
  std::string skipped;
  std::getline(in, skipped);
  TKStrings list = ListOf({"old"});
  list.LoadFromStream(in);  // from the current position on
  EXPECT_EQ(list.Lines(), (Lines{"x", "y"}));
  list.LoadFromStream(in);  // at the end: nothing
  EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace osmet
