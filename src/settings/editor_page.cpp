/*
 * Builds the editor settings page from three parts. A colour group has a list that picks the
 * element and a grid that picks its foreground or background colour. A view group has a font
 * button and one widget per EditorControl, and below them sits a read-only preview editor. Every
 * edit goes into the SettingsModel and is followed by Refresh, which rewrites all widgets, grid
 * marks and the preview from the model. Line edits commit when editing finishes, and CommitPending
 * lets the owner commit any field that is still changed.
 */
#include "settings/editor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "gui/base/qt_fonts.h"
#include "gui/base/qt_text.h"
#include "gui/editor/nc_editor.h"
#include "options/value_text.h"
#include "settings/colour_grid.h"
#include "settings/settings_choosers.h"
#include "settings/settings_fonts.h"

namespace osmet {
namespace {

// The preview's lines; the second is drawn as selected, the fourth is the
// caret row, the fifth the executing line.
const std::vector<std::string> kPreviewLines = {"TEXT", "SELECTED", "(NC COMMENT)", "CURSOR LINE", "DRAW NOW LINE"};
constexpr std::size_t kSelectedRow = 1;
constexpr std::size_t kCaretRow = 3;
constexpr std::size_t kExecutingRow = 4;

// Builds a QString from the view's UTF-8 bytes using its length, so the view need not be
// null-terminated.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Splits at '|': "a|b" gives two items, while "a|" gives just "a" because the loop ends once
// nothing is left.
std::vector<std::string> Choices(std::string_view choices) {
  std::vector<std::string> items;
  while (!choices.empty()) {
    const std::size_t bar = choices.find('|');
    items.emplace_back(choices.substr(0, bar));
    if (bar == std::string_view::npos) break;
    choices.remove_prefix(bar + 1);
  }
  return items;
}

}  // namespace

EditorPage::EditorPage(SettingsModel& model, SettingsChoosers& choosers, QWidget* parent)
    : QWidget(parent),
      model_(model),
      choosers_(choosers),
      elements_(new QListWidget(this)),
      grid_(new ColourGrid(this)),
      preview_(new NcEditor(this)) {
  auto* colours = new QGroupBox(QString::fromUtf8("色"), this);
  auto* colourLayout = new QHBoxLayout(colours);
  // List rows follow kEditorElementNames, and a row number is cast straight to EditorElement.
  for (const EditorElementName& element : kEditorElementNames) elements_->addItem(Utf8(element.captionUtf8));
  elements_->setObjectName("ColorsList");
  grid_->setObjectName("ColorGrid");
  colourLayout->addWidget(elements_);
  colourLayout->addWidget(grid_, 0, Qt::AlignTop);
  connect(elements_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1, meaning the list has no current row, selects nothing but still refreshes.
    if (row >= 0) model_.SelectElement(static_cast<EditorElement>(row));
    Refresh();
  });
  connect(grid_, &ColourGrid::colourChosen, this, [this](std::size_t cell, ColourSide side) {
    // The chosen colour goes to the element selected in the model, on the side of the clicked
    // button.
    model_.EditElementColour(model_.SelectedElement(), side, kGridColours[cell].colour);
    Refresh();
  });

  auto* view = new QGroupBox(QString::fromUtf8("表示"), this);
  auto* form = new QFormLayout(view);
  auto* font = new QPushButton(QStringFromSjis(MessageText(MsgId::FontButton)), view);
  font->setObjectName("FontButton");
  connect(font, &QPushButton::clicked, this, &EditorPage::ChooseFont);
  form->addRow(font);
  for (const EditorControl& control : EditorControls()) {
    QWidget* widget = nullptr;
    const QString caption = Utf8(control.captionUtf8);
    // A flag becomes a check box and a control with choices a combo box of them; any other control
    // becomes a line edit holding its text.
    if (control.flag) {
      auto* box = new QCheckBox(caption, view);
      // The model gets "true" or "false", the same strings Refresh compares with.
      connect(box, &QCheckBox::toggled, this, [this, &control](bool on) { Commit(control, on ? "true" : "false"); });
      form->addRow(box);
      widget = box;
    } else if (!control.choicesUtf8.empty()) {
      auto* list = new QComboBox(view);
      for (const std::string& choice : Choices(control.choicesUtf8)) list->addItem(QString::fromStdString(choice));
      connect(list, &QComboBox::activated, this,
              [this, &control](int index) { Commit(control, QString::number(index)); });
      form->addRow(caption, list);
      widget = list;
    } else {
      auto* field = new QLineEdit(view);
      // editingFinished also fires when the field loses focus, so unchanged text is not sent
      // again.
      connect(field, &QLineEdit::editingFinished, this, [this, &control, field] {
        if (field->text().toStdString() != model_.ControlText(control.name)) Commit(control, field->text());
      });
      form->addRow(caption, field);
      widget = field;
    }
    widget->setObjectName(Utf8(control.name));
    // Kept in order, so Refresh, CommitPending and ControlWidget can walk the controls.
    controls_.emplace_back(&control, widget);
  }

