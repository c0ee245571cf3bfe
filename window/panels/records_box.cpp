/*
 * Lays out the records table, a name label and a score label per row filled with the default
 * records, over one highlight bar. No row number is stored: the bar's own position says which row
 * is highlighted, so code that moves the bar must place it on a row's top.
 */
#include "window/panels/records_box.h"

#include <QLabel>

#include "window/panels/panel.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/fonts.h"
#include "window/widgets/game_label.h"
#include "window/widgets/shape.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

RecordsBox::RecordsBox(Panel& box)
    : highlight_(new Shape(QColor(0x40, 0x00, 0x00), QColor(0xFF, 0xC0, 0xC0), &box)) {
  highlight_->setObjectName(QStringLiteral("Shape2"));
  // At 17 px the bar is one pixel taller than the row step, so it reaches into the next row's
  // first line.
  highlight_->setGeometry(56, kRecordRowTop, 193, 17);

  const auto& defaults = DefaultRecords();
  for (int row = 0; row < kRecordRows; ++row) {
    const int top = kRecordRowTop + kRecordRowStep * row;
    auto* name = new ElidedLabel(&box);
    name->setObjectName(QStringLiteral("rec_n_%1").arg(row));
    name->setGeometry(80, top, 121, 17);
    name->setFont(PanelFont());
    name->SetCaption(defaults[row].name);
    names_[row] = name;

    auto* score = new GameLabel(&box);
    score->setObjectName(QStringLiteral("rec_s_%1").arg(row));
    score->setGeometry(208, top, 33, 17);
    score->setFont(PanelFont());
    score->setAlignment(Qt::AlignRight | Qt::AlignTop);
    score->setText(defaults[row].score);
    scores_[row] = score;
  }

  // The labels, the icon and the heading do not overlap one another: only the button in
  // front and the bar behind matter.
  box.closeButton()->raise();
  highlight_->lower();
}

int RecordsBox::highlightedRow() const {
  // A bar at y = 72 gives (72 - 40) / 16 = row 2.
  return (highlight_->y() - kRecordRowTop) / kRecordRowStep;
}

}  // namespace twinlark
