#pragma once

#include <QWidget>
#include <cstdint>

namespace twinlark {

class GameLabel;
class Shape;

// Form units per pixel.
inline constexpr int kUnitsPerPixel = 15;
// The full width of the progress bar's frame Shape1: 225 px.
inline constexpr int16_t kProgressFullWidth = 3375;

// A width in form units as whole pixels, rounded to the nearest (3342 units = 222.8 px are
// 223 px). A width below 0 draws nothing.
int UnitsToPixels(int units);

// The status bar `status` at (0, 225), 257 × 17 px, in the button-face colour; front to back
// the frame Shape1, the seconds thetime and the bar progress. Plain widgets: no size grip.
class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent);

  void SetTimeText(const QString& text);
  void SetProgressWidth(int16_t units);

  Shape* progress() const { return progress_; }
  GameLabel* thetime() const { return thetime_; }

 private:
  Shape* progress_;
  GameLabel* thetime_;
  Shape* frame_;
};

}  // namespace twinlark
