#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace twinlark {

// The limit in whole seconds for a text of op_ttime read as minutes: the number times 60,
// rounded to the nearest integer, halfway to even, computed exactly in decimal. A number is
// ASCII digits with at most one decimal point or comma, an optional leading + or -, and blanks
// around it; anything else, and a limit outside the 16-bit range, gives nothing.
std::optional<int16_t> LimitSeconds(QStringView text);

// The text that start-up writes into op_ttime for a limit: the whole minutes, or, for a limit
// that is not whole minutes, the shortest decimal that reads back as that very limit.
QString MinutesText(int16_t seconds);

}  // namespace twinlark
