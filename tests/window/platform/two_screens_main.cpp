#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>

// GoogleTest main on two offscreen screens side by side, the right one at twice the scale of
// the left one.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(TWO_SCREENS));
  qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
