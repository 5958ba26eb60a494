#include "gui/base/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace osmet {
namespace {

QString CancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// The texts of Qt's own dialogs and buttons follow the locale; a locale
// that Qt has no catalogue for gets the Japanese one, the window's language.
TEST(QtTranslations, TheLocalesCatalogueOrTheJapaneseOne) {
  const struct {
    QLocale locale;
    const char* language;
    const char* cancel;  // UTF-8
  } cases[] = {
      {QLocale(QLocale::Japanese, QLocale::Japan), "ja", "キャンセル"},
      {QLocale(QLocale::C), "ja", "キャンセル"},
      {QLocale(QLocale::Walloon), "ja", "キャンセル"},
      {QLocale(QLocale::German, QLocale::Germany), "de", "Abbrechen"},
  };
  for (const auto& c : cases) {
    {
      const QtTranslations translations(c.locale);
      EXPECT_TRUE(translations.Language().startsWith(QString::fromLatin1(c.language)))
          << c.locale.name().toStdString() << ": " << translations.Language().toStdString();
      EXPECT_EQ(CancelText(), QString::fromUtf8(c.cancel)) << c.locale.name().toStdString();
    }
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
  }
}

}  // namespace
}  // namespace osmet
