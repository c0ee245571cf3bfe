#pragma once

#include <QColor>
#include <QWidget>

namespace twinlark {

// A rectangle shape: an optional 1 px border drawn inside its bounds (whole device pixels at
// every scale) and an optional solid fill.
// An invalid colour means no border or no fill.
class Shape : public QWidget {
  Q_OBJECT

 public:
  Shape(const QColor& border, const QColor& fill, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_;
  QColor fill_;
};

}  // namespace twinlark
