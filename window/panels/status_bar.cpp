/*
 * Shows a time text and a progress bar in three overlapping child widgets. Progress comes in form
 * units and is turned into whole pixels; only the bar is resized, while its frame keeps the full
 * width.
 */
#include "window/panels/status_bar.h"

#include <QPalette>
#include <algorithm>

#include "window/widgets/fonts.h"
#include "window/widgets/game_label.h"
#include "window/widgets/shape.h"
#include "window/widgets/stacking.h"

namespace twinlark {

int UnitsToPixels(int units) {
  // Adding 7 before the division rounds to the nearest: 3342 + 7 = 3349, and 3349 / 15 = 223; 7
  // units give 0 and 8 give 1.
  return std::max(0, (units + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent),
      progress_(new Shape(QColor(), QColor(0xC0, 0xC0, 0xFF), this)),
      thetime_(new GameLabel(this)),
      frame_(new Shape(QColor(0x00, 0x00, 0x80), QColor(), this)) {
  setObjectName(QStringLiteral("status"));
  setGeometry(0, 225, 257, 17);
  setAutoFillBackground(true);
  QPalette face = palette();
  // The automatic fill paints with the Window role, so that role takes the button colour.
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);

  progress_->setObjectName(QStringLiteral("progress"));
  progress_->setGeometry(0, 0, UnitsToPixels(kProgressFullWidth), 17);

  thetime_->setObjectName(QStringLiteral("thetime"));
  // Starts on the last pixel column of the 225 px frame, so the two borders share one line.
  thetime_->setGeometry(224, 0, 33, 17);
  thetime_->setFont(PanelFont());
  thetime_->setFrameStyle(QFrame::Box | QFrame::Plain);
  thetime_->setLineWidth(1);
  thetime_->setWordWrap(false);
  thetime_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  thetime_->setMargin(1);

  frame_->setObjectName(QStringLiteral("Shape1"));
  frame_->setGeometry(0, 0, UnitsToPixels(kProgressFullWidth), 17);

  StackFrontToBack({frame_, thetime_, progress_});
}

void StatusBar::SetTimeText(const QString& text) {
  thetime_->setText(text);
}

void StatusBar::SetProgressWidth(int16_t units) {
  progress_->resize(UnitsToPixels(units), progress_->height());
}

}  // namespace twinlark
