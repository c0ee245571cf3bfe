#include "window/widgets/game_label.h"

#include <QPainter>

#include "window/widgets/crisp_frame.h"

namespace twinlark {

GameLabel::GameLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setOpenExternalLinks(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(false);
}

QString GameLabel::ShownText(const QString& caption) {
  QString shown = caption;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// QLabel draws a carriage return as nothing, so the label draws its text itself.
void GameLabel::paintEvent(QPaintEvent* event) {
  // A plain box is drawn in whole device pixels, so that no edge drops out at 150 %.
  const bool plainBox = frameShape() == QFrame::Box && frameShadow() == QFrame::Plain;
  if (!plainBox)
    QFrame::paintEvent(event);
  QPainter painter(this);
  if (plainBox)
    DrawCrispEdges(painter, rect(), palette().color(foregroundRole()));
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags,
                   ShownText(text()));
}

}  // namespace twinlark
