/*
 * Builds the key-customisation page: a tree of the model's key rows with their shortcuts, a
 * HotKeyEdit with an assign button, load and save buttons for key files, and the function bar's
 * OptionForm with a sample button added to its first group. Each tree item stores the index of its
 * row in `rows_`, and every lookup goes through that index. BuildTree makes the items once, while
 * ShowShortcuts later rewrites only the shortcut column and the stored shortcuts from the model.
 * `remembered_` holds the value to put back into the key edit when the model refuses an
 * assignment.
 */
#include "settings/key_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ascii_case.h"
#include "base/messages.h"
#include "gui/base/qt_fonts.h"
#include "gui/base/qt_text.h"
#include "options/value_text.h"
#include "settings/hot_key_edit.h"
#include "settings/option_form.h"
#include "settings/settings_choosers.h"
#include "settings/settings_fonts.h"

namespace osmet {
namespace {

// Item data role that holds the item's index into `rows_`.
constexpr int kRowRole = Qt::UserRole;
constexpr std::string_view kKeyFileExtension = "key";

}  // namespace

KeyPage::KeyPage(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, QWidget* parent)
    : QWidget(parent),
      model_(model),
      ui_(ui),
      choosers_(choosers),
      tree_(new QTreeWidget(this)),
      hotKey_(new HotKeyEdit(this)),
      assign_(new QPushButton(QStringFromSjis(MessageText(MsgId::AssignButton)), this)),
      sample_(new QPushButton(QStringLiteral("F5 実行"), this)),
      functionBar_(new OptionForm(model, ui, choosers, SettingsPage::Keys, this)) {
  tree_->setObjectName("KeyCustTree");
  tree_->setColumnCount(2);
  tree_->setHeaderHidden(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  assign_->setEnabled(false);
  // The assign button is usable only while a tree item is current; choosing one loads its shortcut
  // into the key edit and makes it the value to restore.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    assign_->setEnabled(item != nullptr);
    if (item == nullptr) return;
    hotKey_->SetValue(rows_[item->data(0, kRowRole).toULongLong()].shortcut);
    remembered_ = hotKey_->Value();
  });
  connect(hotKey_, &HotKeyEdit::entered, this, [this] { remembered_ = hotKey_->Value(); });
  connect(assign_, &QPushButton::clicked, this, &KeyPage::Assign);

  auto* load = new QPushButton(QStringFromSjis(MessageText(MsgId::LoadKeyFileButton)), this);
  auto* save = new QPushButton(QStringFromSjis(MessageText(MsgId::SaveKeyFileButton)), this);
  connect(load, &QPushButton::clicked, this, &KeyPage::LoadKeyFile);
  connect(save, &QPushButton::clicked, this, &KeyPage::SaveKeyFile);
  // When the model reports keys as unavailable, the tree, key edit and file buttons are all
  // disabled; the assign button still follows the tree's current item.
  const bool available = model_.Keys().Available();
  for (QWidget* widget : std::initializer_list<QWidget*>{tree_, hotKey_, load, save}) widget->setEnabled(available);

  auto* keys = new QGroupBox(QString::fromUtf8("ｼｮｰﾄｶｯﾄｷｰ"), this);
  auto* keyLayout = new QVBoxLayout(keys);
  keyLayout->addWidget(tree_, 1);
  auto* assignRow = new QHBoxLayout;
  assignRow->addWidget(hotKey_, 1);
  assignRow->addWidget(assign_);
  keyLayout->addLayout(assignRow);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(load);
  fileRow->addWidget(save);
  fileRow->addStretch();
  keyLayout->addLayout(fileRow);

  auto* font = new QPushButton(QStringFromSjis(MessageText(MsgId::FontButton)), this);
  font->setObjectName("FuncFontButton");
  connect(font, &QPushButton::clicked, this, &KeyPage::ChooseFunctionBarFont);
  sample_->setObjectName("FuncSample");
  // Groups().front() needs the Keys page to have at least one field group, and the cast holds
  // because OptionForm gives every group a QFormLayout.
  QGroupBox* functionBar = functionBar_->Groups().front();
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(sample_);
  sampleRow->addWidget(font);
  sampleRow->addStretch();
  static_cast<QFormLayout*>(functionBar->layout())->addRow(sampleRow);
  // The function bar form refreshes only this page (form and sample), not the whole window.
  functionBar_->changed = [this] { Refresh(); };

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(keys, 3);
  auto* side = new QVBoxLayout;
  side->addWidget(functionBar);
  side->addStretch();
  layout->addLayout(side, 2);
  BuildTree();
  Refresh();
}

