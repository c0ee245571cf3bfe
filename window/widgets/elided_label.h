#pragma once

#include <QString>

#include "window/widgets/game_label.h"

namespace twinlark {

// A one-line label of the records table: a caption wider than the label shows cut at its end
// with "…", and whole as the label's tool tip and accessible name. text() reads back the whole
// caption; no second line is drawn, so nothing spills over the next row.
class ElidedLabel : public GameLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  // The caption as drawn on the label's one line.
  QString ShownCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateToolTip();
};

}  // namespace twinlark
