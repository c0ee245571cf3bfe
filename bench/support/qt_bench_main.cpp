#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

// Google Benchmark's main inside a QApplication on the offscreen platform, with a store of its
// own so that no benchmark touches the player's settings and records.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir store;
  qputenv("XDG_CONFIG_HOME", store.path().toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
