/*
 * Builds the special-code group and keeps it in step with the settings model. Each edit of the
 * pattern combo, a check box or a code field is sent to the model for the pattern shown at that
 * moment, and Refresh then rewrites every widget from the model's cells. Refresh blocks the
 * widgets' signals while it writes, so putting a value back does not re-enter the edit handlers.
 */
#include "settings/special_code_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// The check-and-field pairs are split evenly over this many pairs of grid columns.
constexpr int kColumns = 2;
// Limits the typed length of a code field; the validator also caps the value at kSpecialCodeMax.
constexpr int kCodeDigits = 3;

}  // namespace

SpecialCodeBox::SpecialCodeBox(SettingsModel& model, QWidget* parent)
    : QGroupBox(QString::fromUtf8("特殊ｺｰﾄﾞ呼出"), parent), model_(model), pattern_(new QComboBox(this)) {
  pattern_->setObjectName("MacroPattern");
  for (const std::string_view caption : kSpecialCodePatterns) {
    pattern_->addItem(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pattern_);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // Cells are filled column by column. With ten cells and two columns, rows = 10 / 2 = 5, so cell
  // 7 goes to row 7 % 5 = 2 and grid column 2 * (7 / 5) = 2, with its field in column 3.
  for (int n = 0; n < kSpecialCodeCells; ++n) {
    auto* check = new QCheckBox(this);
    auto* code = new QLineEdit(this);
    code->setMaxLength(kCodeDigits);
    code->setValidator(new QIntValidator(0, kSpecialCodeMax, code));
    code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    const int row = n % (kSpecialCodeCells / kColumns);
    const int column = 2 * (n / (kSpecialCodeCells / kColumns));
    grid->addWidget(check, row, column);
    grid->addWidget(code, row, column + 1);
    checks_[static_cast<std::size_t>(n)] = check;
    codes_[static_cast<std::size_t>(n)] = code;
    connect(check, &QCheckBox::toggled, this, [this, n](bool on) {
      // The pattern is read when the box is toggled, so the change goes to whichever pattern is
      // currently shown.
      model_.EditSpecialOn(model_.SpecialPattern(), n, on);
      Refresh();
    });
    connect(code, &QLineEdit::editingFinished, this, [this, n, code] {
      // The text goes to the model as typed. The Refresh that follows shows the model's stored
      // code, so a value the model does not take is replaced in the field.
      model_.EditSpecialCode(model_.SpecialPattern(), n, code->text().toStdString());
      Refresh();
    });
  }
  // activated fires only on a user choice, never on setCurrentIndex, and Refresh also blocks the
  // combo's signals.
  connect(pattern_, &QComboBox::activated, this, [this](int row) {
    model_.SelectSpecialPattern(row);
    Refresh();
  });
  Refresh();
}

void SpecialCodeBox::Refresh() {
  QSignalBlocker quietPattern(pattern_);
  // The pattern must be set first, because SpecialCells is read for the pattern the model holds.
  pattern_->setCurrentIndex(model_.SpecialPattern());
  const auto cells = model_.SpecialCells();
  for (int n = 0; n < kSpecialCodeCells; ++n) {
    const SpecialCodeCell& cell = cells[static_cast<std::size_t>(n)];
    QCheckBox* check = Check(n);
    QLineEdit* code = Code(n);
    QSignalBlocker quietCheck(check);
    QSignalBlocker quietCode(code);
    check->setText(QStringFromSjis(cell.captionSjis));
    check->setChecked(cell.on);
    code->setText(QString::number(cell.code));
    // Hidden cells keep their text and state, and Refresh still writes them.
    check->setVisible(cell.visible);
    code->setVisible(cell.visible);
  }
}

}  // namespace osmet
