#include "window/widgets/elided_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace twinlark {

namespace {

// The caption on one line: line breaks, tabs and the other control characters as spaces. Qt
// would lay out a tab as a jump to the next tab stop and measure it otherwise when it elides.
QString OneLine(const QString& caption) {
  QString line = GameLabel::ShownText(caption);
  for (QChar& c : line) {
    if (c.category() == QChar::Other_Control)
      c = u' ';
  }
  return line;
}

// A name cut after a word shows its "…" against the word, as when it is cut inside one: the
// space left before it read as a wider "…".
QString WithoutGapBeforeEllipsis(QString cut) {
  if (!cut.endsWith(u'…'))
    return cut;
  qsizetype end = cut.size() - 1;
  while (end > 0 && cut.at(end - 1).isSpace())
    --end;
  return cut.remove(end, cut.size() - 1 - end);
}

// `text` laid out on one line in `direction`, its left end at x = 0 and its top at y = 0.
class OneLineLayout {
 public:
  OneLineLayout(const QString& text, const QFont& font, Qt::LayoutDirection direction)
      : layout_(text, font) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setPosition(QPointF(0, 0));
    layout_.endLayout();
  }

  // From the leftmost to the rightmost of its advances and its glyphs' ink.
  QRectF Extent() const {
    QRectF extent(0, 0, layout_.lineAt(0).naturalTextWidth(), layout_.lineAt(0).height());
    for (const QGlyphRun& run : layout_.glyphRuns())
      extent |= run.boundingRect();
    return extent;
  }

  void Draw(QPainter& painter, const QPointF& at) const { layout_.draw(&painter, at); }

 private:
  QTextLayout layout_;
};

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : GameLabel(parent) {
  setWordWrap(false);
}

void ElidedLabel::SetCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption);
  UpdateToolTip();
}

Qt::LayoutDirection ElidedLabel::CaptionDirection() const {
  return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QString ElidedLabel::ShownCaption() const {
  const QString line = OneLine(text());
  const int room = contentsRect().width();
  const QFontMetricsF metrics(font());
  // Qt cuts at the logical end by the letters' advances; what is drawn must fit whole, its "…"
  // and the ink of glyphs that reach past their advance included, so the cut moves on until
  // it does.
  QString shown = line;
  for (qreal width = room; width > 0; --width) {
    shown = WithoutGapBeforeEllipsis(metrics.elidedText(line, Qt::ElideRight, width));
    const QRectF extent = OneLineLayout(shown, font(), CaptionDirection()).Extent();
    if (extent.left() >= 0 && extent.right() <= room)
      return shown;
  }
  return shown;
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  // The records labels stand at the top of their rows, as the panel's other labels do.
  const QRect room = contentsRect();
  OneLineLayout(ShownCaption(), font(), CaptionDirection()).Draw(painter, room.topLeft());
}

// A new font or size cuts the caption elsewhere.
void ElidedLabel::changeEvent(QEvent* event) {
  GameLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    UpdateToolTip();
}

// The whole name as the row spells it, control characters as spaces.
void ElidedLabel::UpdateToolTip() {
  const QString line = OneLine(text());
  setToolTip(ShownCaption() == line ? QString() : line);
}

}  // namespace twinlark
