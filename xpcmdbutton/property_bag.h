#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

namespace twinlark {

// The host's store of one widget instance's properties: typed values under names matched
// without regard to letter case, kept in the order they were first written.
class PropertyBag {
 public:
  PropertyBag() = default;
  // A store as a host keeps it, for example {{"caption", "Закрыть"}, {"font", font}}.
  PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

  // The value stored under name, or defaultValue when there is none.
  QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;
  // Stores value under name; a value equal to defaultValue is not kept (an older entry goes).
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);

  bool Contains(const QString& name) const;
  // The names in the order of writing, each in the letter case it was first written with.
  std::vector<QString> Names() const;

 private:
  using Entry = std::pair<QString, QVariant>;
  std::vector<Entry>::const_iterator Find(const QString& name) const;

  std::vector<Entry> entries_;
};

}  // namespace twinlark
