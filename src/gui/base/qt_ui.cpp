/*
 * Implements the core's Ui port with Qt dialogs: message boxes with the message table's button
 * captions, the re-check question, a program-number prompt, file dialogs and a progress dialog.
 * Text from the core arrives as Shift-JIS and is converted on the way in, and file dialog results
 * leave as UTF-8 paths. The dialogs run modally through exec, parented to parent_, and the file
 * dialogs read and update folders_ so that the next one starts where the last choice was made.
 * BeginProgress, Progress and EndProgress share progress_ and progressMinimum_; Progress and
 * EndProgress also work when no dialog is open.
 */
#include "gui/base/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "base/messages.h"
#include "gui/base/key_state.h"
#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// Message table entries are UTF-8, converted with their explicit length.
QString Message(MsgId id) { return QString::fromUtf8(MessageTextUtf8(id).data(), MessageTextUtf8(id).size()); }

// Message texts carry CR LF line breaks.
QString DisplayText(const std::string& sjis) { return QStringFromSjis(sjis).replace(QStringLiteral("\r\n"), "\n"); }

// An empty caption from the core means the fallback message text.
QString Caption(const std::string& captionSjis, MsgId fallback) {
  return captionSjis.empty() ? Message(fallback) : QStringFromSjis(captionSjis);
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Question:
      return QMessageBox::Question;
  }
  // Reached only for a value outside the enum.
  return QMessageBox::NoIcon;
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  MessageAnswer answer;
  std::optional<MsgId> text;  // nothing: Qt's own text ("OK")
};

// Only OK keeps Qt's own translated text; the other buttons take their captions from the message
// table.
constexpr ButtonChoice kOk{QMessageBox::Ok, MessageAnswer::Ok, std::nullopt};
constexpr ButtonChoice kCancel{QMessageBox::Cancel, MessageAnswer::Cancel, MsgId::CancelButton};
constexpr ButtonChoice kYes{QMessageBox::Yes, MessageAnswer::Yes, MsgId::YesButton};
constexpr ButtonChoice kNo{QMessageBox::No, MessageAnswer::No, MsgId::NoButton};

std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {kOk};
    case MessageButtons::OkCancel:
      return {kOk, kCancel};
    case MessageButtons::YesNo:
      return {kYes, kNo};
    case MessageButtons::YesNoCancel:
      return {kYes, kNo, kCancel};
  }
  return {kOk};
}

// Qt's filter of one "caption|patterns" pair: the caption without a
// parenthesised pattern list of its own, then the patterns in both cases.
QString FilterLine(QString caption, const QString& patterns) {
  // open > 0 keeps a caption that is nothing but a parenthesised list. For example, caption "NC
  // (*.nc)" with patterns "*.nc;*.txt" gives "NC (*.nc *.NC *.txt *.TXT)".
  const qsizetype open = caption.lastIndexOf('(');
  if (open > 0 && caption.endsWith(')')) caption = caption.left(open).trimmed();
  QStringList both;
  for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    // Each pattern is listed as given, in lower case and in upper case, without duplicates: "*.Nc"
    // gives "*.Nc *.nc *.NC".
    for (const QString& variant : {pattern.trimmed(), pattern.trimmed().toLower(), pattern.trimmed().toUpper()}) {
      if (!both.contains(variant)) both << variant;
    }
  }
  return caption + " (" + both.join(' ') + ")";
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode, FileDialogFolders& folders) {
  // The start folder comes from folders, which may replace request.folder with the folder of the
  // last chosen file.
  QFileDialog dialog(parent, QStringFromSjis(request.titleSjis), QStringFromPath(folders.StartFolder(request.folder)));
  dialog.setAcceptMode(mode);
  // Open accepts only existing files; save accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(QtFileFilter(request.filterSjis).split('\n', Qt::SkipEmptyParts));
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.fileName.empty()) dialog.selectFile(QStringFromPath(request.fileName));
  // The option is negated: overwritePrompt true keeps Qt's confirmation.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  // Cancel and an empty selection both give nullopt and leave folders unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  std::string chosen = PathFromQString(dialog.selectedFiles().front());
  // Recorded against the requested folder, so a later request for that same folder starts where
  // this file was chosen.
  folders.Chosen(request.folder, chosen);
  return chosen;
}

}  // namespace

// Splits at '|' into caption and pattern pairs and drops an odd trailing piece.
// "Text|*.txt|All|*.*" gives two lines joined by newlines, which RunFileDialog splits again.
QString QtFileFilter(const std::string& filterSjis) {
  const QStringList parts = QStringFromSjis(filterSjis).split('|');
  QStringList lines;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) lines << FilterLine(parts[i], parts[i + 1]);
  return lines.join('\n');
}

MessageAnswer QtUi::ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                                const std::string& captionSjis) {
  // Created with no buttons; they are added below so that each can be mapped back to an answer.
  QMessageBox box(IconOf(kind), Caption(captionSjis, MsgId::ApplicationTitle), DisplayText(textSjis),
                  QMessageBox::NoButton, parent_);
  std::vector<std::pair<QAbstractButton*, MessageAnswer>> answers;
  for (const ButtonChoice& choice : ButtonsOf(buttons)) {
    QAbstractButton* button = box.addButton(choice.button);
    if (choice.text) button->setText(Message(*choice.text));
    answers.emplace_back(button, choice.answer);
  }
  box.exec();
  // Maps the clicked button back through the pairs collected above.
  for (const auto& [button, answer] : answers) {
    if (box.clickedButton() == button) return answer;
  }
  // Closed without a button: the gentlest answer of the set.
  return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
         : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                            : MessageAnswer::Cancel;
}

