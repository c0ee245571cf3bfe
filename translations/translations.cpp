/*
 * Picks a language from the desktop's list and installs translators for it. GameLanguage() hands
 * the system locale to ChooseLanguage(), which answers with a bare language code. The loaders
 * build catalogue names from such a code and pass them to Install().
 */
#include "translations/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace twinlark {
namespace {

QString SourceLanguage() {
  return QStringLiteral("ru");
}

// The game's catalogues, built into its resources.
QString CatalogueFolder() {
  return QStringLiteral(":/i18n");
}

QString GameCatalogue(const QString& language) {
  return QStringLiteral("twinlark_") + language;
}

bool HasCatalogue(const QString& language) {
  return QFile::exists(CatalogueFolder() + u'/' + GameCatalogue(language) + QStringLiteral(".qm"));
}

bool Install(QCoreApplication& app, const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder))
    return false;
  // The application takes ownership before release() lets go of the pointer; on the failed load
  // above, the unique_ptr deletes the translator.
  translator->setParent(&app);
  return QCoreApplication::installTranslator(translator.release());
}

}  // namespace

QString ChooseLanguage(bool cLocale, const QStringList& uiLanguages) {
  if (cLocale)
    return SourceLanguage();
  for (const QString& name : uiLanguages) {
    const QLocale::Language language = QLocale(name).language();
    // A name QLocale cannot make out becomes the C locale: it is passed over, and the search goes
    // on.
    if (language == QLocale::C || language == QLocale::AnyLanguage)
      continue;
    // Territory is dropped: "de_AT" and "de_CH" both give "de", looked up as
    // :/i18n/twinlark_de.qm.
    const QString code = QLocale::languageToCode(language);
    if (code == SourceLanguage() || HasCatalogue(code))
      return code;
  }
  return SourceLanguage();
}

QString GameLanguage() {
  const QLocale system = QLocale::system();
  return ChooseLanguage(system.language() == QLocale::C, system.uiLanguages());
}

bool LoadGameTranslations(QCoreApplication& app, const QString& language) {
  if (language == SourceLanguage())
    return true;
  return Install(app, GameCatalogue(language), CatalogueFolder());
}

bool LoadQtTranslations(QCoreApplication& app, const QString& language) {
  return Install(app, QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace twinlark
