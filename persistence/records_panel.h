#pragma once

#include <QString>
#include <cstdint>

namespace twinlark {

// What the records table needs of the records panel; the window implements it.
// Rows are 0..9; the captions of rec_n(r) and rec_s(r) are state in their own right.
class RecordsPanel {
 public:
  virtual ~RecordsPanel() = default;

  virtual QString NameCaption(int row) const = 0;
  virtual void SetNameCaption(int row, const QString& caption) = 0;
  virtual QString ScoreCaption(int row) const = 0;
  virtual void SetScoreCaption(int row, const QString& caption) = 0;

  // The highlight bar Shape2: its top in px within the panel, and its visibility.
  virtual void SetHighlightTop(int16_t top) = 0;
  virtual bool HighlightVisible() const = 0;
  virtual void SetHighlightVisible(bool visible) = 0;
  // The 500 ms timer that blinks the bar.
  virtual void SetBlinkingEnabled(bool enabled) = 0;
  // The Click of the menu Records: pause the clock, show records_box, disable the menus.
  virtual void OpenRecords() = 0;
};

}  // namespace twinlark
