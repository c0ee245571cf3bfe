#pragma once

#include <QLineEdit>

namespace twinlark {

// The winner's name box thename: a single line with a flat one-line border, holding "Я" at
// first. It takes at most as many UTF-16 code units as the store reads back (a longer name
// would come back empty at the next start); a longer paste is cut, and a character whose two
// halves the cut would part is dropped whole. It never takes the focus but from a click, so
// hiding a focused button does not hand it the focus and select its text.
class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit NameBox(QWidget* parent);

 private:
  void DropBrokenHalf();
};

}  // namespace twinlark
