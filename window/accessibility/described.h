#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace twinlark {

// How a screen reader sees one of the game's own elements that Qt would describe only as a
// picture or a plain shape: its role, its name as the game says it at the moment, and where it
// has them its checked state, its press action and its value.
struct Described {
  QAccessible::Role role = QAccessible::StaticText;
  std::function<QString()> name;
  std::function<bool()> checked;    // radio buttons
  std::function<void()> press;      // the press action
  std::function<double()> value;    // progress bars, 0..100
  bool leaf = true;                 // false: its child widgets are its children
  std::function<bool()> childless;  // while true, it has no children: it lies beneath another
  bool hidden = false;              // read by no one, as another element says what it shows
  std::function<bool()> focused;    // an element the reader's own keys walk
};

// Gives widget that description until it goes or Undescribe; its interface is built afresh by
// the window's factory (InstallWindowAccessible).
void Describe(QWidget* widget, Described described);
void Undescribe(QWidget* widget);

class DescribedAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  DescribedAccessible(QWidget* widget, std::shared_ptr<const Described> described);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  bool Childless() const;

  std::shared_ptr<const Described> described_;
};

// Drops what the accessibility cache holds for widget, so that the next query builds the
// interface that the factories give now.
void ForgetAccessible(QObject* widget);

// The description given to object, if any.
std::shared_ptr<const Described> DescriptionOf(const QObject* object);

}  // namespace twinlark
