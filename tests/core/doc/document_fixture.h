/*
 * Shared fixture for the document tests. Each test gets a temporary folder with docs, home and
 * scratch subfolders, and an NcDocument that reaches the fake editor, the recording Ui, the file
 * times and the event recorder through DocumentPorts. Members are built in declaration order, so
 * the folders exist before ScratchFiles, the history and the document that take their paths. doc_
 * is declared last because it takes op_, the history and the ports at construction. The
 * constructor loads the default settings and applies them before any test opens a file.
 */
#pragma once
// A document over scratch files in a fresh folder, with a fake editor, a
// recording Ui, file times the test decides, and recorded events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "doc/nc_document.h"
#include "doc/scratch_files.h"
#include "options/osmet_op.h"
#include "support/fake_editor.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet::test {

// Modification times as the test sets them; a file without one has time 1
// while it exists.
class FakeFileTimes final : public FileTimes {
 public:
  // A missing path has no time at all; an existing path with no entry gets time 1, which is why an
  // opened document reports FileTime 1.
  std::optional<FileTime> ModificationTime(const std::string& path) const override {
    if (!std::filesystem::exists(path)) return std::nullopt;
    const auto it = times.find(path);
    return it == times.end() ? FileTime{1} : it->second;
  }
  // Looked up by the exact path string, so a differently spelled path for the same file finds no
  // entry.
  std::map<std::string, FileTime> times;
};

// Counts or records each callback, so tests can check how often the document raised it and with
// what path.
class RecordingEvents final : public DocumentEvents {
 public:
  void NameChanged() override { ++nameChanges; }
  void ProgramShown() override { ++programsShown; }
  void DocumentReplaced() override { ++replaced; }
  void ListSearchCleared() override { ++listSearchCleared; }
  void LoadToolList(const std::string& path) override { toolLists.push_back(path); }
  void PathOutputFolderChanged(const std::string& folder) override { outputFolders.push_back(folder); }

  int nameChanges = 0;
  int programsShown = 0;
  int replaced = 0;
  int listSearchCleared = 0;
  std::vector<std::string> toolLists;
  std::vector<std::string> outputFolders;
};

class DocumentTest : public ::testing::Test {
 protected:
  // ApplyOptions must follow SetSettingsDefaults so the document reads the defaults; tests that
  // change options call it again themselves.
  DocumentTest() {
    op_.SetSettingsDefaults();
    doc_.ApplyOptions();
  }

  // Writes a file in the documents folder; returns its path.
  std::string WriteDoc(const std::string& name, const std::string& bytes) const {
    return dir_.Write("docs/" + name, bytes);
  }
  std::string ReadDoc(const std::string& name) const { return dir_.Read("docs/" + name); }
  std::string DocPath(const std::string& name) const { return docs_ + "/" + name; }
  // The working scratch file holds the document's text as the document keeps it, after reordering
  // and removal of % lines.
  std::string Working() const { return ReadFile(scratch_.Path(ScratchRole::Working)); }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> DisplayEntries() const {
    std::vector<std::string> entries;
    for (const ProgramEntry& entry : doc_.Index().Entries()) entries.push_back(entry.displayEntry);
    return entries;
  }

  // Opens a document made of `text`.
  void Open(const std::string& text, const std::string& name = "a.nc") {
    // A failing ASSERT here only leaves this helper; the calling test keeps running.
    ASSERT_TRUE(doc_.OpenDocument(WriteDoc(name, text)));
  }

  bool Shown(MsgId id) const {
    for (const ShownMessage& message : ui_.shown) {
      if (message.text == MessageText(id)) return true;
    }
    return false;
  }

  // Creates the folder with any missing parents, even if it already exists, and returns the path
  // so it can serve in member initialisers.
  static std::string Folder(const std::string& path) {
    std::filesystem::create_directories(path);
    return path;
  }

  TempDir dir_;
  std::string docs_ = Folder(dir_.File("docs"));
  std::string home_ = Folder(dir_.File("home"));
  std::string scratchFolder_ = Folder(dir_.File("scratch"));
  ScratchFiles scratch_{scratchFolder_};
  TOsmetOp op_;
  FakeEditor editor_;
  FakeUi ui_;
  FakeFileTimes times_;
  RecordingEvents events_;
  DocumentHistory history_{home_ + "/OsmetWin.Hst"};
  NcDocument doc_{op_, DocumentFiles::From(scratch_), home_, history_, DocumentPorts{editor_, ui_, times_, events_}};
};

}  // namespace osmet::test
