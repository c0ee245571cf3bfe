#pragma once

#include <QObject>

class QWidget;

namespace twinlark {

// The window manager's hints of the fixed window `main` on X11. Qt's Motif hints follow the
// window flags (a title, a close box, no minimise or maximise button) but also offer resizing
// and a resize frame, from which a manager that honours the hints may offer to maximise a
// window that cannot grow. After each show, once Qt has written its own hints, these are
// written in their place: moving and closing only; border, title and window menu. Elsewhere
// than on X11 it does nothing.
class FrameHints : public QObject {
  Q_OBJECT

 public:
  // window must outlive the hints.
  explicit FrameHints(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Write();

  QWidget& window_;
};

}  // namespace twinlark