ReCheckAnswer QtUi::AskReCheck(const std::string& questionSjis, bool offerOtherNumber, const std::string& captionSjis) {
  QMessageBox box(QMessageBox::Question, Caption(captionSjis, MsgId::ReCheckCaption), DisplayText(questionSjis),
                  QMessageBox::NoButton, parent_);
  struct Choice {
    MsgId text;
    ReCheckAnswer answer;
    QMessageBox::ButtonRole role;
  };
  // Buttons are added in this order, and the first one added becomes the default.
  const std::array<Choice, 5> choices = {{
      {MsgId::ReCheckYes, ReCheckAnswer::Yes, QMessageBox::YesRole},
      {MsgId::ReCheckNo, ReCheckAnswer::No, QMessageBox::NoRole},
      {MsgId::ReCheckAll, ReCheckAnswer::All, QMessageBox::YesRole},
      {MsgId::ReCheckAbort, ReCheckAnswer::Abort, QMessageBox::RejectRole},
      {MsgId::ReCheckOtherNumber, ReCheckAnswer::OtherNumber, QMessageBox::ActionRole},
  }};
  std::vector<std::pair<QPushButton*, ReCheckAnswer>> buttons;
  for (const Choice& choice : choices) {
    // OtherNumber is left out unless it was asked for, so four or five buttons appear.
    if (choice.answer == ReCheckAnswer::OtherNumber && !offerOtherNumber) continue;
    buttons.emplace_back(box.addButton(Message(choice.text), choice.role), choice.answer);
  }
  // buttons is never empty, since OtherNumber is the only choice that can be skipped.
  box.setDefaultButton(buttons.front().first);
  box.exec();
  for (const auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  // Any close without one of these buttons counts as Abort.
  return ReCheckAnswer::Abort;
}

// Shows the source number read-only beside an editable destination number, both in the range 0 to
// 9999.
NumberPromptResult QtUi::AskProgramNumber(const std::string& captionSjis, std::int32_t source, bool offerAbort) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringFromSjis(captionSjis));
  auto* sourceBox = new QSpinBox(&dialog);
  sourceBox->setRange(0, 9999);
  sourceBox->setValue(source);
  sourceBox->setReadOnly(true);
  sourceBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
  auto* destination = new QSpinBox(&dialog);
  destination->setRange(0, 9999);
  // The destination starts at 0 and OK stays disabled until the value is above 0, so an accepted
  // dialog returns a value from 1 to 9999.
  destination->setValue(0);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(Message(MsgId::CancelButton), QDialogButtonBox::RejectRole);
  QPushButton* abort =
      offerAbort ? buttons->addButton(Message(MsgId::ReCheckAbort), QDialogButtonBox::DestructiveRole) : nullptr;
  ok->setEnabled(false);
  QObject::connect(destination, &QSpinBox::valueChanged, ok, [ok](int value) { ok->setEnabled(value > 0); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  bool aborted = false;
  if (abort != nullptr) {
    QObject::connect(abort, &QPushButton::clicked, &dialog, [&] {
      aborted = true;
      dialog.reject();
    });
  }
  auto* row = new QHBoxLayout;
  row->addWidget(sourceBox);
  row->addWidget(new QLabel(QStringLiteral("→"), &dialog));
  row->addWidget(destination);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row);
  layout->addWidget(buttons);
  destination->setFocus();
  destination->selectAll();
  if (dialog.exec() == QDialog::Accepted) return {NumberPromptAnswer::Ok, destination->value()};
  // Cancel, Escape and the close box all give Cancel with 0; only the abort button gives Abort.
  return {aborted ? NumberPromptAnswer::Abort : NumberPromptAnswer::Cancel, 0};
}

std::optional<std::string> QtUi::ChooseFileToOpen(const FileDialogRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptOpen, folders_);
}

std::optional<std::string> QtUi::ChooseFileToSave(const FileDialogRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptSave, folders_);
}

void QtUi::BeginProgress(std::int64_t minimum, std::int64_t maximum) {
  // A dialog left open by an earlier BeginProgress is closed first.
  EndProgress();
  progressMinimum_ = minimum;
  // Positions are kept relative to minimum, and the span is clamped into int for QProgressDialog:
  // minimum 100 and maximum 600 give a range of 0 to 500, and a maximum below the minimum gives 0
  // to 0.
  const std::int64_t span = std::clamp<std::int64_t>(maximum - minimum, 0, std::numeric_limits<int>::max());
  progress_ = new QProgressDialog(parent_);
  progress_->setWindowTitle(Message(MsgId::ProgressCaption));
  // With no cancel button, stopping comes from the dialog's own cancel state or from Esc held in
  // keys_.
  progress_->setCancelButton(nullptr);
  progress_->setRange(0, static_cast<int>(span));
  // A minimum duration of 0 shows the dialog at once instead of after Qt's delay.
  progress_->setMinimumDuration(0);
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setValue(0);
}

bool QtUi::Progress(std::int64_t position) {
  // With no dialog open, the work simply goes on.
  if (progress_ == nullptr) return true;
  // Clamped into the range: a position before minimum shows 0, and one past the end shows the bar
  // full.
  const std::int64_t value = std::clamp<std::int64_t>(position - progressMinimum_, 0, progress_->maximum());
  progress_->setValue(static_cast<int>(value));
  // Lets the dialog repaint and the key tracker see Esc; events handled here can reach
  // EndProgress, which nulls progress_, hence the second check below.
  QApplication::processEvents();
  const bool escHeld = keys_ != nullptr && keys_->EscHeld();
  return progress_ != nullptr && !progress_->wasCanceled() && !escHeld;
}

void QtUi::EndProgress() {
  if (progress_ != nullptr) {
    progress_->close();
    // deleteLater leaves the deletion to the event loop instead of destroying the dialog at once.
    progress_->deleteLater();
  }
  progress_ = nullptr;
}

}  // namespace osmet
