#include "xpcmdbutton/focus_mark.h"

#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "xpcmdbutton/caption_label.h"

namespace twinlark {
namespace {

// A dotted rectangle inset pixels inside the image's edge: dots of line × line pixels with gaps
// as long, each side starting at its corner.
void DrawDots(QImage& image, int inset, int line) {
  QPainter painter(&image);
  const int right = image.width() - inset - line;
  const int bottom = image.height() - inset - line;
  for (int x = inset; x <= right; x += 2 * line) {
    painter.fillRect(x, inset, line, line, Qt::black);
    painter.fillRect(x, bottom, line, line, Qt::black);
  }
  for (int y = inset; y <= bottom; y += 2 * line) {
    painter.fillRect(inset, y, line, line, Qt::black);
    painter.fillRect(right, y, line, line, Qt::black);
  }
}

// The caption's glyphs as they land on the button, in device pixels: nonzero alpha is ink.
QImage CaptionInk(const CaptionLabel& caption, QSize device, qreal ratio) {
  QImage ink(device, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  ink.setDevicePixelRatio(ratio);
  if (caption.isVisible()) {
    QPainter painter(&ink);
    painter.translate(caption.pos());
    caption.DrawText(painter, Qt::black);
  }
  return ink;
}

// Clears every pixel of the mark that touches ink, diagonals included.
void ClearAround(QImage& mark, const QImage& ink) {
  const int w = mark.width();
  const int h = mark.height();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(mark.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (qAlpha(row[x]) == 0)
        continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        const int iy = y + dy;
        if (iy < 0 || iy >= h)
          continue;
        const auto* inkRow = reinterpret_cast<const QRgb*>(ink.constScanLine(iy));
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int ix = x + dx;
          near = ix >= 0 && ix < w && qAlpha(inkRow[ix]) != 0;
        }
      }
      if (near)
        row[x] = 0;
    }
  }
}

}  // namespace

FocusMark::FocusMark(QWidget* button, const CaptionLabel& caption)
    : QWidget(button), button_(*button), caption_(caption) {
  setObjectName(QStringLiteral("focus_mark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(button_.rect());
  button_.installEventFilter(this);
  hide();
}

bool FocusMark::shown() const {
  return !isHidden();
}

bool FocusMark::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason)
        marked_ = false;
      else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        marked_ = true;
      setVisible(marked_);
      raise();
      break;
    }
    case QEvent::FocusOut:
      hide();
      break;
    case QEvent::Resize:
      setGeometry(button_.rect());
      break;
    case QEvent::ChildAdded:
      raise();
      break;
    default:
      break;
  }
  return false;
}

// Device pixels throughout, as the face is painted, so that the dots are whole pixels at every
// ratio and lie on the face's own grid.
void FocusMark::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
  QImage mark(device, QImage::Format_ARGB32_Premultiplied);
  mark.fill(Qt::transparent);
  DrawDots(mark, int(std::lround(kInset * ratio)), ratio > 1.0 ? 2 : 1);
  ClearAround(mark, CaptionInk(caption_, device, ratio));
  mark.setDevicePixelRatio(ratio);
  QPainter(this).drawImage(QPoint(0, 0), mark);
}

}  // namespace twinlark
