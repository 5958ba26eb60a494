/*
 * Builds the script-registration page: a list of script groups beside a grid with the group name
 * and one row per script, each row having a label, a title field and an editable file list.
 * Choosing a group, typing a name, leaving a title or changing a file name each writes to the
 * model for the selected group. Refresh then redraws the labels, titles, file names and enabled
 * states from the model's view of that group.
 */
#include "settings/script_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// A file-name list that fills itself with the choices when it opens.
class ScriptFileList : public QComboBox {
 public:
  // NoInsert keeps Enter from adding the typed name to the list; the list holds only what
  // showPopup loads.
  ScriptFileList(const SettingsModel& model, QWidget* parent) : QComboBox(parent), model_(model) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
  }

  void showPopup() override {
    // Clearing the list would lose the typed text, so it is saved first and put back before the
    // popup opens.
    const QString typed = currentText();
    clear();
    for (const std::string& name : model_.ScriptFiles()) addItem(QString::fromStdString(name));
    setEditText(typed);
    QComboBox::showPopup();
  }

 private:
  const SettingsModel& model_;
};

// Script numbers are 1-based across all groups: group 0, row 0 is 1, and group 1, row 0 is
// kScriptsPerGroup + 1.
int ScriptNumber(const SettingsModel& model, int n) { return model.SelectedGroup() * kScriptsPerGroup + n + 1; }

}  // namespace

ScriptBox::ScriptBox(SettingsModel& model, QWidget* parent)
    : QWidget(parent), model_(model), groups_(new QListWidget(this)), name_(new QLineEdit(this)) {
  groups_->setObjectName("GroupList");
  name_->setObjectName("GroupName");
  for (const std::string_view caption : kScriptGroupCaptions) {
    groups_->addItem(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  }
  // The list is as wide as its widest caption plus both frames and 8 pixels, so it takes no extra
  // width.
  groups_->setMaximumWidth(groups_->sizeHintForColumn(0) + 2 * groups_->frameWidth() + 8);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("ｸﾞﾙｰﾌﾟ名"), this), 0, 0);
  grid->addWidget(name_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("ﾀｲﾄﾙ"), this), 1, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("ﾌｧｲﾙ名"), this), 1, 2);
  for (int n = 0; n < kScriptsPerGroup; ++n) {
    auto* label = new QLabel(this);
    auto* title = new QLineEdit(this);
    auto* file = new ScriptFileList(model_, this);
    title->setObjectName(QStringLiteral("ScrTitle%1").arg(n + 1));
    file->setObjectName(QStringLiteral("ScrFile%1").arg(n + 1));
    // Row 0 holds the group name and row 1 the column headings, so script row n sits on grid row n
    // + 2.
    grid->addWidget(label, n + 2, 0);
    grid->addWidget(title, n + 2, 1);
    grid->addWidget(file, n + 2, 2);
    labels_[static_cast<std::size_t>(n)] = label;
    titles_[static_cast<std::size_t>(n)] = title;
    files_[static_cast<std::size_t>(n)] = file;
    // The title is committed whenever the field is left, even unchanged, and the page is redrawn
    // from the model.
    connect(title, &QLineEdit::editingFinished, this, [this, n, title] {
      model_.EditScriptTitle(ScriptNumber(model_, n), title->text().toStdString());
      Refresh();
    });
    connect(file, &QComboBox::currentTextChanged, this, [this, n](const QString& text) {
      const ScriptGroupView view = model_.GroupView(model_.SelectedGroup());
      // A name equal to the model's file for this row is not written back.
      if (QStringFromSjis(view.rows[static_cast<std::size_t>(n)].fileSjis) == text) return;
      model_.EditScriptFile(ScriptNumber(model_, n), text.toStdString());
    });
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // The stretch row below the last script row takes the spare height, so the rows stay at the top.
  grid->setRowStretch(kScriptsPerGroup + 2, 1);
  connect(groups_, &QListWidget::currentRowChanged, this, [this](int group) {
    model_.SelectGroup(group);
    Refresh();
  });
  // textEdited fires only for user typing, not for setText, so each keystroke updates the name.
  // Refresh then updates the rows' enabled state, which depends on whether the group has a name.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.EditGroupName(model_.SelectedGroup(), text.toStdString());
    Refresh();
  });
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(groups_, 0);
  layout->addLayout(grid, 1);
  // The handler is connected before this line, so selecting the model's group here also goes
  // through SelectGroup.
  groups_->setCurrentRow(model_.SelectedGroup());
  Refresh();
}

void ScriptBox::Refresh() {
  const ScriptGroupView view = model_.GroupView(model_.SelectedGroup());
  // The name is set only when it differs, so a Refresh triggered while typing does not reset the
  // field's text and cursor.
  if (name_->text() != QStringFromSjis(view.nameSjis)) name_->setText(QStringFromSjis(view.nameSjis));
  for (int n = 0; n < kScriptsPerGroup; ++n) {
    const ScriptRow& row = view.rows[static_cast<std::size_t>(n)];
    // Blocking both controls keeps setText and setEditText from triggering their commit handlers.
    QSignalBlocker quietTitle(Title(n));
    QSignalBlocker quietFile(File(n));
    Label(n)->setText(QStringFromSjis(row.labelSjis));
    Title(n)->setText(QStringFromSjis(row.titleSjis));
    File(n)->setEditText(QStringFromSjis(row.fileSjis));
    // A disabled label is drawn grey.
    for (QWidget* widget : std::initializer_list<QWidget*>{Label(n), Title(n), File(n)}) widget->setEnabled(row.enabled);
  }
}

}  // namespace osmet
