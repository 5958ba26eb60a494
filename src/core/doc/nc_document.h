#pragma once
// NcDocument: the NC document of the main window. The document lives in the
// working file, never in memory as a whole; the editor shows one program of
// it at a time (through the program file), and the program index lists its
// programs in ascending order. Every operation that reads or changes the
// document goes through here or through the program store it owns.
//
// The editor is reached only through EditorPort, every question and message
// goes through Ui, file times through FileTimes, and what the rest of the
// application must follow through DocumentEvents.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "doc/document_events.h"
#include "doc/document_history.h"
#include "doc/editor_port.h"
#include "doc/file_times.h"
#include "doc/program_line.h"
#include "doc/program_store.h"
#include "doc/scratch_files.h"
#include "options/osmet_op.h"

namespace osmet {

// The scratch files the document works with (UTF-8 paths).
struct DocumentFiles {
  std::string working;  // the whole document (and the library)
  std::string program;  // the current program, as the editor holds it
  std::string general;  // text being read, the library's copy
  std::string sort;     // reordering, the source of reading programs

  static DocumentFiles From(const ScratchFiles& scratch);
};

struct DocumentPorts {
  EditorPort& editor;
  Ui& ui;
  const FileTimes& fileTimes;
  DocumentEvents& events;
};

enum class GoToOutcome {
  Shown,    // the program existed
  Created,  // a new program was made
  Refused,  // nothing changed (the editor's changes were refused, or no such number can exist)
};

enum class ReadOutcome {
  Finished,  // every program of the file was offered
  Stopped,   // "中止" or the user's stop ended reading early
  Failed,    // nothing was read: the file was refused or the editor's changes were
};

enum class OpenKind {
  Open,          // "開く(&O)...": into a new instance when a named document is open
  CloseAndOpen,  // "閉じて開く(&L)...": always here
};

struct OpenOutcome {
  enum class Kind {
    Cancelled,      // nothing changed
    Opened,         // the document is open here
    NewDocument,    // the file could not be indexed: a new document instead
    OpenElsewhere,  // start another instance with `path`
  };
  Kind kind = Kind::Cancelled;
  std::string path;
};

class NcDocument {
 public:
  NcDocument(const TOsmetOp& op, DocumentFiles files, std::string programFolder, DocumentHistory& history,
             DocumentPorts ports);

  // ---- State
  // The full path of the file (UTF-8), or "Untitled".
  const std::string& Name() const { return name_; }
  bool IsUntitled() const;
  // The folder of the file, where the file dialogs start; the program folder
  // while the document is untitled.
  std::string DocumentFolder() const;
  bool Modified() const { return modified_; }
  void MarkModified() { modified_ = true; }
  // The file's modification time when it was read or saved; nothing means
  // "not read yet", so the next activation loads the file.
  const std::optional<FileTime>& DocumentTime() const { return documentTime_; }
  void SetDocumentTime(std::optional<FileTime> time) { documentTime_ = time; }
  ProgramDialect Dialect() const { return dialect_; }
  // Takes the program letter (and so the dialect) from Ono_Adress.
  void ApplyOptions();
  bool LibraryLoaded() const { return libraryLoaded_; }

  const ProgramIndex& Index() const { return store_.Index(); }
  // The program list renumbers, copies and deletes programs through the
  // store, and then marks the document modified.
  ProgramStore& Store() { return store_; }
  const ProgramStore& Store() const { return store_; }
  long CurrentProgram() const { return store_.Index().Current(); }
  // The number in characters 2..5 of the editor's first line.
  std::int32_t CurrentNumber() const { return currentNumber_; }
  void SetDrawingProgram(long index) { store_.SetDrawingProgram(index); }

  // "name - Osmet for Windows" (Shift-JIS): window caption and title.
  std::string Caption() const;
  // "file name - Osmet": the title while the application is inactive.
  std::string InactiveCaption() const;
  void SetDocumentName(std::string name);

  // ---- Programs
  // Writes the editor's changes back into the working file. False when the
  // editor holds a program-number line other than its first (the line is
  // shown and the message given); the calling operation then stops.
  [[nodiscard]] bool CommitProgram();
  // Makes program `index` current and loads it into the editor.
  bool ShowProgram(std::size_t index);
  ByteRange ProgramRange(std::size_t index) const { return store_.Range(index); }
  GoToOutcome GoToProgram(std::int32_t number);
  // "１つ前のﾌﾟﾛｸﾞﾗﾑ" / "１つ次のﾌﾟﾛｸﾞﾗﾑ", wrapping around.
  bool ShowPreviousProgram();
  bool ShowNextProgram();

  // ---- Documents
  // Indexes the file into the working file and shows its first program.
  // False (after the format message) when it cannot be indexed; the caller
  // then makes a new document.
  bool OpenDocument(const std::string& path);
  // One program: the letter and 0001.
  void NewDocument();
  // Writes the document's programs to `path` atomically (see the .cpp).
  void WriteDocument(const std::string& path) const;

  // ---- Commands
  // Asks whether to save a modified document; false means the calling
  // operation stops (Cancel, or "Yes" and the save failed or was cancelled).
  bool AskSaveChanges();
  bool Save();                // "上書き保存(&S)"
  bool SaveAs();              // "名前を付けて保存(&A)..."
  bool NewDocumentCommand();  // "新規作成(&N)"
  OpenOutcome OpenCommand(OpenKind kind);
  // History item `item` (0 = "&1"); with Ctrl held it opens here.
  OpenOutcome OpenHistoryItem(std::size_t item, bool ctrlHeld);
  // Falls back to a new document when the file cannot be indexed.
  OpenOutcome OpenOrNew(const std::string& path);

  // ---- Reading programs from another file
  ReadOutcome ReadPrograms(const std::string& path);
  // "ﾌﾟﾛｸﾞﾗﾑの読込み(&D)...": the dialog, reading, and the closing message.
  bool ReadProgramsCommand();
  // Files dropped on the window; with Shift held each is deleted after it
  // was read completely.
  bool DropFiles(const std::vector<std::string>& paths, bool shiftHeld);

  // "ﾃｷｽﾄの挿入(&I)...": a file's text at the caret.
  bool InsertText();

  // The time-stamp check when the application becomes active.
  void Activated();

 private:
  struct ReadState;
  enum class ReadStep { Next, Abort };

  std::string NameSjis() const;
  bool RefuseLine(std::size_t row);
  bool MergeLibrary();
  void ForgetDocument();
  bool SaveTo(const std::string& path, bool backUp);
  void AddToHistoryReported(const std::string& path);
  void ShowInEditor(const std::string& text);
  ReadStep ReadOneProgram(std::string entry, ReadState& state);
  ReadOutcome ReadProgramsReported(const std::string& path);

  const TOsmetOp& op_;
  DocumentFiles files_;
  std::string programFolder_;
  DocumentHistory& history_;
  DocumentPorts ports_;

  ProgramStore store_;
  ProgramDialect dialect_;
  std::string name_;
  bool modified_ = false;
  std::optional<FileTime> documentTime_;
  std::int32_t currentNumber_ = 0;
  bool libraryLoaded_ = false;
  bool hadPercentLines_ = false;
  bool checkingTimeStamp_ = false;
};

}  // namespace osmet
