// Writing documents, the save question, save-as and backups.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "doc/file_dialogs.h"
#include "doc/message_text.h"
#include "document_fixture.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

// Writing files larger than `bytes` fails while this lives (also for root).
class FileSizeLimit {
 public:
  // Remembers the current file-size limit and SIGXFSZ handler so the destructor can put both back.
  // It then ignores SIGXFSZ, so a write past the limit fails with an error instead of the signal
  // ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit drops; the hard limit keeps the value read into old_, so the destructor
    // may raise the soft limit again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit comes back before the handler, so the default SIGXFSZ action returns only once
  // writes are no longer capped.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  // The handler that was in place before the constructor ran.
  sighandler_t oldHandler_;
};

// The tests below take doc_, editor_, ui_, dir_, docs_, times_ and the file helpers from
// DocumentTest.
class DocumentSaveTest : public DocumentTest {};

// The "%" frame is written only when the opened text had it. An LF-only file comes out with CR LF
// and a final line end. O0020 before O0010 is written in number order, and two O0001 programs keep
// their file order.
TEST_F(DocumentSaveTest, WriteDocumentFramesWithPercentLinesOnlyWhenTheFileHadThem) {
  const struct {
    std::string opened;
    std::string written;
  } cases[] = {
      {"%\r\nO0001\r\nA\r\n%\r\n", "%\r\nO0001\r\nA\r\n%\r\n"},
      {"(HEAD)\nO0001\nA", "(HEAD)\r\nO0001\r\nA\r\n"},
      {"O0020\r\nB\r\nO0010\r\nA\r\n", "O0010\r\nA\r\nO0020\r\nB\r\n"},
      {"O0001\r\nFIRST\r\nO0001\r\nSECOND\r\n", "O0001\r\nFIRST\r\nO0001\r\nSECOND\r\n"},
  };
  // Each case opens its own text and writes the same out.nc, replacing the previous case's output.
  for (const auto& c : cases) {
    Open(c.opened);
    doc_.WriteDocument(DocPath("out.nc"));
    EXPECT_EQ(ReadDoc("out.nc"), c.written);
  }
}

TEST_F(DocumentSaveTest, WriteDocumentLeavesTheLibraryOut) {
  dir_.Write("home/Macro.sys", "O9001\r\nM99\r\nO0050\r\nM99\r\n");
  Open("O0001\r\nM30\r\nO0100\r\nM30\r\n");
  // The library programs O0050 and O9001 from home/Macro.sys appear in number order among the
  // file's own, though the first write leaves them out.
  ASSERT_EQ(DisplayEntries(), (Lines{"O:0001", "O:0050", "O:0100", "O:9001"}));
  doc_.WriteDocument(DocPath("out.nc"));
  EXPECT_EQ(ReadDoc("out.nc"), "O0001\r\nM30\r\nO0100\r\nM30\r\n");

  // An edited library program is the user's from then on.
  ASSERT_TRUE(doc_.ShowProgram(1));
  // Display position 1 is O0050, the library program. Once committed, it is written between O0001
  // and O0100 by number.
  editor_.Type({"O0050", "M99 (MINE)", ""});
  ASSERT_TRUE(doc_.CommitProgram());
  doc_.WriteDocument(DocPath("out.nc"));
  EXPECT_EQ(ReadDoc("out.nc"), "O0001\r\nM30\r\nO0050\r\nM99 (MINE)\r\nO0100\r\nM30\r\n");
}

// The committed line of 200 X's makes the new file larger than the 64-byte limit, so the write
// fails. The old a.nc must stay as it was, and the document must stay modified.
TEST_F(DocumentSaveTest, AFailedSaveLeavesTheOldFileAndTheChanges) {
  Open("O0001\r\nA\r\n");
  editor_.Type({"O0001", std::string(200, 'X'), ""});
  ASSERT_TRUE(doc_.CommitProgram());
  {
    // The block ends the limit before the checks below read the file back.
    FileSizeLimit limit(64);
    EXPECT_FALSE(doc_.Save());
  }
  EXPECT_EQ(ReadDoc("a.nc"), "O0001\r\nA\r\n");
  EXPECT_TRUE(doc_.Modified());
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown.back().kind, MessageKind::Error);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(docs_), {}), 1);  // no temporary left
}

