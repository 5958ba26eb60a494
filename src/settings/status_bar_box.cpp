/*
 * Shows and edits the status bars held by the settings model. The list picks a bar, the record
 * fields send text edits to the model for that bar through Edit, and Refresh rereads the model's
 * view of the bar into the fields, the font labels and the preview. Height and width are sent only
 * when their field's editing finishes, and the item text only when the update button is clicked.
 * CommitPending sends any height or width that was typed but not yet sent.
 */
#include "settings/status_bar_box.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/messages.h"
#include "gui/base/qt_fonts.h"
#include "gui/base/qt_text.h"
#include "options/value_text.h"
#include "settings/settings_choosers.h"
#include "settings/settings_fonts.h"

namespace osmet {
namespace {

// The bars as the list names them: three of the main window, three of the
// editor panel, three of the drawing panel.
constexpr std::string_view kBarCaptions[kStatusBarCount] = {
    "ﾒｲﾝ(1)", "ﾒｲﾝ(2)", "ﾒｲﾝ(3)", "ｴﾃﾞｨﾀ(1)", "ｴﾃﾞｨﾀ(2)", "ｴﾃﾞｨﾀ(3)", "描画(1)", "描画(2)", "描画(3)"};

// Converts with an explicit length, so the view does not need a terminating zero.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

StatusBarBox::StatusBarBox(SettingsModel& model, SettingsChoosers& choosers, QWidget* parent)
    : QWidget(parent),
      model_(model),
      choosers_(choosers),
      bars_(new QListWidget(this)),
      visible_(new QCheckBox(QString::fromUtf8("表示する"), this)),
      top_(new QRadioButton(QString::fromUtf8("上"), this)),
      bottom_(new QRadioButton(QString::fromUtf8("下"), this)),
      height_(new QLineEdit(this)),
      width_(new QLineEdit(this)),
      text_(new QLineEdit(this)),
      fontName_(new QLabel(this)),
      fontSize_(new QLabel(this)),
      fontStyle_(new QLabel(this)),
      preview_(new QFrame(this)) {
  bars_->setObjectName("CodeStatusList");
  for (const std::string_view caption : kBarCaptions) bars_->addItem(Utf8(caption));
  visible_->setObjectName("BarVisible");
  top_->setObjectName("BarAlign");
  bottom_->setObjectName("BarAlign2");
  height_->setObjectName("BarHeight");
  width_->setObjectName("BarWidth");
  text_->setObjectName("BarText");
  fontName_->setObjectName("FnName");
  fontSize_->setObjectName("FnSize");
  fontStyle_->setObjectName("FnStyle");
  preview_->setObjectName("CSPreview");
  // The preview panels sit edge to edge with two pixels between them.
  preview_->setLayout(new QHBoxLayout);
  preview_->layout()->setContentsMargins(0, 0, 0, 0);
  preview_->layout()->setSpacing(2);

  auto* record = new QGroupBox(QString::fromUtf8("ｽﾃｰﾀｽﾊﾞｰの設定"), this);
  auto* form = new QFormLayout(record);
  form->addRow(visible_);
  auto* align = new QHBoxLayout;
  align->addWidget(top_);
  align->addWidget(bottom_);
  align->addStretch();
  form->addRow(QString::fromUtf8("位置"), align);
  form->addRow(QString::fromUtf8("高さ"), height_);
  form->addRow(QString::fromUtf8("幅の余白"), width_);
  auto* textRow = new QHBoxLayout;
  // The button captions come from the message table as Shift-JIS and are converted for Qt.
  auto* update = new QPushButton(QStringFromSjis(MessageText(MsgId::UpdateButton)), record);
  update->setObjectName("BarUpdate");
  textRow->addWidget(text_, 1);
  textRow->addWidget(update);
  form->addRow(QString::fromUtf8("表示項目"), textRow);
  auto* font = new QPushButton(QStringFromSjis(MessageText(MsgId::FontButton)), record);
  font->setObjectName("BarFontButton");
  form->addRow(font);
  form->addRow(QString::fromUtf8("ﾌｫﾝﾄ名"), fontName_);
  form->addRow(QString::fromUtf8("ｻｲｽﾞ"), fontSize_);
  form->addRow(QString::fromUtf8("ｽﾀｲﾙ"), fontStyle_);

  // Choosing a row makes that bar the model's selected bar. Every later Edit and Refresh works on
  // it.
  connect(bars_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectBar(row);
    Refresh();
  });
  // Every field is sent as text. Visibility is sent as "true" or "false", and alignment as the
  // caption of the radio button.
  connect(visible_, &QCheckBox::toggled, this, [this](bool on) { Edit("visible", on ? "true" : "false"); });
  connect(top_, &QRadioButton::clicked, this, [this] { Edit("align", QString::fromUtf8("上")); });
  connect(bottom_, &QRadioButton::clicked, this, [this] { Edit("align", QString::fromUtf8("下")); });
  connect(height_, &QLineEdit::editingFinished, this, [this] { Edit("height", height_->text()); });
  connect(width_, &QLineEdit::editingFinished, this, [this] { Edit("width", width_->text()); });
  // Typing in the item text changes nothing until the update button is clicked.
  connect(update, &QPushButton::clicked, this, [this] { Edit("text", text_->text()); });
  connect(font, &QPushButton::clicked, this, &StatusBarBox::ChooseFont);

