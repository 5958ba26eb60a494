#include "gui/app/key_router.h"

#include <QApplication>
#include <QKeyEvent>

#include "gui/app/shortcut_keys.h"

namespace osmet {
namespace {

void Collect(const std::vector<KeyMenuItem>& items, std::vector<std::pair<Shortcut, std::string>>& order) {
  for (const KeyMenuItem& item : items) {
    if (!item.shortcut.Empty()) order.emplace_back(item.shortcut, item.name);
    Collect(item.items, order);
  }
}

FunctionKeySet SetOfModifiers(Qt::KeyboardModifiers modifiers) {
  return FunctionKeySetFor((modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                           (modifiers & Qt::AltModifier) != 0);
}

bool IsModifierKey(int key) { return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt; }

}  // namespace

KeyRouter::KeyRouter(QWidget* window, Hooks hooks) : QObject(window), window_(window), hooks_(std::move(hooks)) {
  qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void KeyRouter::SetShortcuts(const ShortcutMap& shortcuts) {
  order_.clear();
  Collect(shortcuts.TopLevel(), order_);
}

const std::string* KeyRouter::ItemOf(const Shortcut& shortcut) const {
  for (const auto& [key, name] : order_) {
    if (key == shortcut) return &name;
  }
  return nullptr;
}

bool KeyRouter::InWindow(QObject* watched) const {
  if (window_ == nullptr || !watched->isWidgetType()) return false;
  return static_cast<QWidget*>(watched)->window() == window_;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A modal dialog or message box takes the keys from the window: a release
  // meant for the window (often the modifier of the shortcut that opened the
  // box) never reaches it then.
  const bool windowBlocked = (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) && watched == window_;
  if (type == QEvent::ApplicationDeactivate || windowBlocked) {
    hooks_.showFunctionKeys(FunctionKeySet::Plain);
    return false;
  }
  if (type == QEvent::KeyRelease) {
    // In any window of the application: the modifier of a shortcut is often
    // let go while the dialog or message box the shortcut opened has the
    // focus.
    if (watched->isWidgetType()) hooks_.showFunctionKeys(FunctionKeySet::Plain);
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  if (!InWindow(watched)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress && (IsModifierKey(key->key()) || (key->modifiers() & ~Qt::KeypadModifier) != 0)) {
    hooks_.showFunctionKeys(SetOfModifiers(key->modifiers()));
  }
  const auto shortcut = ShortcutOfKeyEvent(*key);
  if (!shortcut) return false;
  const std::string* name = ItemOf(*shortcut);
  if (name == nullptr || !hooks_.enabled(*name)) return false;
  if (type == QEvent::ShortcutOverride) {
    // Keeps the key from Qt's own shortcuts (menu mnemonics) and from the
    // focused widget's: it comes back as a key press, handled below.
    key->accept();
    return true;
  }
  hooks_.run(*name);
  return true;
}

}  // namespace osmet
