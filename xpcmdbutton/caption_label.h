#pragma once

#include <QColor>
#include <QLabel>

class QPainter;

namespace twinlark {

// The button's caption: a transparent one-line label that paints its text in one colour,
// enabled or not (a disabled QLabel would take the palette's disabled colour, and some
// styles etch it).
class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent);

  QColor TextColour() const { return colour_; }
  void SetTextColour(const QColor& colour);
  // Draws the caption's text as the label shows it, in the label's own coordinates.
  void DrawText(QPainter& painter, const QColor& colour) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_{Qt::black};
};

}  // namespace twinlark
