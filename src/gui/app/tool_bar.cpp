/*
 * Builds the main tool bar from a fixed table. Each entry becomes a caption-sized button bound to
 * the command action it names, and entries marked as a group end are followed by a separator. A
 * button mirrors its action: the enabled and checked state are copied at creation and kept in step
 * through signals, while a click goes back through CommandActions::Invoke. The bar keeps the
 * buttons by object name for Button. It also keeps the places that addWidget returned for the
 * MOLVEN button, its separator and the view buttons, so that SetMolvenVisible and ShowView can
 * hide those places.
 */
#include "gui/app/tool_bar.h"

#include <algorithm>

#include "gui/app/command_actions.h"

namespace osmet {
namespace {

// A text button only as wide as its caption and a small margin, so that the
// whole bar fits the window's default width.
class TextToolButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

  QSize sizeHint() const override {
    QSize size = QToolButton::sizeHint();
    // Takes the smaller of Qt's hint and the caption's advance plus the margin, so a button never
    // grows beyond Qt's hint; a 40-pixel caption gives a width of at most 48.
    size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(text()) + kTextMargin));
    return size;
  }
  // Equal to the hint, so the layout cannot squeeze a button below its caption.
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  static constexpr int kTextMargin = 8;
};

struct ToolButtonEntry {
  std::string_view name;
  const char* face;  // UTF-8: the button's short text
  const char* hint;  // UTF-8: its tool tip
  std::string_view command;
  bool groupEnd;  // a separator follows
};

// Order here is the order in the bar. The constructor uses the action of every command directly,
// so each command must be one for which CommandActions::Action returns an action.
constexpr ToolButtonEntry kButtons[] = {
    {"FileOpenBtn", "開く", "開く", "FileOpen", false},
    {"FileSaveBtn", "保存", "保存", "FileSave", true},
    {"NCReportBtn", "レポート", "ＮＣレポート", "FileNCReport", false},
    {"PrintBtn", "印刷", "印刷", "FilePrint", true},
    {"UndoBtn", "戻す", "元に戻す", "EditUndo", false},
    {"RedoBtn", "やり直し", "やり直し", "EditRedo", true},
    {"CutBtn", "切取", "切り抜き", "EditCut", false},
    {"CopyBtn", "コピー", "コピー", "EditCopy", false},
    {"PasteBtn", "貼付", "貼り付け", "EditPaste", true},
    {"BackSearchBtn", "↑検索", "上再検索", "BackSearch", false},
    {"ForeSearchBtn", "↓検索", "下再検索", "ForeSearch", true},
    {"ProgramListBtn", "ﾌﾟﾛ一覧", "ﾌﾟﾛ一覧", "ProgramList", true},
    {"MolvenBtn", "ﾓﾙﾍﾞﾝ", "ﾓﾙﾍﾞﾝ起動", "Molven", true},
    {"ByougaCangeBtn", "画面切替", "画面切替", "ByougaShow", true},
    {"XYBtn", "XY", "ＸＹ平面", "ViewXY", false},
    {"YZBtn", "YZ", "ＹＺ平面", "ViewYZ", false},
    {"XZBtn", "XZ", "ＸＺ平面", "ViewXZ", false},
    {"XYZBtn", "3D", "3D", "ViewXYZ", false},
};

}  // namespace

MainToolBar::MainToolBar(CommandActions& commands, QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("ToolBar"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const ToolButtonEntry& entry : kButtons) {
    QAction* action = commands.Action(entry.command);
    auto* button = new TextToolButton(this);
    button->setObjectName(QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    button->setText(QString::fromUtf8(entry.face));
    button->setToolTip(QString::fromUtf8(entry.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    // The action's current state is copied once; the two connections below keep enabled and
    // checked in step afterwards.
    button->setCheckable(action->isCheckable());
    button->setChecked(action->isChecked());
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    connect(action, &QAction::toggled, button, &QToolButton::setChecked);
    // The lambda holds commands by reference, so the CommandActions object must outlive the bar.
    connect(button, &QToolButton::clicked, this, [&commands, command = entry.command, action, button] {
      // A view button stays down: choosing the view again keeps it chosen.
      if (button->isCheckable()) button->setChecked(action->isChecked());
      commands.Invoke(command);
    });
    // The returned place, not the button, is what is stored below for hiding.
    QAction* placed = addWidget(button);
    if (entry.name == "MolvenBtn") molvenButton_ = placed;
    // A button whose name matches a kViewItems entry fills the slot of the same index, so
    // viewButtons_ follows the order of kViewItems, not this table's.
    for (std::size_t view = 0; view < viewButtons_.size(); ++view) {
      if (entry.name == kViewItems[view].button) viewButtons_[view] = placed;
    }
    // std::less<> lets Button look names up by string_view without building a string.
    buttons_[std::string(entry.name)] = button;
    if (entry.groupEnd) {
      QAction* separator = addSeparator();
      if (entry.name == "MolvenBtn") molvenSeparator_ = separator;
    }
  }
}

// Gives nullptr for a name not in the table.
QToolButton* MainToolBar::Button(std::string_view name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

// Relies on the table holding MolvenBtn with groupEnd set, which fills both places in the
// constructor.
void MainToolBar::SetMolvenVisible(bool visible) {
  molvenButton_->setVisible(visible);
  molvenSeparator_->setVisible(visible);
}

void MainToolBar::ShowView(const ViewControls& controls) {
  for (std::size_t view = 0; view < viewButtons_.size(); ++view) {
    // The checked state goes to the button itself and visibility to its place in the bar; all four
    // views share the one buttonsVisible flag.
    Button(kViewItems[view].button)->setChecked(controls.buttonDown[view]);
    viewButtons_[view]->setVisible(controls.buttonsVisible);
  }
}

}  // namespace osmet
