#pragma once

#include <QHash>
#include <QObject>

class QWidget;

namespace twinlark {

// The Click of an element array: a press of the left button on a watched widget and its
// release inside the same widget raise clicked with that widget's index. A fast second click
// (which Qt reports as a double-click press) counts as a click of its own.
class ClickWatcher : public QObject {
  Q_OBJECT

 public:
  explicit ClickWatcher(QObject* parent = nullptr);

  void Watch(QWidget* widget, int index);

 signals:
  void clicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, int> indices_;
  QObject* pressed_ = nullptr;
};

}  // namespace twinlark
