/*
 * Supplies screen-reader interfaces for described widgets. Describe files a record of callbacks
 * under the widget and drops its cached interface; Qt's next query reaches WindowFactory, which
 * finds the record and wraps it in a DescribedAccessible. That object calls the callbacks again at
 * each query, so whatever they capture must outlive the description. WindowFactory answers for
 * Board and Cover before it looks in the map.
 */
#include "window/accessibility/panels_accessible.h"

#include <QHash>
#include <QWidget>
#include <memory>

#include "window/accessibility/board_accessible.h"
#include "window/board/board.h"
#include "window/board/cover.h"

namespace twinlark {
namespace {

// The descriptions, by widget; each leaves with its widget.
QHash<const QObject*, std::shared_ptr<Described>>& Descriptions() {
  static QHash<const QObject*, std::shared_ptr<Described>> descriptions;
  return descriptions;
}

QAccessibleInterface* WindowFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("twinlark::Board"))
    return new BoardAccessible(static_cast<Board*>(object));
  if (key == QLatin1String("twinlark::Cover"))
    return new CellAccessible(static_cast<Cover*>(object));
  const auto found = Descriptions().constFind(object);
  // The map is keyed by QObject, so the type check guards the cast to QWidget. The copied shared
  // pointer keeps the record alive for this interface even after Undescribe.
  if (found != Descriptions().constEnd() && object->isWidgetType())
    return new DescribedAccessible(static_cast<QWidget*>(object), *found);
  return nullptr;
}

}  // namespace

void Describe(QWidget* widget, Described described) {
  InstallWindowAccessible();
  Descriptions().insert(widget, std::make_shared<Described>(std::move(described)));
  // The signal comes from QObject's destructor, when the widget part is already gone: the pointer
  // serves only as a key here.
  QObject::connect(widget, &QObject::destroyed, [widget] { Descriptions().remove(widget); });
  ForgetAccessible(widget);
}

void Undescribe(QWidget* widget) {
  // Only a widget still in the map is passed on, so the pointer of one already destroyed is not
  // dereferenced.
  if (Descriptions().remove(widget) > 0)
    ForgetAccessible(widget);
}

DescribedAccessible::DescribedAccessible(QWidget* widget,
                                         std::shared_ptr<const Described> described)
    : QAccessibleWidget(widget, described->role), described_(std::move(described)) {}

QString DescribedAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && described_->name)
    return described_->name();
  if (t == QAccessible::Value && described_->value)
    return QString::number(described_->value());
  return QAccessibleWidget::text(t);
}

QAccessible::State DescribedAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (described_->checked) {
    state.checkable = true;
    state.checked = described_->checked();
  }
  return state;
}

int DescribedAccessible::childCount() const {
  return described_->leaf ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* DescribedAccessible::child(int index) const {
  return described_->leaf ? nullptr : QAccessibleWidget::child(index);
}

int DescribedAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return described_->leaf ? -1 : QAccessibleWidget::indexOfChild(child);
}

QStringList DescribedAccessible::actionNames() const {
  if (!described_->press)
    return {};
  return {pressAction()};
}

void DescribedAccessible::doAction(const QString& actionName) {
  // isVisible is false also when an ancestor is hidden: an element on a closed panel ignores the
  // press, though actionNames still offers it.
  if (actionName == pressAction() && described_->press && widget()->isVisible())
    described_->press();
}

void* DescribedAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The caller casts the void pointer straight to the value interface, the second base, so
  // static_cast has to adjust the address first.
  if (t == QAccessible::ValueInterface && described_->value)
    return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QVariant DescribedAccessible::currentValue() const {
  return described_->value ? described_->value() : 0.0;
}

// The game alone moves its values.
void DescribedAccessible::setCurrentValue(const QVariant&) {}

QVariant DescribedAccessible::maximumValue() const {
  return 100.0;
}

QVariant DescribedAccessible::minimumValue() const {
  return 0.0;
}

QVariant DescribedAccessible::minimumStepSize() const {
  return 0.0;
}

void InstallWindowAccessible() {
  // The static's initialiser runs once, so repeated calls register a single factory.
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace twinlark
