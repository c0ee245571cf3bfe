// Start-up and shut-down of the store over whatever bytes a user or another program left in
// the file: the reads must never crash or hang, and what PutScores writes must read back,
// unless the store's size cap, or a form the game does not read, keeps the file as it was.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/conf_form.h"
#include "persistence/conf_format.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "persistence/store_read_batch.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "store fuzzer: %s\n", what);
    std::abort();
  }
}

// Removes the run's folder when the run ends.
struct FolderRemoval {
  const QString& folder;
  ~FolderRemoval() { QDir(folder).removeRecursively(); }
};

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  Require(file.open(QIODevice::ReadOnly), "cannot read the store file back");
  return file.readAll();
}

// What PutScores writes: the names, then the times.
QList<QPair<QString, QString>> Rows(const std::array<QString, twinlark::kRecordRows>& names,
                                    const std::array<QString, twinlark::kRecordRows>& scores) {
  QList<QPair<QString, QString>> values;
  for (int r = 0; r < twinlark::kRecordRows; ++r)
    values.append({QStringLiteral("SName%1").arg(r), names[r]});
  for (int r = 0; r < twinlark::kRecordRows; ++r)
    values.append({QStringLiteral("SScore%1").arg(r), scores[r]});
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folder is made afresh and removed at every run, so that nothing of one input carries
  // over to the next; its name stays, as every new value of the environment would be kept
  // until exit, and the fuzzer's exit skips the clean-up of a temporary folder.
  static const QString root = QDir::temp().filePath(
      QStringLiteral("twinlark-store-fuzz-%1").arg(QCoreApplication::applicationPid()));
  static const QString home = root + QStringLiteral("/config");
  static const bool pointed = qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
  static const QString path = home + "/Kestavon/Twinlark.conf";
  Require(pointed && QDir().mkpath(home + "/Kestavon"), "cannot make the key folder");
  const FolderRemoval removal{root};
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly), "cannot write the store file");
    file.write(input);
  }

  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  twinlark::testing::FakeRecordsPanel panel;
  twinlark::Records records(panel);
  {
    // As the window's start-up reads them.
    const twinlark::StoreReadBatch batch;
    twinlark::ReadSettings(timeLimit, cellShell);
    records.GetScores();
  }
  // PutScores reads back what it wrote, so the captions are compared as they were before.
  const auto names = panel.names;
  const auto scores = panel.scores;
  records.PutScores();
  const QByteArray after = ReadFile(path);

  if (input.size() > twinlark::conf::kMaxFileBytes) {
    // Not the game's store: nothing is read from it and nothing written to it.
    Require(after == input, "a file above the size cap was rewritten");
    Require(timeLimit == 0 && cellShell == 0, "a setting was read from a file above the size cap");
    for (int r = 0; r < twinlark::kRecordRows; ++r) {
      Require(names[r] == twinlark::DefaultRecords()[r].name &&
                  scores[r] == twinlark::DefaultRecords()[r].score,
              "a row was read from a file above the size cap");
    }
    return 0;
  }
  if (!twinlark::conf::UnreadableForm(input).isEmpty()) {
    // UTF-16, carriage returns alone or two byte order marks: read as unreadable, left alone.
    Require(after == input, "a file in a form the game does not read was rewritten");
    Require(timeLimit == 0 && cellShell == 0, "a setting was read from a file it does not read");
    return 0;
  }
  // A write that would take the file past the cap may be refused, the file left as it was.
  const qsizetype written = twinlark::conf::WithValues(input, Rows(names, scores)).size();
  if (after == input && written > twinlark::conf::kMaxFileBytes)
    return 0;

  const twinlark::StoreReadBatch batch;
  for (int r = 0; r < twinlark::kRecordRows; ++r) {
    const QString name = twinlark::GetRegString(twinlark::HKEY_CURRENT_USER, twinlark::kKeyPath,
                                                QStringLiteral("SName%1").arg(r));
    const QString score = twinlark::GetRegString(twinlark::HKEY_CURRENT_USER, twinlark::kKeyPath,
                                                 QStringLiteral("SScore%1").arg(r));
    Require(name == names[r] && panel.names[r] == names[r], "a name did not read back as written");
    Require(score == scores[r] && panel.scores[r] == scores[r],
            "a time did not read back as written");
    Require(records.records()[r].name.isEmpty() || records.records()[r].name == name,
            "the table holds a name the store does not");
  }
  return 0;
}
