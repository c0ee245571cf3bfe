#include "window/panels/options_panel.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <limits>
#include <string>

#include "window/widgets/clicks.h"

namespace twinlark {
namespace {

// The previews from the left stand in the order style 0, 2, 1.
constexpr std::array<QPoint, kCellStyles> kCellPlaces{{{64, 64}, {192, 64}, {128, 64}}};
constexpr int kFrameMargin = 8;  // 120 units
constexpr int kFrameSide = 49;   // 735 units
constexpr int kPreviewTop = 64;

// Above this the product cannot fit 16 bits for either sign.
constexpr int32_t kMostWholeMinutes = 546;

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

// Rounds q + fraction, where fraction holds the decimal digits after the point, half to even.
int32_t RoundHalfEven(int32_t q, const std::string& fraction) {
  if (fraction.empty() || fraction[0] < '5')
    return q;
  if (fraction[0] > '5' || fraction.find_first_not_of('0', 1) != std::string::npos)
    return q + 1;
  return q % 2 == 0 ? q : q + 1;
}

}  // namespace

std::optional<int16_t> LimitSeconds(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  qsizetype point = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i]))
      continue;
    if ((text[i] == u'.' || text[i] == u',') && point < 0) {
      point = i;
      continue;
    }
    return std::nullopt;
  }
  const QStringView whole = point < 0 ? text : text.left(point);
  const QStringView fraction = point < 0 ? QStringView{} : text.mid(point + 1);
  if (whole.isEmpty() && fraction.isEmpty())
    return std::nullopt;

  int32_t minutes = 0;
  for (QChar c : whole) {
    minutes = minutes * 10 + (c.unicode() - u'0');
    if (minutes > kMostWholeMinutes)
      return std::nullopt;
  }
  // 60 × the fraction, digit by digit from the right: the carry is its whole part, the digits
  // left behind are what remains after the point.
  std::string rest(static_cast<size_t>(fraction.size()), '0');
  int carry = 0;
  for (qsizetype i = fraction.size() - 1; i >= 0; --i) {
    const int product = (fraction[i].unicode() - u'0') * 60 + carry;
    rest[static_cast<size_t>(i)] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  const int32_t magnitude = RoundHalfEven(minutes * 60 + carry, rest);
  const int32_t seconds = negative ? -magnitude : magnitude;
  if (seconds < std::numeric_limits<int16_t>::min() ||
      seconds > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(seconds);
}

QString MinutesText(int16_t seconds) {
  if (seconds % 60 == 0)
    return QString::number(seconds / 60);
  const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
  const int32_t magnitude = seconds < 0 ? -int32_t{seconds} : int32_t{seconds};
  QString text;
  // Two decimals always read back exactly: they are within 0.005 minutes, under half a second.
  for (int digits = 1, scale = 10; digits <= 2; ++digits, scale *= 10) {
    const int32_t scaled = magnitude * scale;
    int32_t q = scaled / 60;
    const int32_t r = scaled % 60;
    if (2 * r > 60 || (2 * r == 60 && q % 2 != 0))
      ++q;
    text = sign + QString::number(q / scale) + u'.' +
           QStringLiteral("%1").arg(q % scale, digits, 10, QChar(u'0'));
    if (LimitSeconds(text) == seconds)
      break;
  }
  return text;
}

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
  // Its digit stands on the line of "минут" beside it, as text in a label would.
  op_ttime_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
