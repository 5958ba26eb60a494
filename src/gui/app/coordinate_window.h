#pragma once
// The coordinate window ("座標値", TPPos): a small tool window over the main
// window with a one-panel status bar, PosBar, that shows the work
// coordinates under the mouse as the drawing's interaction reports them.

#include <QWidget>
#include <string>

class QLabel;
class QStatusBar;

namespace osmet {

class CoordinateWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CoordinateWindow(QWidget* mainWindow);

  // The panel's text (Shift-JIS); kept while the window is hidden.
  void SetText(const std::string& text);
  QString Text() const;
  // Shows the window with `caption`, centred on the main window's frame.
  void ShowCentredOn(const QString& caption, const QRect& mainFrame);

 private:
  QStatusBar* bar_ = nullptr;
  QLabel* panel_ = nullptr;
};

}  // namespace osmet
