/*
 * Watch tags a cover with its number and filters its events; a paint event that comes through adds
 * that number to a set.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <set>

namespace twinlark {

// Which covers Qt actually repainted, by cell number.
class PaintLog : public QObject {
 public:
  void Watch(QObject& cover, int cell) {
    cover.setProperty("paintLogCell", cell);
    cover.installEventFilter(this);
  }

  std::set<int> cells;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      cells.insert(watched->property("paintLogCell").toInt());
    // False lets the cover still paint.
    return false;
  }
};

}  // namespace twinlark
