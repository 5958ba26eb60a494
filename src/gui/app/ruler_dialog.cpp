/*
 * Builds three line edits for the ruler vector and a two-way check box. Apply reads them through
 * Values, rewrites each field with three decimals and hands the vector to the callback given by
 * the main window. ShowBy sets the caption, shows the dialog and then moves it to
 * RulerDialogPosition.
 */
#include "gui/app/ruler_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/messages.h"
#include "base/numbers.h"
#include "gui/base/qt_text.h"

namespace osmet {
namespace {

constexpr int kDecimals = 3;
constexpr int kRightInset = 6;
constexpr int kBelowPanelTop = 16;

struct VectorField {
  const char* name;
  const char* label;
  Real RulerVector::*value;
};

// Member pointers in field order: fields_[n] holds the edit of kFields[n], and Values and Apply
// walk both by the same index.
constexpr VectorField kFields[] = {
    {"X_Vec", "X", &RulerVector::X_Vec},
    {"Y_Vec", "Y", &RulerVector::Y_Vec},
    {"Z_Vec", "Z", &RulerVector::Z_Vec},
};

QString Text(MsgId id) { return QStringFromSjis(MessageText(id)); }

QString NumberField(Real value) { return QStringFromSjis(NumberText(kDecimals, value)); }

// The validator lets through what is on the way to a number ("", "-", "1.");
// a field holding no digit reads 0.
Real NumberOfField(const QLineEdit& field) {
  const std::string text = SjisFromQString(field.text());
  // So "-", "." or an empty field give 0 instead of reaching the parser.
  if (std::ranges::none_of(text, [](char c) { return IsDigit(static_cast<unsigned char>(c)); })) return 0;
  return ParseLeadingNumber(text).value;
}

}  // namespace

QPoint RulerDialogPosition(const QRect& mainFrame, int panelTop, int dialogWidth) {
  // With a frame at x 100 that is 800 wide, a dialog 200 wide and a panel top at 120, the dialog
  // goes to (694, 136).
  return {mainFrame.x() + mainFrame.width() - kRightInset - dialogWidth, panelTop + kBelowPanelTop};
}

RulerDialog::RulerDialog(QWidget* mainWindow, std::function<void(const RulerVector&)> apply)
    : QDialog(mainWindow, Qt::Tool), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("TMejerPropDlg"));
  setWindowTitle(Text(MsgId::RulerDialogCaption));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QGridLayout(this);
  // Allows an optional sign, up to seven whole digits and up to three decimals; one validator,
  // owned by the dialog, serves all three fields.
  const auto* validator =
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]{0,7}(\\.[0-9]{0,3})?")), this);
  int row = 0;
  for (const VectorField& field : kFields) {
    auto* edit = new QLineEdit(NumberField(0));
    edit->setObjectName(QLatin1String(field.name));
    edit->setValidator(validator);
    edit->setAlignment(Qt::AlignRight);
    layout->addWidget(new QLabel(QLatin1String(field.label)), row, 0);
    layout->addWidget(edit, row, 1);
    fields_[row] = edit;
    ++row;
  }
  dual_ = new QCheckBox(Text(MsgId::RulerDual));
  dual_->setObjectName(QStringLiteral("Dual"));
  layout->addWidget(dual_, row, 0, 1, 2);
  auto* ok = new QPushButton(Text(MsgId::RulerApply));
  ok->setObjectName(QStringLiteral("OkBtn"));
  // Keeps the button from becoming the default one, so Enter in a field does not press it.
  ok->setAutoDefault(false);
  layout->addWidget(ok, row + 1, 0, 1, 2);
  connect(ok, &QPushButton::clicked, this, &RulerDialog::Apply);
  // clicked fires only on a user's click and not on setChecked, so only a click applies.
  connect(dual_, &QCheckBox::clicked, this, &RulerDialog::Apply);
}

RulerVector RulerDialog::Values() const {
  RulerVector ruler;
  for (std::size_t n = 0; n < std::size(kFields); ++n) ruler.*kFields[n].value = NumberOfField(*fields_[n]);
  ruler.Dual = dual_->isChecked();
  return ruler;
}

void RulerDialog::Apply() {
  const RulerVector ruler = Values();
  for (std::size_t n = 0; n < std::size(kFields); ++n) fields_[n]->setText(NumberField(ruler.*kFields[n].value));
  if (apply_) apply_(ruler);
}

void RulerDialog::ShowBy(const QString& caption, const QRect& mainFrame, int panelTop) {
  setWindowTitle(caption);
  // Placed once shown, when the frame has its final size.
  show();
  move(RulerDialogPosition(mainFrame, panelTop, frameGeometry().width()));
  raise();
}

}  // namespace osmet
