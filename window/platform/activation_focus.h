#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace twinlark {

// Qt hands the focus that a widget took before its window was shown to the window at its first
// activation with ActiveWindowFocusReason, for which a button draws no focus mark: refocus then
// runs once, with the widget that holds the focus, to give it again as the game's own.
class ActivationFocus final : public QObject {
 public:
  ActivationFocus(QWidget& window, std::function<void(QWidget* focused)> refocus,
                  QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void(QWidget*)> refocus_;
};

}  // namespace twinlark
