/*
 * Builds QMenus from the three command-table trees and keeps one Entry per named command in
 * entries_, keyed by the name as the table spells it. The constructor walks each tree through
 * Build and AddItem, which recurse into submenus. A leaf action either calls the run callback with
 * its own name or, when the table gives it a runs target, invokes that target as if it were chosen
 * from its menu. Every later query or setter goes through Find, so an unknown name is ignored, or
 * answered with nullptr, false or an empty caption.
 */
#include "gui/app/command_actions.h"

#include <QActionGroup>

#include "gui/base/qt_text.h"

namespace osmet {
namespace {

// Names are looked up as the command table spells them.
std::string Key(std::string_view name) {
  // An unknown name is kept as given, so the lookup in entries_ simply misses.
  const Command* command = FindCommand(name);
  return command != nullptr ? std::string(command->name) : std::string(name);
}

}  // namespace

CommandActions::CommandActions(QWidget* owner, Run run) : QObject(owner), run_(std::move(run)) {
  for (MenuTree tree : {MenuTree::Main, MenuTree::EditorPopup, MenuTree::DrawingPopup}) {
    const Command& root = TreeRoot(tree);
    auto* menu = new QMenu(owner);
    // Each root gets an entry under its own name so that Menu can find its QMenu. The root menu
    // itself is not added to any bar or menu here.
    entries_[std::string(root.name)] = {&root, menu->menuAction(), menu, {}, {}};
    Build(root, menu, owner);
  }
  // The switches of a pop-up menu show the checks of the main-menu items they run.
  for (MenuTree tree : {MenuTree::EditorPopup, MenuTree::DrawingPopup}) {
    const Command& root = TreeRoot(tree);
    // The checks are copied just before each pop-up opens, so they follow the main-menu state at
    // that moment.
    connect(Menu(root.name), &QMenu::aboutToShow, this, [this, &root] { SyncPopupChecks(root); });
  }
}

void CommandActions::Build(const Command& menu, QMenu* into, QWidget* owner) {
  for (const Command* item : ChildrenOf(menu)) {
    if (item->Has(kSeparator)) {
      QAction* separator = into->addSeparator();
      // A separator with a name gets an entry so that SetVisible can reach it. It has no caption,
      // and ShowShortcuts skips it.
      if (!item->name.empty()) entries_[std::string(item->name)] = {item, separator, nullptr, {}, {}};
      continue;
    }
    AddItem(*item, into, owner);
  }
}

void CommandActions::AddItem(const Command& item, QMenu* into, QWidget* owner) {
  Entry entry{&item, nullptr, nullptr, QStringFromSjis(::osmet::CaptionSjis(item)), {}};
  // An item with children becomes a submenu, and the submenu's menu action stands for the item.
  if (!ChildrenOf(item).empty()) {
    entry.menu = new QMenu(owner);
    entry.action = entry.menu->menuAction();
    into->addMenu(entry.menu);
    Build(item, entry.menu, owner);
  } else {
    entry.action = into->addAction(QString());
    // With no runs target, the callback gets the item's own name. With one, choosing the item
    // triggers the target's action, which does nothing if the target is unknown, a submenu or
    // disabled.
    if (item.runs.empty()) {
      connect(entry.action, &QAction::triggered, this, [this, name = std::string(item.name)] { run_(name); });
    } else {
      connect(entry.action, &QAction::triggered, this, [this, runs = item.runs] { Invoke(runs); });
    }
  }
  if (item.Has(kCheckable) || item.Has(kRadio)) entry.action->setCheckable(true);
  if (item.Has(kRadio)) {
    // Radio items are grouped by their parent's name, so items under one parent exclude each
    // other. The group is made on first use and is owned by this object.
    QActionGroup*& group = radioGroups_[std::string(item.parent)];
    if (group == nullptr) group = new QActionGroup(this);
    group->addAction(entry.action);
  }
  entry.action->setChecked(item.Has(kCheckedAtStart));
  entry.action->setEnabled(!item.Has(kDisabledAtStart));
  UpdateText(entry);
  entries_[std::string(item.name)] = std::move(entry);
}

void CommandActions::SyncPopupChecks(const Command& popup) {
  for (const Command* item : ChildrenOf(popup)) {
    if (item->Has(kCheckable) && !item->runs.empty()) SetChecked(item->name, IsChecked(item->runs));
  }
}

bool CommandActions::Invoke(std::string_view name) {
  const Entry* entry = Find(name);
  // A submenu cannot be chosen. QAction::trigger toggles a checkable action before it emits
  // triggered.
  if (entry == nullptr || entry->menu != nullptr || !entry->action->isEnabled()) return false;
  entry->action->trigger();
  return true;
}

void CommandActions::FillMenuBar(QMenuBar& bar) const {
  for (const Command* menu : ChildrenOf(TreeRoot(MenuTree::Main))) {
    if (const Entry* entry = Find(menu->name); entry != nullptr && entry->menu != nullptr) bar.addMenu(entry->menu);
  }
}

const CommandActions::Entry* CommandActions::Find(std::string_view name) const {
  const auto it = entries_.find(Key(name));
  return it == entries_.end() ? nullptr : &it->second;
}

CommandActions::Entry* CommandActions::Find(std::string_view name) {
  const auto it = entries_.find(Key(name));
  return it == entries_.end() ? nullptr : &it->second;
}

QAction* CommandActions::Action(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry != nullptr ? entry->action : nullptr;
}

QMenu* CommandActions::Menu(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry != nullptr ? entry->menu : nullptr;
}

QString CommandActions::Caption(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry != nullptr ? entry->caption : QString();
}

std::string CommandActions::CaptionSjis(std::string_view name) const { return SjisFromQString(Caption(name)); }

void CommandActions::SetCaption(std::string_view name, const QString& caption) {
  if (Entry* entry = Find(name)) {
    entry->caption = caption;
    UpdateText(*entry);
  }
}

void CommandActions::ShowShortcuts(const ShortcutMap& shortcuts) {
  for (auto& [name, entry] : entries_) {
    if (entry.menu != nullptr || entry.command->Has(kSeparator)) continue;
    entry.shortcutText = ShortcutText(shortcuts.Of(name));
    UpdateText(entry);
  }
}

void CommandActions::UpdateText(Entry& entry) {
  QString text = entry.caption;
  // QMenu shows what follows a tab as the item's shortcut.
  if (!entry.shortcutText.empty()) text += QLatin1Char('\t') + QString::fromStdString(entry.shortcutText);
  entry.action->setText(text);
}

bool CommandActions::IsEnabled(std::string_view name) const {
  const QAction* action = Action(name);
  return action != nullptr && action->isEnabled();
}

void CommandActions::SetEnabled(std::string_view name, bool enabled) {
  if (const Entry* entry = Find(name)) {
    // kAlwaysDisabled overrides the request, so such an item stays disabled.
    entry->action->setEnabled(enabled && !entry->command->Has(kAlwaysDisabled));
  }
}

bool CommandActions::IsChecked(std::string_view name) const {
  const QAction* action = Action(name);
  return action != nullptr && action->isChecked();
}

void CommandActions::SetChecked(std::string_view name, bool checked) {
  if (QAction* action = Action(name)) action->setChecked(checked);
}

void CommandActions::SetVisible(std::string_view name, bool visible) {
  if (QAction* action = Action(name)) action->setVisible(visible);
}

}  // namespace osmet
