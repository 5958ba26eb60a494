#pragma once
// The port through which the core asks the user something or tells them
// something. The GUI shows real message boxes; tests record the calls.

#include <cstdint>
#include <optional>
#include <string>

namespace osmet {

enum class MessageKind { Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The answers of the confirmation box TReCheckDlg: "Ｙｅｓ", "Ｎｏ",
// "以降全て" (all the rest), "中止" and "別番読込" (read under another number).
enum class ReCheckAnswer { Yes, No, All, Abort, OtherNumber };

// The number prompt TOnoInputDlg (source -> destination program number).
enum class NumberPromptAnswer { Ok, Cancel, Abort };
struct NumberPromptResult {
  NumberPromptAnswer answer = NumberPromptAnswer::Cancel;
  std::int32_t destination = 0;  // 1..9999 with Ok
};

// An open or save dialog. Texts are Shift-JIS; folder and file name are
// UTF-8 paths. The filter is "caption|patterns|caption|patterns...".
struct FileDialogRequest {
  std::string titleSjis;
  std::string filterSjis;
  std::string folder;
  std::string fileName;
  std::string defaultExtension;  // without the dot
  bool overwritePrompt = false;
};

// The calls after ShowMessage answer, by default, as a user who cancels, so
// that a front end without such a window yet stays on the safe side.
class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a modal message box. Text and caption are Shift-JIS bytes; an
  // empty caption means the application title.
  virtual MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                                    const std::string& captionSjis = {}) = 0;

  // The confirmation box with its question; the "別番読込" button only when
  // asked for. An empty caption means "確認".
  virtual ReCheckAnswer AskReCheck([[maybe_unused]] const std::string& questionSjis,
                                   [[maybe_unused]] bool offerOtherNumber,
                                   [[maybe_unused]] const std::string& captionSjis = {}) {
    return ReCheckAnswer::Abort;
  }

  // The number prompt showing `source` and asking for the destination
  // (starting at 0); the "中止" button only when several programs are pending.
  virtual NumberPromptResult AskProgramNumber([[maybe_unused]] const std::string& captionSjis,
                                              [[maybe_unused]] std::int32_t source, [[maybe_unused]] bool offerAbort) {
    return {};
  }

  // File choosers: the chosen UTF-8 path, nothing when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen([[maybe_unused]] const FileDialogRequest& request) {
    return std::nullopt;
  }
  virtual std::optional<std::string> ChooseFileToSave([[maybe_unused]] const FileDialogRequest& request) {
    return std::nullopt;
  }

  // Progress of a long operation. Progress() also lets the user interface
  // breathe and returns false once the user asked to stop (Esc, Abort).
  virtual void BeginProgress([[maybe_unused]] std::int64_t minimum, [[maybe_unused]] std::int64_t maximum) {}
  virtual bool Progress([[maybe_unused]] std::int64_t position) { return true; }
  virtual void EndProgress() {}
};

}  // namespace osmet
