#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace twinlark {

// The one rule for every number read from the store, settings and record times alike: an
// optional "-" and then ASCII digits, nothing else. Leading zeros are accepted ("0300" is 300);
// blanks, "+", "5.0", "1e3" and "0x10" are not numbers. A magnitude beyond 64 bits saturates, so
// a huge time still compares as larger than any 16-bit time and never wraps.
std::optional<int64_t> ParseStoredNumber(QStringView text);

// A stored setting: a number within the 16-bit range, or nothing.
std::optional<int16_t> ParseStoredInt16(QStringView text);

}  // namespace twinlark
