#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "xpcmdbutton/xpcmdbutton.h"

namespace {

// The game's widest button on a window that is shown but never reaches a screen.
struct Shown {
  Shown() {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    button = new twinlark::xpcmdbutton(&window);
    button->setGeometry(10, 10, 169, 17);
    button->SetCaption("Играть заного");
    window.resize(200, 40);
    window.show();
    QApplication::processEvents();
  }
  QWidget window;
  twinlark::xpcmdbutton* button;
};

void BM_DrawFace169x17(benchmark::State& state) {
  Shown s;
  int16_t face = 0;
  for (auto _ : state) {
    s.button->DrawFace(face);
    face = int16_t((face + 1) % 5);
  }
}
BENCHMARK(BM_DrawFace169x17);

// One reported move: arm the watch, test the range, raise MouseMove, paint the face.
void BM_PointerMoveReaction(benchmark::State& state) {
  Shown s;
  bool left = false;
  for (auto _ : state) {
    const QPointF at(left ? 40 : 41, 8);
    QMouseEvent move(QEvent::MouseMove, at, s.button->mapToGlobal(at), Qt::NoButton,
                     left ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.button, &move);
    left = !left;
  }
}
BENCHMARK(BM_PointerMoveReaction);

// The same move and the repaint that shows it: the kept surface and the caption.
void BM_PointerMoveAndRepaint(benchmark::State& state) {
  Shown s;
  for (auto _ : state) {
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 8), s.button->mapToGlobal(QPointF(40, 8)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.button, &move);
    s.button->repaint();
  }
}
BENCHMARK(BM_PointerMoveAndRepaint);

}  // namespace
