#pragma once

#include <QAccessibleWidget>

namespace twinlark {

class xpcmdbutton;

// What a screen reader learns of an xpcmdbutton: a push button named by its caption (the caption
// label is its face, not a child of its own), with a press action that raises Click only while
// the button is enabled, and the enabled, focus and shown states of the widget.
class XpcmdbuttonAccessible : public QAccessibleWidget {
 public:
  explicit XpcmdbuttonAccessible(xpcmdbutton* button);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  xpcmdbutton* button() const;
};

// Registers the interface for every xpcmdbutton; once is enough, later calls do nothing.
void InstallButtonAccessible();

}  // namespace twinlark
