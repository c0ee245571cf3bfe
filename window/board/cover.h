#pragma once

#include <cstdint>

#include "window/board/cell_picture.h"

namespace twinlark {

// The cover img_cc(cell) of one cell, 32 × 32 px. Any mouse button raises MouseDown on the
// press; a fast second press, which Qt delivers as a double click, raises it too, since QWidget
// hands a double click to the press handler. Mouse tracking is on so that a move raises mouse
// events without a button.
class Cover : public CellPicture {
  Q_OBJECT

 public:
  Cover(int16_t cell, QWidget* parent);

  int16_t cell() const { return cell_; }
  // Raises MouseDown as a press on the cover does: the one road from a press to the game.
  void Press();

 signals:
  void MouseDown(int16_t cell);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int16_t cell_;
};

}  // namespace twinlark
