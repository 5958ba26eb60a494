/*
 * Builds one settings page's field controls from the global control table and keeps each control
 * bound to its model option. The constructor groups consecutive table entries into group boxes,
 * and MakeWidget picks a check box, list, colour button or line edit for each one. Each widget
 * commits through Commit, which asks the model to edit the option and, when refused, shows the
 * model's value again. ShowValue writes model values back to widgets with signals blocked.
 * Refresh, CommitPending and ControlWidget all walk the same `bindings_` list built by the
 * constructor.
 */
#include "settings/option_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/messages.h"
#include "gui/base/qt_colour.h"
#include "gui/base/qt_text.h"
#include "options/value_text.h"
#include "settings/settings_choosers.h"
#include "settings/settings_paths.h"

namespace osmet {
namespace {

// The model's texts are read as UTF-8 here, unlike captions, which go through the Shift-JIS
// conversion.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A square of the colour on the colour buttons.
QIcon ColourIcon(const QColor& colour) {
  QPixmap swatch(32, 16);
  swatch.fill(colour);
  return QIcon(swatch);
}

struct ProgramChoice {
  BrowseKind kind;
  MsgId title;
  MsgId filter;
};

// Browse kinds that open a program file rather than a post file; each sets its own title and
// filter.
constexpr ProgramChoice kProgramChoices[] = {
    {BrowseKind::SendProgram, MsgId::SendProgramTitle, MsgId::FilterPrograms},
    {BrowseKind::ReceiveProgram, MsgId::ReceiveProgramTitle, MsgId::FilterPrograms},
};

}  // namespace

OptionForm::OptionForm(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, SettingsPage page, QWidget* owner)
    : QObject(owner), model_(model), ui_(ui), choosers_(choosers) {
  QGroupBox* group = nullptr;
  QFormLayout* form = nullptr;
  std::string_view groupCaption;
  for (const OptionControl& control : OptionControls()) {
    if (control.page != page || control.form != ControlForm::Field) continue;
    // A new group box starts whenever the caption differs from the one before, so only consecutive
    // entries share a box. A caption that returns after a different one gets a second box.
    if (group == nullptr || control.groupUtf8 != groupCaption) {
      groupCaption = control.groupUtf8;
      group = new QGroupBox(QString::fromUtf8(groupCaption.data(), static_cast<int>(groupCaption.size())), owner);
      form = new QFormLayout(group);
      form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
      groups_.push_back(group);
    }
    QWidget* widget = MakeWidget(control, group);
    QWidget* browse = nullptr;
    const QString caption = QStringFromSjis(ControlCaption(control));
    // A check box carries its own caption, so its row has no label.
    if (FieldOf(control).Type == FieldType::Bool) {
      form->addRow(widget);
    } else if (control.browse != BrowseKind::None) {
      browse = MakeBrowseButton(control, widget, group);
      auto* row = new QHBoxLayout;
      row->addWidget(widget, 1);
      row->addWidget(browse);
      form->addRow(caption, row);
    } else {
      form->addRow(caption, widget);
    }
    // The option name becomes the widget's object name, which is how the widget can be found by
    // name.
    widget->setObjectName(QString::fromLatin1(control.option.data(), static_cast<int>(control.option.size())));
    bindings_.push_back({&control, widget, browse});
  }
  // `true` so the text fields also start with the model's values.
  for (const Binding& binding : bindings_) ShowValue(binding, true);
}

QWidget* OptionForm::MakeWidget(const OptionControl& control, QWidget* parent) {
  const FieldType type = FieldOf(control).Type;
  if (type == FieldType::Bool) {
    auto* box = new QCheckBox(QStringFromSjis(ControlCaption(control)), parent);
    // Lambdas keep a reference to the table entry, not a copy, so the entry must outlive the
    // widget.
    connect(box, &QCheckBox::toggled, this, [this, &control](bool on) { Commit(control, on ? "true" : "false"); });
    return box;
  }
  // Choices are checked before the colour type, so any non-flag control with choices becomes a
  // list. The list commits the chosen index as decimal text, for example "2", not the item's
  // caption.
  if (const std::vector<std::string> choices = ControlChoices(control); !choices.empty()) {
    auto* list = new QComboBox(parent);
    for (const std::string& choice : choices) list->addItem(QStringFromSjis(choice));
    connect(list, &QComboBox::activated, this, [this, &control](int index) { Commit(control, QString::number(index)); });
    return list;
  }
  if (type == FieldType::Colour) {
    auto* button = new QPushButton(parent);
    connect(button, &QPushButton::clicked, this, [this, &control, button] {
      // Unparsable model text starts the dialog at colour value 0.
      const QColor start = QColorFromColour(ParseColour(model_.ControlText(control.option)).value_or(0));
      if (const auto colour = choosers_.ChooseColour(button, start)) {
        Commit(control, Utf8(ColourText(ColourFromQColor(*colour))));
      }
    });
    return button;
  }
  auto* field = new QLineEdit(parent);
  connect(field, &QLineEdit::editingFinished, this, [this, &control, field] {
    // Leaving a field unchanged does not reach the model, so a field that already matches raises
    // no refusal.
    if (field->text().toStdString() != model_.ControlText(control.option)) Commit(control, field->text());
  });
  return field;
}

QWidget* OptionForm::MakeBrowseButton(const OptionControl& control, QWidget* field, QWidget* parent) {
  auto* button = new QPushButton(QStringFromSjis(MessageText(MsgId::BrowseButton)), parent);
  connect(button, &QPushButton::clicked, this, [this, &control, field] { Browse(control, field); });
  return button;
}

void OptionForm::Browse(const OptionControl& control, QWidget* field) {
  std::optional<std::string> chosen;
  if (control.browse == BrowseKind::Folder) {
    if (const auto folder = choosers_.ChooseFolder(field, Utf8(model_.ControlText(control.option)))) {
      // A chosen folder is stored with a trailing separator.
      chosen = WithTrailingSeparator(PathFromQString(*folder));
    }
  } else {
    FileDialogRequest request;
    // By default the dialog shows post files and starts in the program folder. A program browse
    // kind swaps in its own title and filter and clears the folder.
    request.filterSjis = MessageText(MsgId::FilterPostFile);
    request.folder = model_.Paths().programFolder;
    for (const ProgramChoice& program : kProgramChoices) {
      if (program.kind != control.browse) continue;
      request.titleSjis = MessageText(program.title);
      request.filterSjis = MessageText(program.filter);
      request.folder.clear();
    }
    chosen = ui_.ChooseFileToOpen(request);
  }
  // Cancelling either chooser leaves the option unchanged.
  if (chosen) Commit(control, QStringFromPath(*chosen));
}

bool OptionForm::Commit(const OptionControl& control, const QString& text) {
  const bool accepted = model_.Edit(control.option, text.toStdString());
  if (!accepted) {
    // On refusal the bound widget is reset from the model, including its text, so the control
    // shows the value the model kept.
    for (const Binding& binding : bindings_) {
      if (binding.control == &control) ShowValue(binding, true);
    }
  }
  // The callback runs after every commit, whether accepted or refused.
  if (changed) changed();
  return accepted;
}

void OptionForm::ShowValue(const Binding& binding, bool fieldText) {
  const OptionControl& control = *binding.control;
  const std::string value = model_.ControlText(control.option);
  // Blocking signals keeps these writes from firing toggled or editingFinished and committing
  // again.
  QSignalBlocker quiet(binding.widget);
  if (auto* box = qobject_cast<QCheckBox*>(binding.widget)) {
    box->setChecked(value == "true");
  } else if (auto* list = qobject_cast<QComboBox*>(binding.widget)) {
    // Values outside 0..count-1 or that are not numbers leave the list unselected; for example "5"
    // with three items gives index -1.
    const auto index = ParseInteger(value, 0, list->count() - 1);
    list->setCurrentIndex(index ? static_cast<int>(*index) : -1);
  } else if (auto* field = qobject_cast<QLineEdit*>(binding.widget)) {
    // With `fieldText` false, text the user has typed but not committed stays in the field.
    if (fieldText && field->text().toStdString() != value) field->setText(Utf8(value));
  } else if (auto* button = qobject_cast<QPushButton*>(binding.widget)) {
    button->setIcon(ColourIcon(QColorFromColour(ParseColour(value).value_or(0))));
  }
  // The browse button is enabled and disabled together with its field.
  const bool enabled = model_.ControlEnabled(control);
  binding.widget->setEnabled(enabled);
  if (binding.browse != nullptr) binding.browse->setEnabled(enabled);
}

void OptionForm::Refresh() {
  // Passing `false` keeps pending typed text while other controls' changes refresh the page.
  for (const Binding& binding : bindings_) ShowValue(binding, false);
}

bool OptionForm::CommitPending() {
  for (const Binding& binding : bindings_) {
    auto* field = qobject_cast<QLineEdit*>(binding.widget);
    // Only line edits whose text differs from the model are committed.
    if (field == nullptr || field->text().toStdString() == model_.ControlText(binding.control->option)) continue;
    // Fields before the refused one stay committed, and the loop stops at the first refusal.
    if (!Commit(*binding.control, field->text())) {
      field->setFocus();
      return false;
    }
  }
  return true;
}

QWidget* OptionForm::ControlWidget(std::string_view option) const {
  for (const Binding& binding : bindings_) {
    if (binding.control->option == option) return binding.widget;
  }
  return nullptr;
}

}  // namespace osmet