// Nesting comes from each row's level, using a stack of the last item seen at each depth. For
// levels 1, 2, 2, 1, the first row is top-level, the next two become its children because the
// stack is cut to one parent, and the last is top-level again. Items record their row index rather
// than a pointer, so `rows_` must stay in the same order until the next rebuild.
void KeyPage::BuildTree() {
  tree_->clear();
  rows_ = model_.Keys().Rows(&ui_);
  std::vector<QTreeWidgetItem*> parents;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const KeyTreeRow& row = rows_[i];
    parents.resize(static_cast<std::size_t>(row.level - 1));
    auto* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
    item->setText(0, QStringFromSjis(row.shownCaptionSjis));
    item->setData(0, kRowRole, QVariant::fromValue<qulonglong>(i));
    parents.push_back(item);
  }
  ShowShortcuts();
}

void KeyPage::ShowShortcuts() {
  // The rows are read again without the Ui so that only shortcuts are refreshed; their order is
  // taken to match `rows_`, and indices past the new list are skipped.
  const std::vector<KeyTreeRow> now = model_.Keys().Rows();
  for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
    const std::size_t index = (*it)->data(0, kRowRole).toULongLong();
    if (index >= now.size()) continue;
    rows_[index].shortcut = now[index].shortcut;
    (*it)->setText(1, QString::fromStdString(ShortcutText(now[index].shortcut)));
  }
}

// The name is resolved to a path by the model, and the tree is then scanned for the item whose
// stored row has that path.
QTreeWidgetItem* KeyPage::ItemNamed(std::string_view name) const {
  const auto row = model_.Keys().RowNamed(name);
  if (!row) return nullptr;
  for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
    if (rows_[(*it)->data(0, kRowRole).toULongLong()].path == row->path) return *it;
  }
  return nullptr;
}

void KeyPage::Assign() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (item == nullptr) return;
  const KeyTreeRow& row = rows_[item->data(0, kRowRole).toULongLong()];
  // A refused shortcut puts back the value remembered when the item was chosen or the key edit
  // took the focus.
  if (!model_.AssignShortcut(row.path, hotKey_->Value())) {
    hotKey_->SetValue(remembered_);
    return;
  }
  ShowShortcuts();
}

void KeyPage::LoadKeyFile() {
  FileDialogRequest request;
  request.filterSjis = MessageText(MsgId::FilterKeyFile);
  request.folder = model_.Paths().programFolder;
  if (const auto path = ui_.ChooseFileToOpen(request)) {
    // The tree is reread after the load attempt whether or not it succeeded.
    model_.LoadKeyFile(*path);
    ShowShortcuts();
  }
}

void KeyPage::SaveKeyFile() {
  FileDialogRequest request;
  request.filterSjis = MessageText(MsgId::FilterKeyFile);
  request.folder = model_.Paths().programFolder;
  // The chooser adds the "key" extension when the name has none and asks before overwriting a
  // file.
  request.defaultExtension = std::string(kKeyFileExtension);
  request.overwritePrompt = true;
  if (const auto path = ui_.ChooseFileToSave(request)) model_.SaveKeyFile(*path);
}

void KeyPage::ChooseFunctionBarFont() {
  const OptionsBlock& options = model_.Options();
  const QFont start = FontFromOptions(options.FuncFontName(), options.FuncFontSize(), options.FuncFontStyle());
  // Any font is allowed here (`false`: not fixed pitch only).
  const auto font = choosers_.ChooseFont(this, start, false);
  if (!font) return;
  const FontSpec fontSpec = FontSpecOf(*font);
  // The three options are written in order, and each is attempted only if the one before it was
  // accepted. A refused name therefore leaves size and style as they were.
  if (model_.Edit("FuncFontName", font->family().toStdString()) &&
      model_.Edit("FuncFontSize", IntegerText(fontSpec.Size))) {
    model_.Edit("FuncFontStyle", IntegerText(fontSpec.Style));
  }
  // Runs even when an edit was refused, so the form and sample show the model's values again.
  Refresh();
}

void KeyPage::RefreshSample() {
  const OptionsBlock& options = model_.Options();
  sample_->setFont(FontFromOptions(options.FuncFontName(), options.FuncFontSize(), options.FuncFontStyle()));
  // The height is kept at least one pixel; a FuncHeight of 0 or below gives 1.
  sample_->setFixedHeight(std::max(options.FuncHeight(), 1));
}

void KeyPage::Refresh() {
  functionBar_->Refresh();
  RefreshSample();
}

}  // namespace osmet
