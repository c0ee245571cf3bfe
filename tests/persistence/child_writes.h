#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "tests/support/child_process.h"

namespace twinlark::testing {

// Every write the game makes: the settings at shut-down, the records table, one value.
inline void WriteEverything() {
  WriteSettings(180, 2);
  FakeRecordsPanel panel;
  Records records(panel);
  records.PutScores();
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "SName0", QString(200, u'n'));
}

// What a scene of tests/persistence/store_scene.cpp, played in a process of its own with the
// store in configHome, said on stderr, line by line, and its exit code (-1 when it did not
// exit): for the failure note, which a process says only once.
struct SceneRun {
  int code;
  QStringList lines;
};

inline SceneRun RunScene(const QString& scene, const QString& configHome) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(STORE_SCENE), {scene});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
    return {-1, {}};
  return {process.exitCode(),
          QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
}

}  // namespace twinlark::testing
