#include "xpcmdbutton/xpcmdbutton.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <cmath>

#include "xpcmdbutton/caption_label.h"
#include "xpcmdbutton/focus_mark.h"
#include "xpcmdbutton/input_codes.h"
#include "xpcmdbutton/stretch_copy.h"
#include "xpcmdbutton/xpcmdbutton_accessible.h"

namespace twinlark {
namespace {

constexpr int kWatchMs = 10;
const QColor kCaptionEnabled{0x00, 0x00, 0x00};
const QColor kCaptionDisabled{0xA1, 0xA1, 0x92};

// The strip at 1× or 2×, opaque, as the surface's pixel format; a null image when it cannot be
// decoded (short of memory, say), and the faces then paint nothing.
const QImage& Strip(int scale) {
  static const QImage one = QImage(QStringLiteral(":/xpcmdbutton/button_strip.png"))
                                .convertToFormat(QImage::Format_RGB32);
  static const QImage two = QImage(QStringLiteral(":/xpcmdbutton/button_strip@2x.png"))
                                .convertToFormat(QImage::Format_RGB32);
  return scale == 2 ? two : one;
}

// The caption in the game's look: the Windows dialog sans is drawn in Liberation Sans (its
// metric twin Arial's stand-in), the system sans when that is missing, and points are pixels
// at 96 per inch whatever the screen claims.
QFont CaptionFont(const QFont& font) {
  static const QStringList windowsSans{"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg",
                                       "MS Shell Dlg 2"};
  QFont caption(font);
  if (windowsSans.contains(font.family(), Qt::CaseInsensitive)) {
    caption.setFamilies({QStringLiteral("Liberation Sans")});
    caption.setStyleHint(QFont::SansSerif);
  }
  if (font.pointSizeF() > 0)
    caption.setPixelSize(int(std::lround(font.pointSizeF() * 96.0 / 72.0)));
  return caption;
}

// Wayland tells a program where the pointer is only while it is over one of the program's own
// windows: off them, the last position seen inside stands for it.
bool PointerUnseenOffWindow() {
  static const bool unseen = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return unseen;
}

QFont GameFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace

xpcmdbutton::xpcmdbutton(QWidget* parent)
    : QWidget(parent), Timer1(new QTimer(this)), lbl(new CaptionLabel(this)) {
  InstallButtonAccessible();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kWatchMs);
  connect(Timer1, &QTimer::timeout, this, &xpcmdbutton::OnWatchTick);

