/*
 * Loads Qt's qtbase catalogue for the locale from Qt's translations folder, falls back to the
 * Japanese one, and installs whichever one loads for the lifetime of the object.
 */
#include "gui/base/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace osmet {
namespace {

// The catalogue of the widgets module.
constexpr auto kCatalogue = "qtbase";
constexpr auto kFallbackLanguage = "ja";

}  // namespace

QtTranslations::QtTranslations(const QLocale& locale) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The || tries the Japanese file only when the locale's file cannot be read.
  const bool loaded = translator_.load(locale, QString::fromLatin1(kCatalogue), QStringLiteral("_"), folder) ||
                      translator_.load(QLocale(QString::fromLatin1(kFallbackLanguage)),
                                       QString::fromLatin1(kCatalogue), QStringLiteral("_"), folder);
  // installed_ records whether installation succeeded, so the destructor removes only a translator
  // that was added, and Language reports an empty string otherwise.
  if (loaded) installed_ = QCoreApplication::installTranslator(&translator_);
}

QtTranslations::~QtTranslations() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

QString QtTranslations::Language() const { return installed_ ? translator_.language() : QString(); }

}  // namespace osmet
