// Indexing an NC text: program-number lines, the "%" rules, head text,
// refusals, and the same result however the bytes arrive.

#include "doc/index_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/index_file.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// kL is the second dialect, in which a program line also carries a "/".
constexpr ProgramDialect kO{'O'};
constexpr ProgramDialect kL{'L'};

// Collects the copy that the scanner writes of the text.
class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text += bytes; }
  std::string text;
};

struct Scanned {
  IndexResult result;
  std::string copy;
};

// Feeds the text in pieces of pieceSize bytes, by default 1 MiB, so usual texts arrive in one
// piece. For 10 bytes in pieces of 4, it writes bytes 0–3, 4–7, then 8–9. Feeding stops once the
// scanner reports failure, and Finish yields the result.
Scanned Scan(const std::string& text, ProgramDialect dialect = kO, std::size_t pieceSize = 1 << 20) {
  StringSink copy;
  IndexScanner scanner(dialect, copy);
  for (std::size_t at = 0; at < text.size() && !scanner.Failed(); at += pieceSize) {
    scanner.Write(std::string_view(text).substr(at, pieceSize));
  }
  return {scanner.Finish(), copy.text};
}

std::vector<std::string> Entries(const IndexResult& result) {
  std::vector<std::string> entries;
  for (const IndexedProgram& program : result.programs) entries.push_back(program.entry);
  return entries;
}

// entries are the programs' first lines as rewritten, and copy is the exact text expected from the
// sink.
struct Case {
  const char* name;
  std::string text;
  ProgramDialect dialect;
  std::vector<std::string> entries;
  std::string copy;
};

// After an opening "%" line, the next line gets a synthetic program line before it unless it is
// itself a program line. The rule covers only that one next line.
const Case kCases[] = {
    {"percent lines are dropped and the number padded",
     "%\r\nO12(A)\r\nG0X0\r\n%\r\n",
     kO,
     {"O0012(A)"},
     "O0012(A)\r\nG0X0\r\n"},
    {"synthetic O0001 before text after the first percent",
     "%\r\n(COMMENT)\r\nO0002\r\nG1\r\n",
     kO,
     {"O0001", "O0002"},
     "O0001\r\n(COMMENT)\r\nO0002\r\nG1\r\n"},
    {"synthetic O0001 before an empty line", "%\r\n\r\nO0002\r\n", kO, {"O0001", "O0002"}, "O0001\r\n\r\nO0002\r\n"},
    {"the percent rule is spent after the line that follows",
     "%\r\nO0005\r\nG0X0\r\n%\r\n(TAIL)\r\n",
     kO,
     {"O0005"},
     "O0005\r\nG0X0\r\n(TAIL)\r\n"},
    {"head text stays in front of the first program",
     "(HEAD)\r\nO0001\r\nG0\r\n",
     kO,
     {"O0001"},
     "(HEAD)\r\nO0001\r\nG0\r\n"},
    {"bare LF line ends become CR LF", "O0001\nG0\n", kO, {"O0001"}, "O0001\r\nG0\r\n"},
    {"a lone CR stays inside its line", "O0001\r\nG0\rX1\r\n", kO, {"O0001"}, "O0001\r\nG0\rX1\r\n"},
    {"the last line gets a line end", "O0001\r\nG0", kO, {"O0001"}, "O0001\r\nG0\r\n"},
    {"a lower-case letter starts a program too",
     "O0001\r\no0002(x)\r\n",
     kO,
     {"O0001", "o0002(x)"},
     "O0001\r\no0002(x)\r\n"},
    {"second dialect: slash lines are programs, others text",
     "L10/ABC\r\nL5\r\nX1\r\n",
     kL,
     {"L0010/ABC"},
     "L0010/ABC\r\nL5\r\nX1\r\n"},
    {"second dialect: the synthetic program carries the slash",
     "%\r\nX1\r\nL0002/\r\n",
     kL,
     {"L0001/", "L0002/"},
     "L0001/\r\nX1\r\nL0002/\r\n"},
    {"second dialect: an L line after the percent line is text",
     "%\r\nL5\r\nL0002/\r\n",
     kL,
     {"L0001/", "L0002/"},
     "L0001/\r\nL5\r\nL0002/\r\n"},
    {"equal first lines are separate programs",
     "O0001\r\nA\r\nO0001\r\nB\r\n",
     kO,
     {"O0001", "O0001"},
     "O0001\r\nA\r\nO0001\r\nB\r\n"},
};

// Beyond the entries, copySize must equal the copy's length, and each program's offset must point
// at its entry in the copy.
TEST(IndexScanner, LinesProgramsAndCopy) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Scanned scanned = Scan(c.text, c.dialect);
    ASSERT_TRUE(scanned.result.Ok());
    EXPECT_EQ(Entries(scanned.result), c.entries);
    EXPECT_EQ(scanned.copy, c.copy);
    EXPECT_EQ(scanned.result.copySize, static_cast<std::int64_t>(c.copy.size()));
    for (const IndexedProgram& program : scanned.result.programs) {
      // For "O0001\r\n(COMMENT)\r\nO0002", the second program's offset is 7 + 11 = 18, where
      // "O0002" starts.
      EXPECT_EQ(c.copy.compare(static_cast<std::size_t>(program.offset), program.entry.size(), program.entry), 0);
    }
  }
}

