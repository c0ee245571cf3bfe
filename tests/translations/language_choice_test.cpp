/*
 * Feeds ChooseLanguage a table of C-locale flags and ordered UI language lists and compares each
 * answer with the expected code. With the flag clear, the first entry for ru or en wins, and ru is
 * the answer when there is none: de followed by en gives en, while de alone gives ru.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "translations/translations.h"

namespace twinlark {
namespace {

struct Choice {
  const char* desktop;  // what the locale and LANGUAGE give
  // True settles the answer as ru whatever the list holds: the second row lists en first and still
  // expects ru.
  bool cLocale;
  QStringList uiLanguages;
  const char* language;
};

// The lists are those Qt gives for each environment on Debian 12.
TEST(LanguageChoiceTest, FirstOfTheDesktopsLanguagesThatTheGameSpeaks) {
  const Choice choices[] = {
      {"LANG=C.UTF-8", true, {"C"}, "ru"},
      {"LANG=C LANGUAGE=en (ignored, as by gettext)", true, {"en", "en-Latn-US", "en-US"}, "ru"},
      {"LANG=ru_RU.UTF-8", false, {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},
      {"LANG=en_US.UTF-8", false, {"en-US", "en-Latn-US", "en"}, "en"},
      {"LANG=en_GB.UTF-8", false, {"en-GB", "en-Latn-GB", "en"}, "en"},
      {"LANG=de_DE.UTF-8", false, {"de-DE", "de-Latn-DE", "de"}, "ru"},
      {"LANGUAGE=de:en", false, {"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, "en"},
      {"LANGUAGE=ru:en", false, {"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US", "en-US"}, "ru"},
      {"LANGUAGE=en:ru", false, {"en", "en-Latn-US", "en-US", "ru", "ru-Cyrl-RU", "ru-RU"}, "en"},
      {"no list at all", false, {}, "ru"},
  };
  for (const Choice& choice : choices)
    EXPECT_EQ(ChooseLanguage(choice.cLocale, choice.uiLanguages),
              QString::fromUtf8(choice.language))
        << choice.desktop;
}

}  // namespace
}  // namespace twinlark
