/*
 * Implements the settings choosers with Qt's standard modal dialogs. Each chooser turns the
 * dialog's cancel result (an empty folder, an unset ok flag or an invalid colour) into an empty
 * optional.
 */
#include "settings/settings_choosers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "base/messages.h"
#include "gui/base/qt_text.h"

namespace osmet {

std::optional<QString> QtSettingsChoosers::ChooseFolder(QWidget* parent, const QString& start) {
  const QString folder =
      QFileDialog::getExistingDirectory(parent, QStringFromSjis(MessageText(MsgId::FolderDialogCaption)), start);
  // An empty path is how getExistingDirectory reports a cancelled dialog.
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

std::optional<QFont> QtSettingsChoosers::ChooseFont(QWidget* parent, const QFont& start, bool fixedPitchOnly) {
  bool ok = false;
  const QFontDialog::FontDialogOptions options =
      fixedPitchOnly ? QFontDialog::MonospacedFonts : QFontDialog::FontDialogOptions();
  const QFont font = QFontDialog::getFont(&ok, start, parent, {}, options);
  if (!ok) return std::nullopt;
  return font;
}

std::optional<QColor> QtSettingsChoosers::ChooseColour(QWidget* parent, const QColor& start) {
  const QColor colour = QColorDialog::getColor(start, parent);
  // getColor returns an invalid colour when the dialog is cancelled.
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

}  // namespace osmet
