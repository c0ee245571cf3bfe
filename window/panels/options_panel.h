#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "window/board/cover_hover.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace twinlark {

// The limit in whole seconds for a text of op_ttime read as minutes: the number times 60,
// rounded to the nearest integer, halfway to even, computed exactly in decimal. A number is
// ASCII digits with at most one decimal point or comma, an optional leading + or -, and blanks
// around it; anything else, and a limit outside the 16-bit range, gives nothing.
std::optional<int16_t> LimitSeconds(QStringView text);

// The text that start-up writes into op_ttime for a limit: the whole minutes, or, for a limit
// that is not whole minutes, the shortest decimal that reads back as that very limit.
QString MinutesText(int16_t seconds);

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
