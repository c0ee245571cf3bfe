#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace twinlark {

// The game's texts are written in Russian, which needs no catalogue; every other language it
// speaks has one, translations/twinlark_<code>.ts, built into the program.

// Of the desktop's languages, first to last (QLocale::uiLanguages()), the code of the first that
// the game speaks: "ru", or one with a catalogue. Russian where the locale is C or POSIX, which
// names no language (LANGUAGE then counts for nothing, as for gettext), or where the game speaks
// none of them.
QString ChooseLanguage(bool cLocale, const QStringList& uiLanguages);

// The choice for this run's locale.
QString GameLanguage();

// Installs the game's catalogue of `language`, or none for Russian. Returns whether the game's
// texts are in that language.
bool LoadGameTranslations(QCoreApplication& app, const QString& language);

// Qt's own texts (the text boxes' editing menu, the names of the shortcut keys) in `language`,
// from Qt's translations folder; without its catalogue they stay in English. Returns whether the
// catalogue was found.
bool LoadQtTranslations(QCoreApplication& app, const QString& language = GameLanguage());

}  // namespace twinlark
