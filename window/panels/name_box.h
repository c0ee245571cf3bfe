#pragma once

#include <QLineEdit>

namespace twinlark {

// The winner's name box thename: a single line with a flat one-line border, holding "Я" at
// first. It takes at most as many UTF-16 code units as the store reads back (a longer name
// would come back empty at the next start); a longer paste is cut, and a character whose two
// halves the cut would part is dropped whole. Qt's own Tab chain leaves it out (a click or the
// result panel's keys give it the focus), so hiding a focused button does not hand it the focus
// and select its text.
// The box paints its white field and black border itself: a style sheet would give the game a
// style of its own to build at start-up and keep in memory, for one box that a win shows.
class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit NameBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DropBrokenHalf();
};

}  // namespace twinlark
