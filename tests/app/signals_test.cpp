// The real game, ended by the signals a session's end or `kill` sends: it closes its window as
// the close box does, so the settings are stored, and it ends with success.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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

INSTANTIATE_TEST_SUITE_P(Signals, SignalsTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "TERM" : "HUP"; });

}  // namespace
