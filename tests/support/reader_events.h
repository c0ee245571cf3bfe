#pragma once

#include <QAccessible>
#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

namespace twinlark::testing {

// Tells Qt that a screen reader listens, or no longer does: QAccessible::isActive() follows.
void SetReaderPresent(bool present);

// One accessibility event as a screen reader receives it: what happened, to which element, and
// the name and description that element had at that moment.
struct HeardEvent {
  QAccessible::Event type;
  QString object;  // the element's object name
  QString name;
  QString description;
  QAccessible::Role role;
};

// Switches accessibility on, as a screen reader does, and records every event the game sends,
// in-process. One at a time; accessibility goes off again with it.
class ReaderEvents {
 public:
  ReaderEvents() {
    Events().clear();
    QAccessible::installUpdateHandler(&Record);
    SetReaderPresent(true);
  }
  ~ReaderEvents() {
    SetReaderPresent(false);
    QAccessible::installUpdateHandler(nullptr);
    Events().clear();
  }
  ReaderEvents(const ReaderEvents&) = delete;
  ReaderEvents& operator=(const ReaderEvents&) = delete;

  // The events since the last Take, after the notes queued for the end of the event loop's
  // turn are told.
  std::vector<HeardEvent> Take() const {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    std::vector<HeardEvent> taken;
    taken.swap(Events());
    return taken;
  }
  // The names of the elements that took the reader's focus, each as it took it: what Orca
  // speaks.
  QStringList Spoken() const {
    QStringList spoken;
    for (const HeardEvent& e : Take()) {
      if (e.type == QAccessible::Focus)
        spoken << e.name;
    }
    return spoken;
  }

 private:
  static std::vector<HeardEvent>& Events() {
    static std::vector<HeardEvent> events;
    return events;
  }
  static void Record(QAccessibleEvent* event) {
    HeardEvent heard{event->type(), {}, {}, {}, QAccessible::NoRole};
    if (QObject* object = event->object())
      heard.object = object->objectName();
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
      heard.name = iface->text(QAccessible::Name);
      heard.description = iface->text(QAccessible::Description);
      heard.role = iface->role();
    }
    Events().push_back(heard);
  }
};

}  // namespace twinlark::testing
