#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "assets/cell_styles.h"
#include "window/panels/minutes_text.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace twinlark {

// The content of param_box beside its labels: the three style previews with the frame
// cellselect behind the chosen one, and the time limit box op_ttime. Every change is in force at
// once: a click on a preview chooses the cell style, every change of the box's text the limit.
class OptionsPanel : public QObject {
  Q_OBJECT

 public:
  // Builds the elements inside paramBox, cellselect at the back and op_ttime in front. pictures
  // and the game's timeLimit and cellShell must outlive it; a choice reaches them through the
  // signals, connected directly.
  OptionsPanel(QWidget& paramBox, const CoverPictures& pictures, const int16_t& timeLimit,
               const int16_t& cellShell, QObject* parent = nullptr);

  // Click of cell(style).
  void ChooseStyle(int16_t style);
  // Start-up: frames the stored style (a style that does not exist becomes style 0).
  void ShowStoredStyle();
  // Start-up: writes the stored limit into op_ttime, in minutes.
  void ShowStoredLimit();
  // Gives the previews the normal cover of their style, as the pictures now are.
  void ShowPreviews();

  QLabel* cell(int16_t style) const { return cells_[style]; }
  QWidget* cellselect() const { return cellselect_; }
  QLineEdit* op_ttime() const { return op_ttime_; }

 signals:
  void StyleChosen(int16_t style);
  void LimitChosen(int16_t seconds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LimitChanged(const QString& text);

  const CoverPictures& pictures_;
  const int16_t& timeLimit_;
  const int16_t& cellShell_;
  std::array<QLabel*, kCellStyles> cells_{};
  QWidget* cellselect_ = nullptr;
  QLineEdit* op_ttime_ = nullptr;
  QString acceptedText_;
};

}  // namespace twinlark
