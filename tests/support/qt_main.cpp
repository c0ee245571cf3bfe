#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "translations/translations.h"

// GoogleTest main for tests of widgets: a QApplication on the offscreen platform
// unless the caller chose another one (a visual check under Xvfb, for example), speaking the
// language the game would choose for the test's locale.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  twinlark::LoadGameTranslations(app, twinlark::GameLanguage());
  return RUN_ALL_TESTS();
}
