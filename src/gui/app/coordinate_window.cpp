#include "gui/app/coordinate_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "base/messages.h"
#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// Room for "X%12.3f Y%12.3f" and a margin.
constexpr int kTextColumns = 30;

}  // namespace

CoordinateWindow::CoordinateWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
  setObjectName(QStringLiteral("TPPos"));
  setWindowTitle(QStringFromSjis(MessageText(MsgId::CoordinateWindowCaption)));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  bar_ = new QStatusBar;
  bar_->setObjectName(QStringLiteral("PosBar"));
  bar_->setSizeGripEnabled(false);
  panel_ = new QLabel;
  // Fixed columns, so that the numbers do not jitter as they change.
  panel_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  panel_->setMinimumWidth(panel_->fontMetrics().horizontalAdvance(QString(kTextColumns, QLatin1Char('0'))));
  bar_->addWidget(panel_, 1);
  layout->addWidget(bar_);
}

void CoordinateWindow::SetText(const std::string& text) { panel_->setText(QStringFromSjis(text)); }

QString CoordinateWindow::Text() const { return panel_->text(); }

void CoordinateWindow::ShowCentredOn(const QString& caption, const QRect& mainFrame) {
  setWindowTitle(caption);
  // Placed once shown, when the frame has its final size.
  show();
  QRect frame = frameGeometry();
  frame.moveCenter(mainFrame.center());
  move(frame.topLeft());
  raise();
}

}  // namespace osmet
