#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ctime>
#include <random>

#include "persistence/Registry.h"
#include "persistence/stored_number.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::TempStoreTest;

constexpr int kKills = 300;

QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}

pid_t StartWriter(long firstRound, bool once) {
  const std::string round = std::to_string(firstRound);
  const pid_t pid = fork();
  if (pid == 0) {
    execl(STORE_KILL_WRITER, STORE_KILL_WRITER, round.c_str(), once ? "once" : nullptr, nullptr);
    _exit(127);
  }
  return pid;
}

// The round that all twenty records values come from, or -1 when they are not all from one.
long RecordsRound() {
  std::optional<int64_t> round = ParseStoredNumber(Get("SScore0"));
  if (!round)
    return -1;
  for (int r = 0; r < 10; ++r) {
    const QString name = QStringLiteral("Игрок %1\nстрока %2 = \\").arg(*round).arg(r);
    if (Get(QStringLiteral("SName%1").arg(r)) != name)
      return -1;
    if (Get(QStringLiteral("SScore%1").arg(r)) != QString::number(*round))
      return -1;
  }
  return static_cast<long>(*round);
}

class KillTest : public TempStoreTest {};

// A writer killed at any moment leaves the old file or the new one: every line still parses,
// the lines of other programs are kept, and all ten rows come from one and the same round.
TEST_F(KillTest, WriterKilledAtRandomMomentsLeavesOldOrNewRows) {
  QByteArray foreign = "# kept by hand\n[Other]\nother=thing\n";
  // Enough foreign lines that a write takes a while and kills often land inside one.
  for (int i = 0; i < 4000; ++i)
    foreign += "; padding line " + QByteArray::number(i) + '\n';
  setStoreBytes(foreign);
  const pid_t first = StartWriter(0, true);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(RecordsRound(), 0);

  std::random_device device;
  const unsigned seed = device();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  long round = 0;
  int advanced = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const long start = (kill + 1) * 100000L;
    const pid_t pid = StartWriter(start, false);
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    const long now = RecordsRound();
    ASSERT_GE(now, 0) << "rows from different rounds after kill " << kill << ", seed " << seed;
    ASSERT_TRUE(now == round || now >= start) << "kill " << kill << ", seed " << seed;
    advanced += now != round;
    round = now;
    const std::optional<int16_t> time = ParseStoredInt16(Get("Time"));
    ASSERT_TRUE(time.has_value()) << "kill " << kill << ", seed " << seed;
    ASSERT_TRUE(storeBytes().contains(foreign)) << "kill " << kill << ", seed " << seed;
  }
  std::printf("%d kills survived, %d of them after the writer had replaced the file, seed %u\n",
              kKills, advanced, seed);

  // No lock left by a killed writer blocks the next one.
  const pid_t last = StartWriter(1, true);
  ASSERT_EQ(waitpid(last, &status, 0), last);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  QFile lock(configHome() + QStringLiteral("/Kestavon/Twinlark.conf.lock"));
  lock.open(QIODevice::ReadOnly);
  EXPECT_EQ(RecordsRound(), 1) << "lock file: " << lock.readAll().toStdString();

  // What the killed writers left bears the save's own name, and goes once it is old enough.
  const QString folder = configHome() + QStringLiteral("/Kestavon/");
  const QStringList left =
      QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : left) {
    EXPECT_TRUE(name == "Twinlark.conf" || QRegularExpression("^\\.Twinlark\\.conf\\.~twinlark-"
                                                              "[A-Za-z0-9]{6}$")
                                               .match(name)
                                               .hasMatch())
        << name.toStdString();
    const timeval old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(folder + name).constData(), old), 0);
  }
  std::printf("%lld leftovers of killed writes\n", static_cast<long long>(left.size() - 1));
  const pid_t sweeper = StartWriter(2, true);
  ASSERT_EQ(waitpid(sweeper, &status, 0), sweeper);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{"Twinlark.conf"});
}

}  // namespace
}  // namespace twinlark
