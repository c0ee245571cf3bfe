#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {

// A player who does anything at all to the window: presses and releases of every mouse
// button and double clicks at random points of whatever is shown, pointer moves, keys, typed
// and pasted text, ticks of the game's timers, and now and then a close through the close box
// or "Выход". It knows nothing of what a key or a click should do; the test checks only
// what must hold whatever the player did.
class Monkey {
 public:
  Monkey(WindowTest& test, uint32_t seed);

  enum class Ending { none, closeBox, exit };
  // One random action; tells whether it ended the window and how.
  Ending Step();
  // The last actions, oldest first, for a failure's message.
  QString Recent() const { return recent_.join(QStringLiteral("; ")); }

 private:
  int Pick(int count);
  template <class T, std::size_t N>
  const T& PickOf(const T (&items)[N]) {
    return items[Pick(static_cast<int>(N))];
  }
  void Note(const QString& action);

  QWidget* AnyShownWidget();
  // The point moved inside the window, where the system delivers it.
  QPoint Inside(QPoint point) const;
  void Mouse();
  void Move();
  void Key();
  void Type();
  void Paste();
  void Tick();
  void PlayAPair();

  WindowTest& test_;
  std::mt19937 random_;
  QStringList recent_;
};

// What must hold after every step: empty when it does, else what is wrong.
QString BrokenInvariant(const WindowTest& test);
// What must hold of the store file after every close: empty when it does, else what is wrong.
QString BrokenStore();

}  // namespace twinlark::testing