  preview_->setObjectName("TestEditor");
  preview_->setReadOnly(true);
  preview_->LoadLines(kPreviewLines);
  preview_->SetCaret({kCaretRow, 0});
  preview_->SetSampleRows({kSelectedRow, kExecutingRow});
  // Leaves room for seven lines of the current font, above the five sample lines.
  preview_->setMinimumHeight(preview_->fontMetrics().height() * 7);

  auto* layout = new QGridLayout(this);
  layout->addWidget(colours, 0, 0);
  layout->addWidget(view, 0, 1);
  layout->addWidget(preview_, 1, 0, 1, 2);
  layout->setRowStretch(1, 1);
  // Setting the row emits currentRowChanged only if the row changes; the Refresh that follows
  // covers the other case.
  elements_->setCurrentRow(static_cast<int>(model_.SelectedElement()));
  Refresh();
}

void EditorPage::ChooseFont() {
  const FontSpec& current = model_.Editor().Font;
  const QFont start = FontFromOptions(current.Name, current.Size, current.Style);
  // A cancelled choice leaves both the model and the page alone.
  if (const auto font = choosers_.ChooseFont(this, start, true)) {
    model_.EditEditorFont(FontSpecOf(*font));
    Refresh();
  }
}

bool EditorPage::Commit(const EditorControl& control, const QString& text) {
  // Refresh runs whether or not the model accepted the text, so a rejected value is replaced in
  // the widget by the model's text.
  const bool accepted = model_.Edit(control.name, text.toStdString());
  Refresh();
  return accepted;
}

void EditorPage::Refresh() {
  grid_->SetMarks(model_.MarkedCell(ColourSide::Foreground), model_.MarkedCell(ColourSide::Background));
  for (const auto& [control, widget] : controls_) {
    const std::string value = model_.ControlText(control->name);
    // Signals are blocked while the widget is set, so setChecked does not emit toggled and commit
    // the value straight back.
    QSignalBlocker quiet(widget);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      box->setChecked(value == "true");
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      // Text that is not an integer in 0..count-1 leaves the combo box with no selection (-1).
      list->setCurrentIndex(static_cast<int>(ParseInteger(value, 0, list->count() - 1).value_or(-1)));
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      field->setText(QString::fromStdString(value));
    }
  }
  preview_->ApplyAppearance(model_.Editor());
  preview_->SetSampleRows({kSelectedRow, kExecutingRow});
}

bool EditorPage::CommitPending() {
  // Commits each line edit whose text differs from the model, stopping at the first rejected one:
  // that field gets the focus and false is returned. true means every field was committed.
  for (const auto& [control, widget] : controls_) {
    auto* field = qobject_cast<QLineEdit*>(widget);
    if (field == nullptr || field->text().toStdString() == model_.ControlText(control->name)) continue;
    if (!Commit(*control, field->text())) {
      field->setFocus();
      return false;
    }
  }
  return true;
}

QWidget* EditorPage::ControlWidget(std::string_view name) const {
  for (const auto& [control, widget] : controls_) {
    // Returns the first control with that name, or null when there is none.
    if (control->name == name) return widget;
  }
  return nullptr;
}

}  // namespace osmet
