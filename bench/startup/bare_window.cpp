// The yardstick of the game's start-up: a plain Qt Widgets window with as many widgets as the
// game's first frame, a menu bar of four commands, a status bar and 56 pixmap labels. It does
// nothing else and runs until it is killed.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  for (const char* caption : {"Новая игра", "Опции", "Рекорды", "Выход"})
    window.menuBar()->addAction(QString::fromUtf8(caption));
  window.statusBar()->showMessage(QStringLiteral("0"));

  auto* client = new QWidget(&window);
  client->setFixedSize(257, 225);
  QPixmap picture(32, 32);
  picture.fill(QColor(0x80, 0x80, 0xC0));
  for (int cell = 0; cell < 56; ++cell) {
    auto* label = new QLabel(client);
    label->setGeometry(32 * (cell % 8), 32 * (cell / 8), 32, 32);
    label->setPixmap(picture);
  }
  window.setCentralWidget(client);
  window.show();
  return app.exec();
}
