/*
 * Builds one button per function key, shows the captions and enabled state of one set of the map,
 * and emits the tag stored on the clicked button. SetMap and ApplyOptions refit the minimum
 * widths, because new captions or a new font change them. Refresh only changes text, tags and
 * enabled state, so widths stay put as the sets switch.
 */
#include "gui/app/function_bar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <algorithm>

#include "gui/app/command_actions.h"
#include "gui/base/qt_fonts.h"
#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// Name of the dynamic property on each button that holds its current tag.
constexpr const char* kTagProperty = "functionTag";
constexpr int kBarMargin = 5;
// The frame and margins of a button around its caption.
constexpr int kCaptionPadding = 12;

}  // namespace

FunctionBar::FunctionBar(const CommandActions& commands, QWidget* parent) : QWidget(parent), commands_(commands) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 2, 1, 2);
  layout->setSpacing(1);
  for (int key = 1; key <= keys::kFunctionKeyCount; ++key) {
    auto* button = new QPushButton(this);
    // Clicking a button leaves the keyboard focus with the widget that has it.
    button->setFocusPolicy(Qt::NoFocus);
    // Equal widths, but never narrower than the longest caption of the key.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setObjectName(QStringLiteral("F%1Btn").arg(key));
    connect(button, &QPushButton::clicked, this,
            [this, button] { Q_EMIT clicked(button->property(kTagProperty).toInt()); });
    layout->addWidget(button, 1);
    buttons_[static_cast<std::size_t>(key - 1)] = button;
  }
  // Until SetMap, the captions and slots come from a default-constructed map.
  Refresh(FunctionKeySet::Plain);
}

void FunctionBar::SetMap(FunctionKeyMap map) {
  map_ = std::move(map);
  FitCaptions();
  Refresh(FunctionKeySet::Plain);
}

QString FunctionBar::Caption(FunctionKeySet set, int key) const {
  const auto& slot = map_.Slot(set, key);
  if (!slot) return {};
  // The caption is cut to the button form, its hot-key markers are stripped, and it is converted
  // from Shift-JIS.
  return QStringFromSjis(StripHotKeyMarkers(FunctionButtonCaption(commands_.CaptionSjis(*slot))));
}

// A button keeps its width whichever set it shows, so the bar does not move
// while a modifier is held.
void FunctionBar::FitCaptions() {
  for (int key = 1; key <= keys::kFunctionKeyCount; ++key) {
    QPushButton* button = buttons_[static_cast<std::size_t>(key - 1)];
    const QFontMetrics metrics(button->font());
    int widest = 0;
    for (const FunctionKeySet set : {FunctionKeySet::Plain, FunctionKeySet::Shift, FunctionKeySet::Ctrl}) {
      widest = std::max(widest, metrics.horizontalAdvance(Caption(set, key)));
    }
    // For example, a widest caption of 80 px gives a minimum width of 92.
    button->setMinimumWidth(widest + kCaptionPadding);
  }
}

void FunctionBar::Refresh(FunctionKeySet set) {
  shown_ = set;
  for (int key = 1; key <= keys::kFunctionKeyCount; ++key) {
    QPushButton* button = buttons_[static_cast<std::size_t>(key - 1)];
    const auto& slot = map_.Slot(set, key);
    button->setProperty(kTagProperty, FunctionButtonTag(set, key));
    button->setText(Caption(set, key));
    // An empty slot leaves its button disabled.
    button->setEnabled(slot && commands_.IsEnabled(*slot));
  }
}

int FunctionBar::Tag(int key) const { return Button(key).property(kTagProperty).toInt(); }

void FunctionBar::ApplyOptions(const OptionsBlock& options) {
  const QFont font = FontFromOptions(options.FuncFontName(), options.FuncFontSize(), options.FuncFontStyle());
  // A FuncHeight of zero or less falls back to the first button's size-hint height.
  const int height = options.FuncHeight() > 0 ? options.FuncHeight() : buttons_[0]->sizeHint().height();
  for (QPushButton* button : buttons_) {
    button->setFont(font);
    button->setFixedHeight(height);
  }
  FitCaptions();
  // The bar is kBarMargin pixels taller than its buttons.
  setFixedHeight(height + kBarMargin);
  setVisible(options.FuncShow());
}

}  // namespace osmet
