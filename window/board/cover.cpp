/*
 * Turns a mouse press or a direct call of Press into MouseDown with the cell number fixed at
 * construction.
 */
#include "window/board/cover.h"

#include <QMouseEvent>

namespace twinlark {

Cover::Cover(int16_t cell, QWidget* parent) : CellPicture(parent), cell_(cell) {
  setObjectName(QStringLiteral("img_cc_%1").arg(cell));
  setMouseTracking(true);
}

void Cover::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Press();
}

void Cover::Press() {
  emit MouseDown(cell_);
}

}  // namespace twinlark
