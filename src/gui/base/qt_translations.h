#pragma once
// Qt's own texts (the buttons of message boxes, the open, save and folder
// dialogs, later the print dialog) in the language of the locale, so that
// they speak like the rest of the window: Qt's translation catalogue for the
// locale, or the Japanese one when the locale has none.

#include <QLocale>
#include <QTranslator>

namespace osmet {

class QtTranslations {
 public:
  // Installs the catalogue in the application for as long as this lives.
  explicit QtTranslations(const QLocale& locale = QLocale::system());
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // The language of the catalogue installed ("ja", "de" ...); empty when
  // none could be read (Qt speaks English then).
  QString Language() const;

 private:
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace osmet
