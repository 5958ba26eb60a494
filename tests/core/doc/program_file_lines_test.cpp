// Programs read line by line from a document file, through windows of the
// file and sparse line marks, as the editor would show them.

#include "doc/program_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "doc/index_file.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// A document indexed into a copy, as opening it makes the working file.
struct IndexedDocument {
  test::TempDir dir;
  std::string copy;
  IndexResult index;

  explicit IndexedDocument(const std::string& text) {
    const std::string source = dir.Write("a.nc", text);
    copy = dir.File("copy.nc");
    index = IndexFile(source, copy, ProgramDialect{}, false);
  }

  std::vector<ByteRange> Ranges() const {
    std::vector<ByteRange> ranges;
    for (std::size_t n = 0; n < index.programs.size(); ++n) {
      const std::int64_t start = index.programs[n].offset;
      const std::int64_t end = n + 1 < index.programs.size() ? index.programs[n + 1].offset : index.copySize;
      ranges.push_back({start, end - start});
    }
    return ranges;
  }
};

std::vector<std::string> AllLines(const ProgramLineReader& reader) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < reader.LineCount(); ++row) lines.push_back(reader.Line(row));
  return lines;
}

TEST(FilePrograms, ReadEachProgramAsTheEditorWould) {
  // LF and CR LF line ends, "%" lines dropped, a lone CR kept in its line,
  // a rewritten program number.
  IndexedDocument document("%\nO0010\nA\rB\nM30\nO20(B)\nG0X1.\r\nM99\n%\n");
  ASSERT_TRUE(document.index.Ok());
  const FilePrograms programs(document.copy, document.Ranges());
  ASSERT_EQ(programs.Count(), 2U);
  EXPECT_EQ(AllLines(programs.Program(0)), (std::vector<std::string>{"O0010", "A\rB", "M30", ""}));
  EXPECT_EQ(AllLines(programs.Program(1)), (std::vector<std::string>{"O0020(B)", "G0X1.", "M99", ""}));
  EXPECT_THROW(programs.Program(1).Line(4), IndexError);
  EXPECT_THROW(programs.Program(2), std::out_of_range);
}

TEST(FilePrograms, ReadLongProgramsInAnyOrder) {
  // Lines across window boundaries, one line longer than a window, and more
  // lines than one mark interval, read forwards, backwards and by jumps.
  std::string text = "O0001\r\n";
  std::vector<std::string> expected = {"O0001"};
  for (int i = 0; i < 3000; ++i) {
    std::string line = "G1X" + std::to_string(i) + ".";
    if (i == 1000) line += std::string(40000, 'Y');
    text += line + (i % 2 ? "\r\n" : "\n");
    expected.push_back(line);
  }
  text += "O0002\r\nM99\r\n";
  expected.push_back("");  // the copy ends every line with CR LF
  IndexedDocument document(text);
  ASSERT_TRUE(document.index.Ok());
  const FilePrograms programs(document.copy, document.Ranges());
  const ProgramLineReader& reader = programs.Program(0);
  ASSERT_EQ(reader.LineCount(), expected.size());

  for (std::size_t row = 0; row < expected.size(); ++row) ASSERT_EQ(reader.Line(row), expected[row]) << row;
  for (std::size_t row = expected.size(); row-- > 0;) ASSERT_EQ(reader.Line(row), expected[row]) << row;
  for (const std::size_t row : {2999U, 3U, 1001U, 256U, 255U, 257U, 0U, 1000U, 1002U}) {
    ASSERT_EQ(reader.Line(row), expected[row]) << row;
  }
  // A call and a return: the other program, then on where the caller was.
  EXPECT_EQ(AllLines(programs.Program(1)), (std::vector<std::string>{"O0002", "M99", ""}));
  EXPECT_EQ(reader.Line(1003), expected[1003]);
}

}  // namespace
}  // namespace osmet
