#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <chrono>
#include <functional>
#include <optional>

namespace twinlark::detail {

// How long a temporary copy that no write renamed stays before it is taken for a killed
// write's leftover.
inline constexpr std::chrono::seconds kLeftoverAge{60};

// The name of a new temporary copy of the file name, written beside it and renamed over it:
// ".<name>.~twinlark-" and six random letters and digits, a name no user makes.
QByteArray SaveTempName(const QByteArray& name);

// The name a temporary copy of SaveTempName's was made for; nothing for any other name.
std::optional<QByteArrayView> SavedNameOf(QByteArrayView tempName);

// Removes the plain files of the running user in folder that ageOf gives an age for, by their
// name alone, once they have not changed for that long. Links, folders and every other file
// stay.
using AgeOfName = std::function<std::optional<std::chrono::seconds>(QByteArrayView name)>;
void RemoveAgedFiles(int folder, const AgeOfName& ageOf);

// Removes what writes of the store file left behind when they were killed: the save's
// temporary copies, a minute old. Runs under the store's lock.
void RemoveStoreLeftovers(int folder, const QByteArray& storeName);

}  // namespace twinlark::detail