  lbl->setObjectName(QStringLiteral("lbl"));
  lbl->setMouseTracking(true);
  lbl->installEventFilter(this);
  lbl->setFont(CaptionFont(GameFont()));
  lbl->setText(QStringLiteral("xpcmdbutton"));
  lbl->adjustSize();
  CentreCaption();
  DrawRestFace();
  new FocusMark(this, *lbl);
}

xpcmdbutton::~xpcmdbutton() = default;

// The widget's own flag: a disabled host does not change what the button shows.
bool xpcmdbutton::Enabled() const {
  return !testAttribute(Qt::WA_ForceDisabled);
}

void xpcmdbutton::SetEnabled(bool New_Enabled) {
  setEnabled(New_Enabled);
  // A disabled button hears no release, so a press before it is no longer half a click.
  if (!New_Enabled)
    leftPressedHere_ = false;
  emit PropertyChanged(QStringLiteral("Enabled"));
  DrawRestFace();
  lbl->SetTextColour(Enabled() ? kCaptionEnabled : kCaptionDisabled);
}

QString xpcmdbutton::Caption() const {
  return lbl->text();
}

void xpcmdbutton::SetCaption(const QString& vNewCaption) {
  lbl->setText(vNewCaption);
  emit PropertyChanged(QStringLiteral("Caption"));
  lbl->adjustSize();
  OnResize();
}

QFont xpcmdbutton::Font() const {
  return storedFont_;
}

void xpcmdbutton::SetFont(const QFont& vNewFont) {
  storedFont_ = vNewFont;
  lbl->setFont(CaptionFont(vNewFont));
  lbl->adjustSize();
  OnResize();
  emit PropertyChanged(QStringLiteral("Font"));
}

void xpcmdbutton::DrawRestFace() {
  if (state_ == 1) {
    restFace = FACE_HIGHLIGHT;
  } else if (state_ == 0) {
    restFace = FACE_NORMAL;
  }
  DrawFace(Enabled() ? restFace : FACE_DISABLED);
}

void xpcmdbutton::DrawFace(int16_t face) {
  if (face < FACE_NORMAL || face > FACE_HIGHLIGHT)
    return;
  const qreal ratio = devicePixelRatioF();
  const int s = ratio > 1.0 ? 2 : 1;
  if (pc.isNull() || s != stripScale_) {
    pc = Strip(s);
    stripScale_ = s;
  }
  const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
  if (surface_.size() != device || surface_.devicePixelRatio() != ratio) {
    surface_ = QImage(device, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(Qt::white);
  }
  // Device pixels throughout: the corners stay 3 pixels of the strip at 1×, 6 of the 2× strip.
  const int W = device.width();
  const int H = device.height();
  const int c = int(std::lround(3 * ratio));
  const int k = 3 * s;
  const int cell = 18 * s * face;
  struct Piece {
    QRect dest, src;
  };
  const Piece pieces[] = {
      {{0, 0, c, c}, {0, 0, k, k}},
      {{W - c, 0, c, c}, {15 * s, 0, k, k}},
      {{W - c, H - c, c, c}, {15 * s, 18 * s, k, k}},
      {{0, H - c, c, c}, {0, 18 * s, k, k}},
      {{c, 0, W - 2 * c, c}, {k, 0, 12 * s, k}},
      {{W - c, c, c, H - 2 * c}, {15 * s, k, k, 15 * s}},
      {{0, c, c, H - 2 * c}, {0, k, k, 15 * s}},
      {{c, H - c, W - 2 * c, c}, {k, 18 * s, 12 * s, k}},
      {{c, c, W - 2 * c, H - 2 * c}, {k, k, 12 * s, 15 * s}},
  };
  for (const Piece& piece : pieces)
    StretchCopy(surface_, piece.dest, pc, piece.src.translated(cell, 0));
  update();
}

void xpcmdbutton::Press() {
  if (!isEnabled() || !isVisible())
    return;
  // The key's click is the whole click: a mouse press still held on the button makes no second
  // one at its release ("Рекорды" would enter the same time twice).
  leftPressedHere_ = false;
  emit Click();
}

void xpcmdbutton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), surface_);
}

void xpcmdbutton::resizeEvent(QResizeEvent*) {
  OnResize();
}

void xpcmdbutton::showEvent(QShowEvent*) {
  DrawRestFace();
}

// A hidden button, or one on a hidden panel or window, cannot be under the pointer: its watch
// stops rather than polling the pointer until it happens to leave the place where the button
// was, and the next move arms it again. No MouseOut: the hide may come from a host being torn
// down, and showing again paints the rest face anyway. A press before the hide is no longer
// half a click: the toolkit still hands the release to the button it was pressed on, and a
// click there would act for a panel that is gone (entering the next game's time as a record).
void xpcmdbutton::hideEvent(QHideEvent*) {
  Timer1->stop();
  leftPressedHere_ = false;
}

// The pointer leaving the button tells the watch at once rather than at its next tick; the
// check runs once the toolkit has told every widget the pointer left, the window included.
void xpcmdbutton::leaveEvent(QEvent*) {
  if (Timer1->isActive())
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (Timer1->isActive())
            OnWatchTick();
        },
        Qt::QueuedConnection);
}

void xpcmdbutton::OnResize() {
  DrawRestFace();
  CentreCaption();
}

// The exact half of the free space; a half pixel left over goes to the right and below, where
// the label's own space under the baseline already makes the text look high.
void xpcmdbutton::CentreCaption() {
  const double left = (width() - lbl->width()) / 2.0;
  const double top = (height() - lbl->height()) / 2.0;
  lbl->move(int(std::ceil(left)), int(std::ceil(top)));
}

bool xpcmdbutton::OverLabel(QPointF pos) const {
  const QRectF area(lbl->geometry());
  return !lbl->isHidden() && pos.x() >= area.left() && pos.x() < area.right() &&
         pos.y() >= area.top() && pos.y() < area.bottom();
}

QPointF xpcmdbutton::PressPoint(QPointF pos) const {
  return OverLabel(pos) ? pos - QPointF(lbl->pos()) : pos;
}

