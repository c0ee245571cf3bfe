/*
 * Keeps the properties in a vector searched linearly by name, which also holds the order that
 * Names returns. Every lookup goes through Find, so writing a known name changes its entry instead
 * of adding a second one.
 */
#include "xpcmdbutton/property_bag.h"

#include <algorithm>

namespace twinlark {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries) {
  for (const auto& [name, value] : entries) {
    // A name repeated in another letter case replaces the value but keeps the first spelling and
    // place.
    const auto found = Find(name);
    if (found == entries_.end()) {
      entries_.emplace_back(name, value);
    } else {
      // Find gives a const iterator, so the entry is reached for writing by its index.
      entries_[std::size_t(found - entries_.begin())].second = value;
    }
  }
}

std::vector<PropertyBag::Entry>::const_iterator PropertyBag::Find(const QString& name) const {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.first.compare(name, Qt::CaseInsensitive) == 0;
  });
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
  const auto it = Find(name);
  return it == entries_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue) {
  const auto found = Find(name);
  if (value == defaultValue) {
    // Without the erase, a later read would return the old value instead of the default.
    if (found != entries_.end())
      entries_.erase(found);
    return;
  }
  if (found == entries_.end()) {
    entries_.emplace_back(name, value);
  } else {
    entries_[std::size_t(found - entries_.begin())].second = value;
  }
}

bool PropertyBag::Contains(const QString& name) const {
  return Find(name) != entries_.end();
}

std::vector<QString> PropertyBag::Names() const {
  std::vector<QString> names;
  names.reserve(entries_.size());
  for (const auto& [name, value] : entries_)
    names.push_back(name);
  return names;
}

}  // namespace twinlark
