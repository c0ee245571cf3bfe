#include "persistence/settings.h"

#include <QString>

#include "persistence/Registry.h"
#include "persistence/stored_number.h"

namespace twinlark {
namespace {

// A text that is not a 16-bit decimal integer keeps the variable as it is.
void ReadSetting(const QString& valueName, int16_t& variable) {
  const QString text = GetRegString(HKEY_CURRENT_USER, kKeyPath, valueName);
  if (const std::optional<int16_t> number = ParseStoredInt16(text))
    variable = *number;
}

}  // namespace

void ReadSettings(int16_t& timeLimit, int16_t& cellShell) {
  ReadSetting(QStringLiteral("Time"), timeLimit);
  ReadSetting(QStringLiteral("CellShell"), cellShell);
}

// One batch, in this order: a shut-down that waits for another copy's lock waits once.
void WriteSettings(int16_t timeLimit, int16_t cellShell) {
  PutRegStrings(HKEY_CURRENT_USER, kKeyPath, SettingsValues(timeLimit, cellShell));
}

QList<QPair<QString, QString>> SettingsValues(int16_t timeLimit, int16_t cellShell) {
  return {{QStringLiteral("Time"), QString::number(timeLimit)},
          {QStringLiteral("CellShell"), QString::number(cellShell)}};
}

}  // namespace twinlark
