// The five faces on the game's three button sizes, to look at (not part of the game):
//   screenshot shot.png [--scale 2] -- BUILD/tools/gallery/button_demo
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "xpcmdbutton/xpcmdbutton.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("xpcmdbutton faces");
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  QFont game("MS Sans Serif");
  game.setPointSizeF(8.25);
  const std::array<const char*, 5> names{"0 normal", "1 pressed", "2 disabled", "3 hover",
                                         "4 highlight"};
  const std::array<std::pair<int, const char*>, 3> sizes{
      {{81, "Закрыть"}, {97, "Играть >"}, {169, "Играть заного"}}};
  std::vector<std::pair<twinlark::xpcmdbutton*, int16_t>> shown;
  int x0 = 80;
  for (int face = 0; face < 5; ++face) {
    auto* name = new QLabel(names[std::size_t(face)], &window);
    name->move(8, 12 + face * 28);
    int x = x0;
    for (const auto& [width, caption] : sizes) {
      auto* button = new twinlark::xpcmdbutton(&window);
      button->InitProperties("xpcmdbutton", game);
      button->SetCaption(caption);
      button->setGeometry(x, 10 + face * 28, width, 17);
      if (face == twinlark::FACE_DISABLED)
        button->SetEnabled(false);
      shown.emplace_back(button, int16_t(face));
      x += width + 12;
    }
  }
  window.resize(x0 + 81 + 97 + 169 + 3 * 12 + 8, 10 + 5 * 28 + 4);
  window.show();
  // Showing paints the rest face; the demo then shows each row's face as a pointer would.
  QTimer::singleShot(0, [&shown] {
    for (auto& [button, face] : shown)
      button->DrawFace(face);
  });
  return app.exec();
}