TEST_F(DocumentSaveTest, SaveWritesTheFileAndTakesItsTime) {
  Open("O0001\r\nA\r\n");
  editor_.Type({"O0001", "B", ""});
  // Set before Save so the time the document takes afterwards is known to come from the written
  // file: 42.
  times_.times[DocPath("a.nc")] = 42;
  ASSERT_TRUE(doc_.Save());
  EXPECT_EQ(ReadDoc("a.nc"), "O0001\r\nB\r\n");
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(doc_.DocumentTime(), FileTime{42});
}

// goesOn tells the caller whether it may go on. Yes counts as going on only when the save really
// happens. No save choice is queued for the untitled case, so its save-as ends cancelled.
TEST_F(DocumentSaveTest, AYesThatDoesNotSaveCountsAsCancel) {
  enum class Kind { Named, Untitled, Failing };
  const struct {
    const char* name;
    Kind kind;
    MessageAnswer answer;
    bool goesOn;
    bool stillModified;
  } cases[] = {
      {"no", Kind::Named, MessageAnswer::No, true, true},
      {"cancel", Kind::Named, MessageAnswer::Cancel, false, true},
      {"yes and saved", Kind::Named, MessageAnswer::Yes, true, false},
      {"yes and save-as cancelled", Kind::Untitled, MessageAnswer::Yes, false, true},
      {"yes and the save failed", Kind::Failing, MessageAnswer::Yes, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == Kind::Untitled) {
      doc_.NewDocument();
    } else {
      Open("O0001\r\nA\r\n");
    }
    // 100 B's push the saved file past the 64-byte limit in the failing case.
    editor_.Type({"O0001", std::string(100, 'B'), ""});
    // Cleared so that shown[0] is this case's question and not an earlier message.
    ui_.shown.clear();
    ui_.answers = {c.answer};
    bool goesOn = false;
    // The commit happens before the limit is created, so only the save made under AskSaveChanges
    // meets the cap. The limit ends with the branch.
    if (c.kind == Kind::Failing) {
      ASSERT_TRUE(doc_.CommitProgram());
      FileSizeLimit limit(64);
      goesOn = doc_.AskSaveChanges();
    } else {
      goesOn = doc_.AskSaveChanges();
    }
    EXPECT_EQ(goesOn, c.goesOn);
    EXPECT_EQ(doc_.Modified(), c.stillModified);
    ASSERT_FALSE(ui_.shown.empty());
    EXPECT_EQ(ui_.shown[0].kind, MessageKind::Question);
    EXPECT_EQ(ui_.shown[0].buttons, MessageButtons::YesNoCancel);
    // The question names the document by its cp932 form of Name().
    EXPECT_EQ(ui_.shown[0].text, MessageWith(MsgId::SaveChangesQuestion, cp932::FromUtf8(doc_.Name())));
  }
}

// A Cancel answer to the save question stops NewDocumentCommand and OpenCommand. The name and
// programs stay as they were, and no open dialog is requested.
TEST_F(DocumentSaveTest, TheCallerStopsOnCancel) {
  Open("O0001\r\nA\r\nO0002\r\n");
  editor_.Type({"O0001", "CHANGED", ""});
  ui_.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(doc_.NewDocumentCommand());
  EXPECT_EQ(doc_.Name(), DocPath("a.nc"));
  EXPECT_EQ(DisplayEntries(), (Lines{"O:0001", "O:0002"}));
  EXPECT_EQ(doc_.OpenCommand(OpenKind::CloseAndOpen).kind, OpenOutcome::Kind::Cancelled);
  EXPECT_TRUE(ui_.openRequests.empty());
}

