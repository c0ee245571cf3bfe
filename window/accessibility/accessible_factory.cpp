/*
 * Gives Qt a factory that picks the accessible interface for an object by its class name, or by
 * its description if it is another widget.
 */
#include "window/accessibility/accessible_factory.h"

#include <QAccessible>

#include "window/accessibility/board_accessible.h"
#include "window/accessibility/described.h"
#include "window/board/board.h"
#include "window/board/cover.h"

namespace twinlark {
namespace {

QAccessibleInterface* WindowFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("twinlark::Board"))
    return new BoardAccessible(static_cast<Board*>(object));
  if (key == QLatin1String("twinlark::Cover"))
    return new CellAccessible(static_cast<Cover*>(object));
  if (key == QLatin1String("twinlark::BoardNote"))
    return new NoteAccessible(static_cast<BoardNote*>(object));
  // Only a widget may be cast to QWidget below, so the type is checked first.
  if (object->isWidgetType()) {
    if (auto described = DescriptionOf(object))
      return new DescribedAccessible(static_cast<QWidget*>(object), std::move(described));
  }
  // Null lets Qt go on to its other factories and the base class's name.
  return nullptr;
}

}  // namespace

void InstallWindowAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace twinlark
