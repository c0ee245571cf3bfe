#include "xpcmdbutton/xpcmdbutton_accessible.h"

#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

XpcmdbuttonAccessible::XpcmdbuttonAccessible(xpcmdbutton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

xpcmdbutton* XpcmdbuttonAccessible::button() const {
  return static_cast<xpcmdbutton*>(widget());
}

QString XpcmdbuttonAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? button()->Caption() : name;
  }
  return QAccessibleWidget::text(t);
}

int XpcmdbuttonAccessible::childCount() const {
  return 0;
}

QAccessibleInterface* XpcmdbuttonAccessible::child(int) const {
  return nullptr;
}

int XpcmdbuttonAccessible::indexOfChild(const QAccessibleInterface*) const {
  return -1;
}

QStringList XpcmdbuttonAccessible::actionNames() const {
  return {pressAction()};
}

void XpcmdbuttonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction())
    button()->Press();
}

void InstallButtonAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
      if (key == QLatin1String("twinlark::xpcmdbutton"))
        return new XpcmdbuttonAccessible(static_cast<xpcmdbutton*>(object));
      return nullptr;
    });
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace twinlark