void xpcmdbutton::OnButtonDown(const QMouseEvent& event, QPointF pos) {
  if (!isEnabled())
    return;
  int16_t Button = ButtonSet(event.buttons() | event.button());
  int16_t Shift = ShiftSet(event.modifiers());
  const QPointF at = PressPoint(pos);
  float x = float(at.x());
  float Y = float(at.y());
  if (event.button() == Qt::LeftButton)
    leftPressedHere_ = true;
  emit MouseDown(Button, Shift, x, Y);
  DrawFace(FACE_PRESSED);
}

void xpcmdbutton::OnMove(const QMouseEvent& event, QPointF pos) {
  if (!isEnabled())
    return;
  int16_t Button = ButtonSet(event.buttons());
  int16_t Shift = ShiftSet(event.modifiers());
  const bool overLabel = OverLabel(pos);
  float x = overLabel ? 15.0f : float(pos.x());
  float Y = overLabel ? 15.0f : float(pos.y());
  Timer1->start();
  const float farX = float(width()) + 50.0f;
  const float farY = float(height()) + 100.0f;
  if (x > farX && Y > farY)
    return;
  emit MouseMove(Button, Shift, x, Y);
  DrawFace(Button == 1 ? FACE_PRESSED : FACE_HOVER);
}

void xpcmdbutton::OnButtonUp(const QMouseEvent& event, QPointF pos) {
  if (!isEnabled())
    return;
  // The button that went up still counts, so the last release passes it rather than 0.
  int16_t Button = ButtonSet(event.buttons() | event.button());
  int16_t Shift = ShiftSet(event.modifiers());
  const QPointF at = PressPoint(pos);
  float x = float(at.x());
  float Y = float(at.y());
  const bool left = event.button() == Qt::LeftButton;
  // A hidden button can still be handed a press and a release, by the toolkit's hold on the
  // widget a held mouse button went down on; it is not there to be clicked.
  const bool click = left && leftPressedHere_ && isVisible() && pos.x() >= 0 && pos.y() >= 0 &&
                     pos.x() < width() && pos.y() < height();
  if (left)
    leftPressedHere_ = false;
  emit MouseUp(Button, Shift, x, Y);
  DrawRestFace();
  if (click)
    emit Click();
}

void xpcmdbutton::mousePressEvent(QMouseEvent* event) {
  OnButtonDown(*event, event->position());
}

// The second press of a double click is a press like any other.
void xpcmdbutton::mouseDoubleClickEvent(QMouseEvent* event) {
  OnButtonDown(*event, event->position());
}

void xpcmdbutton::mouseMoveEvent(QMouseEvent* event) {
  OnMove(*event, event->position());
}

void xpcmdbutton::mouseReleaseEvent(QMouseEvent* event) {
  OnButtonUp(*event, event->position());
}

bool xpcmdbutton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lbl)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      OnButtonDown(mouse, lbl->mapToParent(mouse.position()));
      return true;
    }
    case QEvent::MouseMove: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      OnMove(mouse, lbl->mapToParent(mouse.position()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      OnButtonUp(mouse, lbl->mapToParent(mouse.position()));
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void xpcmdbutton::keyPressEvent(QKeyEvent* event) {
  int16_t KeyCode = KeyCodeOf(event->key(), event->modifiers());
  int16_t Shift = KeyShiftOf(*event);
  emit KeyDown(KeyCode, Shift);
  int16_t KeyAscii = KeyAsciiOf(*event);
  if (KeyAscii != 0)
    emit KeyPress(KeyAscii);
}

// Windows sends no key-up while a key repeats; neither does the button.
void xpcmdbutton::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat())
    return;
  int16_t KeyCode = KeyCodeOf(event->key(), event->modifiers());
  int16_t Shift = KeyShiftOf(*event);
  emit KeyUp(KeyCode, Shift);
}

// Only the position counts, so a window lying over the button does not put the pointer outside,
// except where the system keeps the position from the program once the pointer has left its
// window: there, a pointer off the window is outside.
bool xpcmdbutton::PointerOutside() const {
  if (PointerUnseenOffWindow() && !window()->underMouse())
    return true;
  const QPoint p = mapFromGlobal(QCursor::pos());
  return p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height();
}

void xpcmdbutton::OnWatchTick() {
  if (!PointerOutside())
    return;
  Timer1->stop();
  emit MouseOut();
  DrawRestFace();
}

}  // namespace twinlark
