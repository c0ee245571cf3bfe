#pragma once

class QCoreApplication;

namespace twinlark {

// Gives the application Qt's own texts in Russian (the text boxes' editing menu, the names of
// the shortcut keys), whatever the user's locale, since every other text of the game is Russian.
// The catalogue comes from Qt's translations folder; without it Qt's texts stay in English.
// Returns whether the catalogue was found.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace twinlark
