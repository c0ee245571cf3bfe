/*
 * Keeps captions, bar state and blinking in public fields, so that a test can compare them
 * directly after driving a records table, and checks the order of the other calls through one list
 * of strings.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "persistence/records.h"
#include "persistence/records_panel.h"

namespace twinlark::testing {

// The records panel in memory, starting with the default rows as the window's panel does;
// it logs every call that is not a caption, in order.
class FakeRecordsPanel : public RecordsPanel {
 public:
  FakeRecordsPanel() {
    for (int r = 0; r < kRecordRows; ++r) {
      names[r] = DefaultRecords()[r].name;
      scores[r] = DefaultRecords()[r].score;
    }
  }

  // The four caption methods go through at, which throws std::out_of_range for a row outside 0 to
  // kRecordRows - 1, so a wrong row fails the test at once.
  QString NameCaption(int row) const override { return names.at(row); }
  void SetNameCaption(int row, const QString& caption) override { names.at(row) = caption; }
  QString ScoreCaption(int row) const override { return scores.at(row); }
  void SetScoreCaption(int row, const QString& caption) override { scores.at(row) = caption; }

  void SetHighlightTop(int16_t top) override {
    highlightTop = top;
    calls << QStringLiteral("top %1").arg(top);
  }
  bool HighlightVisible() const override { return highlightVisible; }
  void SetHighlightVisible(bool visible) override {
    highlightVisible = visible;
    // arg takes the bool as a number, so the entry reads "visible 1" or "visible 0"; the blinking
    // entries work the same way.
    calls << QStringLiteral("visible %1").arg(visible);
  }
  void SetBlinkingEnabled(bool enabled) override {
    blinking = enabled;
    calls << QStringLiteral("blinking %1").arg(enabled);
  }
  void OpenRecords() override { calls << QStringLiteral("open"); }

  std::array<QString, kRecordRows> names;
  std::array<QString, kRecordRows> scores;
  int16_t highlightTop = 40;
  bool highlightVisible = false;
  bool blinking = false;
  QStringList calls;
};

}  // namespace twinlark::testing
