#include "window/accessibility/described.h"

#include <QHash>
#include <QWidget>
#include <memory>

#include "window/accessibility/reader_text.h"

namespace twinlark {
namespace {

// The descriptions, by widget; each leaves with its widget.
QHash<const QObject*, std::shared_ptr<Described>>& Descriptions() {
  static QHash<const QObject*, std::shared_ptr<Described>> descriptions;
  return descriptions;
}

}  // namespace

// A label caches its interface at every new text, reader or not (Qt's update asks for the
// interface before it looks for a listener): the one a description replaces goes even without
// a reader, so that a reader coming later finds the description.
void Describe(QWidget* widget, Described described) {
  Descriptions().insert(widget, std::make_shared<Described>(std::move(described)));
  QObject::connect(widget, &QObject::destroyed, [widget] { Descriptions().remove(widget); });
  if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void Undescribe(QWidget* widget) {
  if (Descriptions().remove(widget) > 0)
    ForgetAccessible(widget);
}

DescribedAccessible::DescribedAccessible(QWidget* widget,
                                         std::shared_ptr<const Described> described)
    : QAccessibleWidget(widget, described->role), described_(std::move(described)) {}

QString DescribedAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && described_->name)
    return ReaderText(described_->name());
  if (t == QAccessible::Description)
    return ReaderText(QAccessibleWidget::text(t));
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
  if (described_->hidden)
    state.invisible = true;
  if (described_->focused) {
    state.focusable = true;
    state.focused = described_->focused();
  }
  return state;
}

bool DescribedAccessible::Childless() const {
  return described_->leaf || (described_->childless && described_->childless());
}

int DescribedAccessible::childCount() const {
  return Childless() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* DescribedAccessible::child(int index) const {
  return Childless() ? nullptr : QAccessibleWidget::child(index);
}

int DescribedAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return Childless() ? -1 : QAccessibleWidget::indexOfChild(child);
}

QStringList DescribedAccessible::actionNames() const {
  if (!described_->press)
    return {};
  return {pressAction()};
}

void DescribedAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && described_->press && widget()->isVisible())
    described_->press();
}

void* DescribedAccessible::interface_cast(QAccessible::InterfaceType t) {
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

std::shared_ptr<const Described> DescriptionOf(const QObject* object) {
  return Descriptions().value(object);
}

// Qt caches interfaces only while a reader is there; the query would build one otherwise.
void ForgetAccessible(QObject* widget) {
  if (!QAccessible::isActive())
    return;
  if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

}  // namespace twinlark
