// The real game, ended by the signals a session's end or `kill` sends: it closes its window as
// the close box does, so the settings are stored, and it ends with success; under a held store
// it waits for it once.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace {

class SignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalsTest, CloseTheWindowAsItsCloseBoxDoes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString store = dir.filePath("config/Kestavon/Twinlark.conf");
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  game.setProcessEnvironment(env);
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  game.start(QStringLiteral(TWINLARK_GAME), {});
  ASSERT_TRUE(game.waitForStarted(60000));

  // A first start stores the default records after its first frame: the event loop runs.
  const QDeadlineTimer deadline(120000);
  auto stored = [&] {
    QFile file(store);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  while (!stored().contains("SName0=") && !deadline.hasExpired() &&
         game.state() == QProcess::Running) {
    QThread::msleep(20);
  }
  ASSERT_TRUE(stored().contains("SName0=")) << "the game never drew its first frame";
  ASSERT_FALSE(stored().contains("Time=")) << "the settings come only with the close";

  ASSERT_EQ(::kill(pid_t(game.processId()), GetParam()), 0);
  ASSERT_TRUE(game.waitForFinished(60000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "killed by the signal";
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_TRUE(stored().contains("\nTime=0\nCellShell=0\n")) << stored().constData();
}

// Another program holds the store through all of the close's wait: the game waits once, for the
// settings and the records together, and ends while the store is still held, saying in one line
// which file was not written and what it lacks. It froze for two waits in a row, and said nothing.
TEST(CloseTest, UnderAHeldStoreWaitsOnceAndSaysWhatWasNotStored) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString store = dir.filePath("config/Kestavon/Twinlark.conf");
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(TWINLARK_GAME), {});
  ASSERT_TRUE(game.waitForStarted(60000));
  const QDeadlineTimer deadline(120000);
  auto seeded = [&] {
    QFile file(store);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("SName0=");
  };
  while (!seeded() && !deadline.hasExpired() && game.state() == QProcess::Running)
    QThread::msleep(20);
  ASSERT_TRUE(seeded()) << "the game never drew its first frame";

  // Longer than the close waits, shorter than two waits in a row.
  QProcess holder;
  holder.start("flock", {store + ".lock", "sh", "-c", "echo held; sleep 9"});
  ASSERT_TRUE(holder.waitForStarted(10000));
  ASSERT_TRUE(holder.waitForReadyRead(30000)) << "the holder never took the lock";
  ASSERT_EQ(::kill(pid_t(game.processId()), SIGTERM), 0);
  ASSERT_TRUE(game.waitForFinished(60000));
  EXPECT_EQ(holder.state(), QProcess::Running) << "the close waited beyond its wait";
  EXPECT_EQ(game.exitCode(), 0);
  // The game's own lines, not Qt's about the test's environment.
  const QStringList lines = QString::fromLocal8Bit(game.readAllStandardError())
                                .split(u'\n', Qt::SkipEmptyParts)
                                .filter(QRegularExpression(QStringLiteral("^twinlark: ")));
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].contains(store)) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains("not stored: the settings")) << lines[0].toStdString();
  holder.waitForFinished(30000);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalsTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "TERM" : "HUP"; });

}  // namespace
