#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

namespace twinlark {

// "Time" into timeLimit, then "CellShell" into cellShell; an empty or unreadable value keeps
// the variable as it is.
void ReadSettings(int16_t& timeLimit, int16_t& cellShell);
// "Time", then "CellShell", in decimal, in one write.
void WriteSettings(int16_t timeLimit, int16_t cellShell);
// The two values WriteSettings writes, in its order, for a write that stores more with them.
QList<QPair<QString, QString>> SettingsValues(int16_t timeLimit, int16_t cellShell);

}  // namespace twinlark