  auto* layout = new QGridLayout(this);
  layout->addWidget(bars_, 0, 0);
  layout->addWidget(record, 0, 1);
  layout->addWidget(preview_, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);
  // Narrows the list to its widest caption plus the frame on both sides and a margin.
  bars_->setMaximumWidth(bars_->sizeHintForColumn(0) + 2 * bars_->frameWidth() + 8);
  // Called after the row handler is connected. If this changes the row, the handler fires and
  // reselects the bar the model already holds.
  bars_->setCurrentRow(model_.SelectedBar());
  Refresh();
}

// Edits always go to the selected bar. The Refresh that follows shows what the model kept, so a
// value the model does not take is replaced in its field.
void StatusBarBox::Edit(std::string_view field, const QString& value) {
  model_.EditBar(model_.SelectedBar(), field, value.toStdString());
  Refresh();
}

void StatusBarBox::ChooseFont() {
  const StatusBarView view = model_.BarView(model_.SelectedBar());
  // The chooser opens on the bar's current font. Cancelling it returns no font, and nothing is
  // changed.
  const QFont start = FontFromOptions(view.fontNameSjis, view.fontSize, 0);
  const auto font = choosers_.ChooseFont(this, start, false);
  if (!font) return;
  const FontSpec fontSpec = FontSpecOf(*font);
  // The font is sent as one "family,size,style" value, with size and style taken from FontSpecOf.
  Edit("font", font->family() + "," + QString::number(fontSpec.Size) + "," + QString::number(fontSpec.Style));
}

void StatusBarBox::Refresh() {
  const StatusBarView view = model_.BarView(model_.SelectedBar());
  // These five widgets have signals connected to Edit. Without blocking them, setting their values
  // here would send those values straight back to the model.
  for (QWidget* widget : std::initializer_list<QWidget*>{visible_, top_, bottom_, height_, width_}) {
    widget->blockSignals(true);
  }
  visible_->setChecked(view.visible);
  top_->setChecked(view.alignment == kBarAlignTop);
  // Both buttons are set explicitly. Any alignment other than top shows as bottom.
  bottom_->setChecked(view.alignment != kBarAlignTop);
  height_->setText(QString::number(view.height));
  width_->setText(QString::number(view.widthPad));
  for (QWidget* widget : std::initializer_list<QWidget*>{visible_, top_, bottom_, height_, width_}) {
    widget->blockSignals(false);
  }
  text_->setText(QStringFromSjis(view.itemTextSjis));
  fontName_->setText(QStringFromSjis(view.fontNameSjis));
  fontSize_->setText(QString::number(view.fontSize));
  fontStyle_->setText(QStringFromSjis(view.fontStyleSjis));
  BuildPreview(view);
}

void StatusBarBox::BuildPreview(const StatusBarView& view) {
  QLayout* panels = preview_->layout();
  // takeAt(0) returns null once the layout is empty, which ends the loop. Each old panel and its
  // layout item are deleted.
  while (QLayoutItem* item = panels->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QFont font = FontFromOptions(view.fontNameSjis, view.fontSize, 0);
  for (std::size_t i = 0; i < view.preview.size(); ++i) {
    auto* panel = new QLabel(QStringFromSjis(view.preview[i].text), preview_);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFont(font);
    const bool last = i + 1 == view.preview.size();
    // Every panel except the last gets the width from the view. The last one expands to fill the
    // rest of the bar.
    if (!last) panel->setFixedWidth(view.preview[i].width);
    panel->setSizePolicy(last ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    panels->addWidget(panel);
  }
  // Keeps the frame at least one pixel high even when the bar's height is zero or negative.
  preview_->setFixedHeight(std::max(view.height, 1));
  preview_->setVisible(view.visible);
}

QStringList StatusBarBox::PreviewTexts() const {
  QStringList texts;
  for (int i = 0; i < preview_->layout()->count(); ++i) {
    // Only the QLabel panels are read, in layout order.
    if (auto* label = qobject_cast<QLabel*>(preview_->layout()->itemAt(i)->widget())) texts << label->text();
  }
  return texts;
}

// Each field is sent only if its text differs from the model's value. For example, with "20" typed
// and 18 stored, "20" is sent for "height". The method returns false at the first value the model
// refuses, so width is not tried after a refused height.
bool StatusBarBox::CommitPending() {
  const StatusBarView view = model_.BarView(model_.SelectedBar());
  if (height_->text() != QString::number(view.height) &&
      !model_.EditBar(model_.SelectedBar(), "height", height_->text().toStdString())) {
    return false;
  }
  if (width_->text() != QString::number(view.widthPad) &&
      !model_.EditBar(model_.SelectedBar(), "width", width_->text().toStdString())) {
    return false;
  }
  return true;
}

}  // namespace osmet
