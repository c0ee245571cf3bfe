#pragma once

#include <QLabel>

namespace twinlark {

// A label of the game's panels and status bar. Its caption is plain text: a "<" shows as
// written and markup never makes the label load anything. text() reads back exactly what was
// set, carriage returns included; a carriage return is drawn as a line break, and lines wrap at
// word boundaries at the label's width.
class GameLabel : public QLabel {
  Q_OBJECT

 public:
  explicit GameLabel(QWidget* parent = nullptr);

  // The caption as drawn: each carriage return (or CR LF pair) made a line feed.
  static QString ShownText(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace twinlark
