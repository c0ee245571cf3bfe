#include "window/widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace twinlark {

ElidedLabel::ElidedLabel(QWidget* parent) : GameLabel(parent) {
  setWordWrap(false);
}

void ElidedLabel::SetCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption);
  UpdateToolTip();
}

QString ElidedLabel::ShownCaption() const {
  QString line = ShownText(text());
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                   ShownCaption());
}

// A new font or size cuts the caption elsewhere.
void ElidedLabel::changeEvent(QEvent* event) {
  GameLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    UpdateToolTip();
}

void ElidedLabel::UpdateToolTip() {
  setToolTip(ShownCaption() == text() ? QString() : text());
}

}  // namespace twinlark
