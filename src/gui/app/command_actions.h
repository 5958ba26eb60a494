#pragma once
// The menus of the main window built from the command table: one QAction per
// entry of the three trees (main menu, editor pop-up, drawing pop-up), with
// its caption (as the caption file may change it), the shortcut
// shown beside it, its check mark and its enabled state.
//
// The actions carry no Qt shortcuts: keys are dispatched by the window's key
// router, before the focused widget sees them. Choosing a main-menu item (or
// invoking it by name) toggles its check mark when it has one and then calls
// the `run` callback with its name; a pop-up item invokes the main-menu item
// whose action it runs.

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "app/shortcut_map.h"

namespace osmet {

class CommandActions : public QObject {
 public:
  using Run = std::function<void(const std::string& name)>;

  CommandActions(QWidget* owner, Run run);

  void FillMenuBar(QMenuBar& bar) const;
  // Chooses an item as if from its menu; false when it is unknown, a
  // submenu or disabled.
  bool Invoke(std::string_view name);
  QMenu* EditorPopup() const { return Menu("PopupMenu"); }
  QMenu* DrawingPopup() const { return Menu("BPopupMenu"); }

  // The action of an entry (for a submenu its menu action); nullptr for an
  // unknown name.
  QAction* Action(std::string_view name) const;
  QMenu* Menu(std::string_view name) const;

  // The caption as shown (hot-key markers included), and as Shift-JIS.
  QString Caption(std::string_view name) const;
  std::string CaptionSjis(std::string_view name) const;
  void SetCaption(std::string_view name, const QString& caption);
  // The shortcut texts shown in the menus ("Ctrl+N").
  void ShowShortcuts(const ShortcutMap& shortcuts);

  bool IsEnabled(std::string_view name) const;
  void SetEnabled(std::string_view name, bool enabled);
  bool IsChecked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked);
  void SetVisible(std::string_view name, bool visible);

 private:
  struct Entry {
    const Command* command = nullptr;
    QAction* action = nullptr;
    QMenu* menu = nullptr;  // entries with items
    QString caption;
    std::string shortcutText;
  };

  void Build(const Command& menu, QMenu* into, QWidget* owner);
  void AddItem(const Command& item, QMenu* into, QWidget* owner);
  void UpdateText(Entry& entry);
  const Entry* Find(std::string_view name) const;
  Entry* Find(std::string_view name);
  void SyncPopupChecks(const Command& popup);

  Run run_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, QActionGroup*, std::less<>> radioGroups_;
};

}  // namespace osmet