TEST_F(DocumentSaveTest, SaveAsCutsADoubledExtensionOfTheFileNameOnly) {
  const std::string dotted = Folder(dir_.File("docs/dir.v1.2"));
  const struct {
    std::string chosen;
    std::string saved;
  } cases[] = {
      {DocPath("A.NC.NCD"), DocPath("A.NC")},
      {DocPath("B.NCD"), DocPath("B.NCD")},
      {dotted + "/C", dotted + "/C"},
      {dotted + "/D.NC", dotted + "/D.NC"},
  };
  for (const auto& c : cases) {
    doc_.NewDocument();
    ui_.saveChoices = {c.chosen};
    ASSERT_TRUE(doc_.Save());
    EXPECT_EQ(doc_.Name(), c.saved);
    // A new document holds the single program O0001.
    EXPECT_EQ(ReadFile(c.saved), "O0001\r\n");
    // Each saved path becomes history entry 0.
    EXPECT_EQ(history_.At(0), c.saved);
  }
  // Only the last request is checked. All four cases build it from the same options.
  const FileDialogRequest& request = ui_.saveRequests.back();
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(request.defaultExtension, "NCD");
  EXPECT_EQ(request.filterSjis, DocumentFileFilter(op_.Options()));
  EXPECT_EQ(request.fileName, "Untitled");
}

// The old file is copied only when backups are on and the folder is set and differs from the
// document's own. The same folder with a trailing slash counts as another folder's twin, and
// docs_/../docs counts as the document's own.
TEST_F(DocumentSaveTest, BackupsGoToAnotherFolderOnly) {
  const std::string backups = Folder(dir_.File("backups"));
  const struct {
    const char* name;
    bool backUp;
    std::string folder;
    bool copied;
  } cases[] = {
      {"another folder", true, backups, true},
      {"another folder, with a trailing slash", true, backups + "/", true},
      {"the document's own folder", true, docs_, false},
      {"the document's own folder, spelled otherwise", true, docs_ + "/../docs", false},
      {"no folder", true, "", false},
      {"backups off", false, backups, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's copy is removed so that exists() reports this case alone.
    std::filesystem::remove(backups + "/a.nc");
    Open("O0001\r\n(OLD)\r\n");
    op_.Options().SetBackUp(c.backUp);
    op_.Options().SetBackUpDir(cp932::FromUtf8(c.folder));
    editor_.Type({"O0001", "(NEW)", ""});
    ASSERT_TRUE(doc_.Save());
    EXPECT_EQ(ReadDoc("a.nc"), "O0001\r\n(NEW)\r\n");
    EXPECT_EQ(std::filesystem::exists(backups + "/a.nc"), c.copied);
    if (c.copied) {
      // The backup holds the text before the save: (OLD), not (NEW).
      EXPECT_EQ(ReadFile(backups + "/a.nc"), "O0001\r\n(OLD)\r\n");
    }
  }
}

// A save with no edit since opening makes no backup copy.
TEST_F(DocumentSaveTest, AnUnchangedDocumentIsNotBackedUpAgain) {
  const std::string backups = Folder(dir_.File("backups"));
  op_.Options().SetBackUp(true);
  op_.Options().SetBackUpDir(cp932::FromUtf8(backups));
  Open("O0001\r\n");
  ASSERT_TRUE(doc_.Save());
  EXPECT_FALSE(std::filesystem::exists(backups + "/a.nc"));
}

// Each OpenExt pattern becomes one group, followed by the all-files group. The default extension
// is the first pattern of OpenExt1 without "*.", keeping its case ("*.nc" gives "nc"). With both
// patterns empty, only all-files remains and the extension falls back to NCD.
TEST_F(DocumentSaveTest, FileFilterAndDefaultExtensionFromTheOptions) {
  op_.Options().SetOpenExt1("*.NCD;*.NC");
  op_.Options().SetOpenExt2("*.TXT");
  EXPECT_EQ(cp932::ToUtf8(DocumentFileFilter(op_.Options())),
            "NCﾃﾞｰﾀﾌｧｲﾙ1 (*.NCD;*.NC)|*.NCD;*.NC|NCﾃﾞｰﾀﾌｧｲﾙ2 (*.TXT)|*.TXT|すべてのﾌｧｲﾙ (*.*)|*.*");
  EXPECT_EQ(DefaultSaveExtension(op_.Options()), "NCD");
  op_.Options().SetOpenExt1("*.nc");
  EXPECT_EQ(DefaultSaveExtension(op_.Options()), "nc");
  op_.Options().SetOpenExt1("");
  op_.Options().SetOpenExt2("");
  EXPECT_EQ(cp932::ToUtf8(DocumentFileFilter(op_.Options())), "すべてのﾌｧｲﾙ (*.*)|*.*");
  EXPECT_EQ(DefaultSaveExtension(op_.Options()), "NCD");
}

}  // namespace
}  // namespace osmet::test
