#pragma once

#include <QString>

#include "window/widgets/game_label.h"

namespace twinlark {

// A one-line label of the records table: a caption wider than the label shows cut at its
// logical end with "…", and whole as its accessible name and as its tool tip, which spells it as
// the row does. text() reads back
// the whole caption; no second line is drawn, so nothing spills over the next row. The caption
// is laid out in its own direction (a Hebrew or Arabic name from the right, its "…" on the left),
// starting at the label's left edge; tabs and other control characters show as spaces.
class ElidedLabel : public GameLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  // The caption as drawn on the label's one line, in logical order.
  QString ShownCaption() const;
  // The direction the caption is laid out in: that of its first letter with a direction.
  Qt::LayoutDirection CaptionDirection() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateToolTip();
};

}  // namespace twinlark