// Pieces of 1 to 4 bytes split CR LF pairs and program lines across writes, so the scanner must
// carry partial lines between calls.
TEST(IndexScanner, TheSameResultWhateverThePiecesTheBytesComeIn) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Scanned whole = Scan(c.text, c.dialect);
    for (std::size_t piece = 1; piece <= 4; ++piece) {
      const Scanned pieces = Scan(c.text, c.dialect, piece);
      EXPECT_EQ(pieces.copy, whole.copy);
      EXPECT_EQ(Entries(pieces.result), Entries(whole.result));
    }
  }
}

TEST(IndexScanner, SyntheticAndRewrittenProgramsAreMarked) {
  const Scanned scanned = Scan("%\r\n(C)\r\nO12(A)\r\n");
  ASSERT_EQ(scanned.result.programs.size(), 2u);
  EXPECT_TRUE(scanned.result.programs[0].synthetic);
  EXPECT_EQ(scanned.result.programs[0].line, 2);
  EXPECT_EQ(scanned.result.programs[1].original, "O12(A)");
  EXPECT_EQ(scanned.result.programs[1].line, 3);
  EXPECT_EQ(scanned.result.percentLines, 1);
}

TEST(IndexScanner, Refusals) {
  struct Refusal {
    std::string text;
    IndexFailure failure;
    std::int64_t line;
  };
  // A failureLine of 0 means no program was found at all. Otherwise it is the 1-based line
  // refused. The string built with length 11 keeps its embedded NUL.
  const Refusal refusals[] = {
      {"(NO PROGRAM)\r\nG0\r\n", IndexFailure::NoProgram, 0},
      {"", IndexFailure::NoProgram, 0},
      {"%\r\n(ONLY TEXT)\r\n%\r\n", IndexFailure::NoProgram, 0},
      {"O0001\r\nG0\r\nO0\r\n", IndexFailure::BadProgramNumber, 3},
      {"OA1\r\n", IndexFailure::BadProgramNumber, 1},
      {std::string("O0001\r\nG0\0X", 11), IndexFailure::BinaryData, 2},
      {"O0001(" + std::string(kMaxProgramLineBytes, 'x') + ")\r\n", IndexFailure::ProgramLineTooLong, 1},
  };
  for (const Refusal& r : refusals) {
    // Each refusal is checked fed byte by byte and fed whole.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{1} << 20}) {
      const Scanned scanned = Scan(r.text, kO, piece);
      // The first 20 bytes identify the failing case.
      EXPECT_EQ(scanned.result.failure, r.failure) << r.text.substr(0, 20);
      EXPECT_EQ(scanned.result.failureLine, r.line) << r.text.substr(0, 20);
    }
  }
  // failureText is the refused line without its line end.
  EXPECT_EQ(Scan("OA1\r\n").result.failureText, "OA1");
}

// In the second dialect, a long line without a slash is text and passes. The same line ending in
// "/" is a program line and too long. Pieces of 7 bytes cut it many times.
TEST(IndexScanner, LongTextLinesOfTheSecondDialect) {
  const std::string longText = "L" + std::string(kMaxProgramLineBytes + 10, 'x');
  const Scanned text = Scan("L0001/\r\n" + longText + "\r\n", kL, 7);
  ASSERT_TRUE(text.result.Ok());
  EXPECT_EQ(text.copy, "L0001/\r\n" + longText + "\r\n");
  const Scanned tooLong = Scan("L0001/\r\n" + longText + "/\r\n", kL, 7);
  EXPECT_EQ(tooLong.result.failure, IndexFailure::ProgramLineTooLong);
}

TEST(IndexScanner, ReorderIsNeededOnlyWhenProgramsAreOutOfOrder) {
  EXPECT_TRUE(Scan("O0020\r\nO0010\r\n").result.NeedsReorder());
  // o0020 ranks equal to O0020, so a repeated number in either case still counts as in order.
  EXPECT_FALSE(Scan("O0010\r\nO0020\r\no0020\r\n").result.NeedsReorder());
}

// The source uses lone CRs as line ends. Read as is, the whole file is one line holding one
// program. With conversion it becomes three CR LF lines and two programs.
TEST(IndexFile, ReadsTheFileConvertsLineEndsOnRequestAndWritesTheCopy) {
  test::TempDir dir;
  const std::string source = dir.Write("a.nc", std::string("O0001\rG0\rO0002\r", 15));
  const IndexResult asRead = IndexFile(source, dir.File("copy"), kO, false);
  ASSERT_TRUE(asRead.Ok());
  EXPECT_EQ(asRead.programs.size(), 1u);  // one long line
  const IndexResult converted = IndexFile(source, dir.File("copy"), kO, true);
  ASSERT_TRUE(converted.Ok());
  EXPECT_EQ(converted.programs.size(), 2u);
  EXPECT_EQ(dir.Read("copy"), "O0001\r\nG0\r\nO0002\r\n");

  // An empty copy path indexes without writing, yet reports the same copySize as the converted
  // copy.
  const IndexResult indexOnly = IndexFile(source, "", kO, true);
  EXPECT_EQ(indexOnly.copySize, converted.copySize);
}

TEST(IndexFile, AMissingFileOrAFolderIsUnreadable) {
  test::TempDir dir;
  EXPECT_EQ(IndexFile(dir.File("missing.nc"), "", kO, false).failure, IndexFailure::Unreadable);
  // A folder fails the same way as a missing file.
  EXPECT_EQ(IndexFile(dir.Path(), "", kO, false).failure, IndexFailure::Unreadable);
}

}  // namespace
}  // namespace osmet
