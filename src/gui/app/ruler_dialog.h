#pragma once
// The ruler properties ("物差しのﾌﾟﾛﾊﾟﾃｨ", TMejerPropDlg): the ruler's vector
// X_Vec, Y_Vec, Z_Vec with three decimals and "双方向" (two-way). "適用" and
// a click on "双方向" hand the values to the ruler. A tool window over the
// main window that does not take the keyboard when it appears, so the keys
// stay with the editor or the drawing's keyboard cursor.

#include <QDialog>
#include <functional>

#include "sim/ruler.h"

class QCheckBox;
class QLineEdit;

namespace osmet {

class RulerDialog : public QDialog {
  Q_OBJECT

 public:
  RulerDialog(QWidget* mainWindow, std::function<void(const RulerVector&)> apply);

  // The values as the fields read now; a field without a number reads 0.
  RulerVector Values() const;
  // Shows the dialog with `caption` at its place by the main window (its
  // frame in global coordinates) and the drawing panel (the global y of its
  // top edge, which lies below the menu and the tool bar).
  void ShowBy(const QString& caption, const QRect& mainFrame, int panelTop);

 private:
  // Reads the fields, writes them back as they were taken, and applies them.
  void Apply();

  std::function<void(const RulerVector&)> apply_;
  QLineEdit* fields_[3] = {};
  QCheckBox* dual_ = nullptr;
};

// Where the dialog's frame goes: 6 pixels in from the right edge of the main
// window's frame and 16 pixels below the drawing panel's top edge.
QPoint RulerDialogPosition(const QRect& mainFrame, int panelTop, int dialogWidth);

}  // namespace osmet
