#pragma once
// The Ui port with Qt: message boxes with the system's exact texts, the
// confirmation box and the number prompt, file choosers (starting where
// FileDialogFolders says) and a progress window. Every window is modal to
// the parent given (the main window).

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "base/ui.h"
#include "gui/base/file_dialog_folders.h"

namespace osmet {

class KeyStateTracker;

class QtUi : public Ui {
 public:
  // `keys` tells the progress window whether Esc is held; may be null.
  explicit QtUi(const KeyStateTracker* keys = nullptr) : keys_(keys) {}

  void SetParent(QWidget* parent) { parent_ = parent; }

  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis) override;
  ReCheckAnswer AskReCheck(const std::string& questionSjis, bool offerOtherNumber,
                           const std::string& captionSjis) override;
  NumberPromptResult AskProgramNumber(const std::string& captionSjis, std::int32_t source, bool offerAbort) override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  void BeginProgress(std::int64_t minimum, std::int64_t maximum) override;
  bool Progress(std::int64_t position) override;
  void EndProgress() override;

 private:
  QPointer<QWidget> parent_;
  const KeyStateTracker* keys_;
  QPointer<QProgressDialog> progress_;
  std::int64_t progressMinimum_ = 0;
  FileDialogFolders folders_;
};

// The file-dialog filter of the core ("caption|patterns|caption|patterns",
// patterns separated by ';') in Qt's form ("caption (p1 p2)" per line).
// Patterns are matched with and without regard to letter case, as files
// written on other systems vary in case.
QString QtFileFilter(const std::string& filterSjis);

}  // namespace osmet
