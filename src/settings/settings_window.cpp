/*
 * Assembles the modal settings dialog: one tab per settings page, most of them an OptionForm in a
 * scrolling two-column layout, plus the special pages built by their own classes. Every OptionForm
 * is kept in `forms_`. A change in any form runs RefreshAll, so controls whose values or enabled
 * state depend on other options follow the model. OK first commits text typed into fields but not
 * yet left, page by page, and closes the dialog only when the model accepts the whole set.
 */
#include "settings/settings_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/messages.h"
#include "gui/base/qt_text.h"
#include "settings/editor_page.h"
#include "settings/key_page.h"
#include "settings/option_form.h"
#include "settings/script_box.h"
#include "settings/special_code_box.h"
#include "settings/status_bar_box.h"

namespace osmet {
namespace {

constexpr QSize kStartSize(820, 600);

// The boxes in two columns, each into the column that is shorter so far.
void PlaceInColumns(const std::vector<QWidget*>& boxes, QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  std::array<QVBoxLayout*, 2> columns = {new QVBoxLayout, new QVBoxLayout};
  std::array<int, 2> heights = {0, 0};
  for (QWidget* box : boxes) {
    const std::size_t column = heights[0] <= heights[1] ? 0 : 1;
    columns[column]->addWidget(box);
    heights[column] += box->sizeHint().height();
  }
  for (QVBoxLayout* column : columns) {
    column->addStretch();
    layout->addLayout(column, 1);
  }
}

QString Caption(MsgId id) { return QStringFromSjis(MessageText(id)); }

}  // namespace

SettingsWindow::SettingsWindow(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, QWidget* parent)
    : QDialog(parent),
      model_(model),
      ui_(ui),
      choosers_(choosers),
      tabs_(new QTabWidget(this)),
      ok_(new QPushButton(Caption(MsgId::OkButton), this)),
      cancel_(new QPushButton(Caption(MsgId::CancelButton), this)) {
  setWindowTitle(Caption(MsgId::SettingsCaption));
  setObjectName("TOsmetSetMainForm");

  clearHistory_ = new QPushButton(Caption(MsgId::ClearHistoryButton), this);
  connect(clearHistory_, &QPushButton::clicked, this, [this] { model_.ClearHistory(); });
  auto* history = new QGroupBox(QString::fromUtf8("履歴"), this);
  auto* historyLayout = new QVBoxLayout(history);
  historyLayout->addWidget(clearHistory_, 0, Qt::AlignLeft);
  auto* hint = new QLabel(Caption(MsgId::ArgumentHint), this);

  auto* atcBox = new QGroupBox(QString::fromUtf8("ATC展開文"), this);
  (new QVBoxLayout(atcBox))->addWidget(atc_ = MakeMemo(Memo::Atc, "ATC_Editor"));
  auto* ctlBox = new QGroupBox(QString::fromUtf8("CTLﾌｧｲﾙ定型文"), this);
  (new QVBoxLayout(ctlBox))->addWidget(ctl_ = MakeMemo(Memo::Ctl, "CTLFormat"));
  specialCodes_ = new SpecialCodeBox(model_, this);
  editor_ = new EditorPage(model_, choosers_, this);
  keys_ = new KeyPage(model_, ui_, choosers_, this);
  statusBars_ = new StatusBarBox(model_, choosers_, this);
  scripts_ = new ScriptBox(model_, this);
  // The function bar form is added to `forms_` so RefreshAll and Accept include it. Its own change
  // callback, set by KeyPage, refreshes only that page.
  forms_.push_back(keys_->FunctionBarForm());

  // The pages must follow SettingsPage's order, because each tab's caption is looked up by its
  // position in this array.
  const std::array<QWidget*, kSettingsPageCount> pages = {
      FormPage(SettingsPage::General),
      FormPage(SettingsPage::Files, {history, hint}),
      FormPage(SettingsPage::Folders),
      FormPage(SettingsPage::Tools, {atcBox}),
      FormPage(SettingsPage::NcMacro, {specialCodes_}),
      editor_,
      FormPage(SettingsPage::NcCode),
      FormPage(SettingsPage::StraightPath),
      FormPage(SettingsPage::Molven, {ctlBox}),
      keys_,
      statusBars_,
      FormPage(SettingsPage::Drawing),
      FormPage(SettingsPage::Colours),
      scripts_,
  };
  for (std::size_t i = 0; i < pages.size(); ++i) {
    tabs_->addTab(pages[i], QStringFromSjis(SettingsPageCaption(static_cast<SettingsPage>(i))));
  }

  ok_->setObjectName("OKBtn");
  cancel_->setObjectName("CancelBtn");
  ok_->setDefault(true);
  // The OK button's enabled state is read from the model once, here.
  ok_->setEnabled(model_.CanAccept());
  connect(ok_, &QPushButton::clicked, this, &SettingsWindow::Accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel_, QDialogButtonBox::RejectRole);

  tabs_->setUsesScrollButtons(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);
  resize(kStartSize);
  RefreshAll();
}

QWidget* SettingsWindow::FormPage(SettingsPage page, std::vector<QWidget*> extras) {
  // The content is created without a parent; the scroll area takes ownership in setWidget.
  auto* content = new QWidget;
  auto* form = new OptionForm(model_, ui_, choosers_, page, content);
  // Any accepted or refused change on this page refreshes every page.
  form->changed = [this] { RefreshAll(); };
  forms_.push_back(form);
  // Field groups come first and the page's extra boxes after them, before the columns are
  // balanced.
  std::vector<QWidget*> boxes(form->Groups().begin(), form->Groups().end());
  boxes.insert(boxes.end(), extras.begin(), extras.end());
  PlaceInColumns(boxes, content);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

QPlainTextEdit* SettingsWindow::MakeMemo(enum Memo memo, const char* name) {
  auto* edit = new QPlainTextEdit(this);
  edit->setObjectName(name);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setPlainText(QString::fromStdString(model_.MemoText(memo)));
  // Six text lines is the memo's minimum height.
  edit->setMinimumHeight(edit->fontMetrics().height() * 6);
  connect(edit, &QPlainTextEdit::textChanged, this, [this, memo, edit] {
    // The memo is committed on every text change. A refused change puts back the model's text, and
    // signals are blocked so that reset does not commit again.
    if (model_.EditMemo(memo, edit->toPlainText().toStdString())) return;
    QSignalBlocker quiet(edit);
    edit->setPlainText(QString::fromStdString(model_.MemoText(memo)));
  });
  return edit;
}

// Key and status bar pages are refreshed after the forms, which include the function bar form.
void SettingsWindow::RefreshAll() {
  for (OptionForm* form : forms_) form->Refresh();
  keys_->Refresh();
  statusBars_->Refresh();
}

void SettingsWindow::Accept() {
  for (OptionForm* form : forms_) {
    // Fields committed before a refused one stay in the model, and the dialog stays open with the
    // refused field focused.
    if (!form->CommitPending()) return;
  }
  if (!editor_->CommitPending() || !statusBars_->CommitPending()) return;
  // The dialog closes only if the model accepts all the settings; otherwise it stays open.
  if (model_.Accept()) accept();
}

QWidget* SettingsWindow::ControlWidget(std::string_view option) const {
  for (const OptionForm* form : forms_) {
    // Each option is edited by at most one form, so the first match is returned, searching the
    // function bar form first.
    if (QWidget* widget = form->ControlWidget(option)) return widget;
  }
  return nullptr;
}

}  // namespace osmet
