#pragma once

#include <cstdint>

#include "engine/timer.h"

namespace twinlark {

// What the engine calls on the window's board. Cells are 1..56, pairs 1..28.
class BoardView {
 public:
  virtual ~BoardView() = default;

  virtual void ShowCover(int16_t cell, bool visible) = 0;
  virtual void ShowFace(int16_t cell, bool visible) = 0;
  virtual void SetFacePicture(int16_t cell, int16_t pair) = 0;
  // The cell's pair is found: its face shows so until the next deal gives it a picture again.
  virtual void MarkFound(int16_t cell) = 0;
  // The two cells of a pair that did not match are covered again, by the wait or at once by
  // the next press; they are told after their covers and faces.
  virtual void PairCovered(int16_t first, int16_t second) = 0;
  // A new deal begins: the cells are dealt face up next, and the opening sweep covers them.
  virtual void Dealt() = 0;
  // The opening sweep has covered the last cell: the clock runs and the cells can be opened.
  virtual void PlayBegins() = 0;
  // Hides about_box, result_box, param_box and records_box, in this order.
  virtual void HidePanels() = 0;
  virtual void SetTimerEnabled(Timer timer, bool enabled) = 0;
  // The menu rule: NewG, Records and Options, in this order.
  virtual void DisableElements() = 0;
  virtual void EnableElements() = 0;
  // Shows the result panel: 1 for a win, 0 for a loss.
  virtual void GameOver(int16_t mode) = 0;
};

}  // namespace twinlark
