#include "window/panels/options_panel.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "window/widgets/clicks.h"

namespace twinlark {
namespace {

// The previews from the left stand in the order style 0, 2, 1.
constexpr std::array<QPoint, kCellStyles> kCellPlaces{{{64, 64}, {192, 64}, {128, 64}}};
constexpr int kFrameMargin = 8;  // 120 units
constexpr int kFrameSide = 49;   // 735 units
constexpr int kPreviewTop = 64;

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The box's own editing commands, listed with these keys in its context menu: they keep their
// effect, and the limit rule judges whatever text they leave.
bool IsEditingCommand(const QKeyEvent& key) {
  for (const auto command : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                             QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
    if (key.matches(command))
      return true;
  }
  return false;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget& paramBox, const CoverPictures& pictures,
                           const int16_t& timeLimit, const int16_t& cellShell, QObject* parent)
    : QObject(parent), pictures_(pictures), timeLimit_(timeLimit), cellShell_(cellShell) {
  cellselect_ = new QWidget(&paramBox);
  cellselect_->setObjectName(QStringLiteral("cellselect"));
  cellselect_->setGeometry(kCellPlaces[0].x() - kFrameMargin, kPreviewTop - kFrameMargin,
                           kFrameSide, kFrameSide);
  QPalette grey = cellselect_->palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  cellselect_->setPalette(grey);
  cellselect_->setAutoFillBackground(true);

  auto* clicks = new ClickWatcher(this);
  for (int16_t style : {0, 1, 2}) {
    auto* cell = new QLabel(&paramBox);
    cell->setObjectName(QStringLiteral("cell_%1").arg(style));
    cell->setGeometry({kCellPlaces[style], QSize(32, 32)});
    clicks->Watch(cell, style);
    cells_[style] = cell;
  }
  ShowPreviews();
  connect(clicks, &ClickWatcher::clicked, this,
          [this](int style) { ChooseStyle(static_cast<int16_t>(style)); });

  op_ttime_ = new QLineEdit(QStringLiteral("0"), &paramBox);
  op_ttime_->setObjectName(QStringLiteral("op_ttime"));
  op_ttime_->setGeometry(64, 136, 33, 19);
  op_ttime_->setFrame(false);
  // Its digit stands on the line of "минут" beside it, as text in a label would: a line edit
  // keeps one logical pixel above its text that a label does not, taken back here.
  op_ttime_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  op_ttime_->setTextMargins(0, -1, 0, 0);
  // Composed text would bypass the digit rule; every typed character comes as a key press.
  op_ttime_->setAttribute(Qt::WA_InputMethodEnabled, false);
  op_ttime_->installEventFilter(this);
  acceptedText_ = op_ttime_->text();
  // textChanged, not textEdited: the rule runs on the game's own writes too.
  connect(op_ttime_, &QLineEdit::textChanged, this, &OptionsPanel::LimitChanged);

  cellselect_->lower();
  op_ttime_->raise();
}

void OptionsPanel::ChooseStyle(int16_t style) {
  emit StyleChosen(style);
  const QPoint cell = cells_[style]->pos();
  cellselect_->move(cell.x() - kFrameMargin, cell.y() - kFrameMargin);
}

void OptionsPanel::ShowStoredStyle() {
  const int16_t style = KnownStyle(cellShell_);
  emit StyleChosen(style);
  cellselect_->move(cells_[style]->x() - kFrameMargin, cellselect_->y());
}

void OptionsPanel::ShowPreviews() {
  for (int16_t style = 0; style < kCellStyles; ++style)
    cells_[style]->setPixmap(pictures_.normal[style]);
}

void OptionsPanel::ShowStoredLimit() {
  op_ttime_->setText(MinutesText(timeLimit_));
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != op_ttime_ || event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString typed = key->text();
  // Keys without a character keep their editing effect; X11 reports Delete as "\x7f". Tab
  // and Backtab only move the focus.
  if (typed.isEmpty() || typed == u"\x7f" || key->key() == Qt::Key_Tab ||
      key->key() == Qt::Key_Backtab || IsEditingCommand(*key)) {
    return false;
  }
  if (typed.size() == 1 && IsDigit(typed[0]))
    op_ttime_->setText(typed);
  return true;
}

void OptionsPanel::LimitChanged(const QString& text) {
  if (text.isEmpty()) {
    op_ttime_->setText(QStringLiteral("0"));
    return;
  }
  if (const auto seconds = LimitSeconds(text)) {
    emit LimitChosen(*seconds);
    acceptedText_ = text;
  } else {
    op_ttime_->setText(acceptedText_);
  }
}

}  // namespace twinlark
