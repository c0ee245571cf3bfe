// Start-up and shut-down of the store over whatever bytes a user or another program left in
// the file: the reads must never crash or hang, and what PutScores writes must read back.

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
#include "persistence/records.h"
#include "persistence/settings.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "store fuzzer: %s\n", what);
    std::abort();
  }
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
  Require(pointed && QDir().mkpath(home + "/Kestavon"), "cannot make the key folder");
  {
    QFile file(home + "/Kestavon/Twinlark.conf");
    Require(file.open(QIODevice::WriteOnly), "cannot write the store file");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }

  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  twinlark::ReadSettings(timeLimit, cellShell);
  twinlark::testing::FakeRecordsPanel panel;
  twinlark::Records records(panel);
  records.GetScores();
  // PutScores reads back what it wrote, so the captions are compared as they were before.
  const auto names = panel.names;
  const auto scores = panel.scores;
  records.PutScores();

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
  QDir(root).removeRecursively();
  return 0;
}
