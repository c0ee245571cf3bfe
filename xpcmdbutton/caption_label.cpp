/*
 * Paints a centred one-line caption in a colour kept apart from the palette; the label's own paint
 * event and other callers share one drawing method.
 */
#include "xpcmdbutton/caption_label.h"

#include <QPainter>

namespace twinlark {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setWordWrap(false);
  setAutoFillBackground(false);
}

void CaptionLabel::SetTextColour(const QColor& colour) {
  colour_ = colour;
  update();
}

// The font and pen stay set on the caller's painter afterwards.
void CaptionLabel::DrawText(QPainter& painter, const QColor& colour) const {
  painter.setFont(font());
  painter.setPen(colour);
  painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawText(painter, colour_);
}

}  // namespace twinlark
