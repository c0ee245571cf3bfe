#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

class QMouseEvent;

class QTimer;

namespace twinlark {

class CaptionLabel;
class PropertyBag;

// Faces of the strip, in its cell order.
inline constexpr int16_t FACE_NORMAL = 0;
inline constexpr int16_t FACE_PRESSED = 1;
inline constexpr int16_t FACE_DISABLED = 2;
inline constexpr int16_t FACE_HOVER = 3;
inline constexpr int16_t FACE_HIGHLIGHT = 4;

// The game's push button: paints one of five faces from a strip in nine pieces, follows the
// pointer with a 10 ms watch, and raises its events as signals whose reference parameters a
// directly connected handler may change.
class xpcmdbutton : public QWidget {
  Q_OBJECT

 public:
  explicit xpcmdbutton(QWidget* parent = nullptr);
  ~xpcmdbutton() override;

  // A new instance: Enabled true, the host's display name as caption, the host's font.
  void InitProperties(const QString& displayName, const QFont& hostFont);
  // A stored instance: "State", "Enabled", "Caption", "Font", in this order.
  void ReadProperties(const PropertyBag& bag, const QString& displayName, const QFont& hostFont);
  void WriteProperties(PropertyBag& bag, const QString& displayName, const QFont& hostFont) const;

  int32_t State() const;
  void SetState(int32_t vNewValue);
  bool Enabled() const;
  void SetEnabled(bool New_Enabled);
  QString Caption() const;
  void SetCaption(const QString& vNewCaption);
  QFont Font() const;
  void SetFont(const QFont& vNewFont);

  void DrawFace(int16_t face);
  void DrawRestFace();

  // Raises Click as a click does, while the button is enabled and shown: what a key on a
  // focused button and a screen reader's press action do.
  void Press();

 signals:
  void Click();
  void KeyDown(int16_t& KeyCode, int16_t& Shift);
  void KeyPress(int16_t& KeyAscii);
  void KeyUp(int16_t& KeyCode, int16_t& Shift);
  void MouseOut();
  void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& Y);
  void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& Y);
  void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& Y);

  // Not an event of the button: tells the host that the stored values are out of date.
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The mouse reactions, for the surface and for lbl alike; pos in the widget's pixels.
  void OnButtonDown(const QMouseEvent& event, QPointF pos);
  void OnMove(const QMouseEvent& event, QPointF pos);
  void OnButtonUp(const QMouseEvent& event, QPointF pos);
  bool OverLabel(QPointF pos) const;
  // Where a press or release is reported: in lbl's pixels over lbl, else in the surface's.
  QPointF PressPoint(QPointF pos) const;
  void OnWatchTick();
  bool PointerOutside() const;
  void CentreCaption();
  void OnResize();

  QImage pc;            // the face strip for the surface's pixel ratio
  int stripScale_ = 1;  // 1 for the 90 × 21 strip, 2 for the 180 × 42 one
  QImage surface_;      // what the widget shows, in device pixels
  QTimer* Timer1;       // owned as a child
  CaptionLabel* lbl;    // owned as a child
  int32_t state_ = 0;
  QFont storedFont_;
  int16_t restFace = FACE_NORMAL;
  bool leftPressedHere_ = false;
};

}  // namespace twinlark
