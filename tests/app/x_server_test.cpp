// The real game on an X server that goes away: Qt ends the process, and the settings are
// stored first, as the close box would have stored them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// An Xvfb on a free display, whose number it writes to a pipe; empty when there is none.
class Xvfb {
 public:
  Xvfb() {
    const QString program = QStandardPaths::findExecutable("Xvfb");
    int ends[2];
    if (program.isEmpty() || ::pipe(ends) != 0)
      return;
    const QByteArray path = QFile::encodeName(program);
    const QByteArray fd = QByteArray::number(ends[1]);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      ::execl(path.constData(), "Xvfb", "-displayfd", fd.constData(), "-nolisten", "tcp", nullptr);
      ::_exit(127);
    }
    ::close(ends[1]);
    // Xvfb writes the number and its line end apart, and ends if the pipe is closed between.
    QByteArray number;
    char c = 0;
    while (pid_ > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n')
      number += c;
    ::close(ends[0]);
    if (c == '\n' && !number.isEmpty())
      display_ = ':' + number;
  }
  ~Xvfb() { Stop(); }

  const QByteArray& display() const { return display_; }
  void Stop() {
    if (pid_ <= 0)
      return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  QByteArray display_;
};

TEST(XServerTest, ServerThatGoesAwayStoresTheSettingsFirst) {
  Xvfb server;
  if (server.display().isEmpty())
    GTEST_SKIP() << "no Xvfb here";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString store = dir.filePath("config/Kestavon/Twinlark.conf");
  auto stored = [&] {
    QFile file(store);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", QString::fromLatin1(server.display()));
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(TWINLARK_GAME), {});
  ASSERT_TRUE(game.waitForStarted(60000));

  // A first start stores the default records after its first frame.
  const QDeadlineTimer deadline(120000);
  while (!stored().contains("SName0=") && !deadline.hasExpired() &&
         game.state() == QProcess::Running) {
    QThread::msleep(20);
  }
  ASSERT_TRUE(stored().contains("SName0=")) << "the game never drew its first frame";
  ASSERT_FALSE(stored().contains("Time="));

  server.Stop();
  ASSERT_TRUE(game.waitForFinished(60000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_TRUE(game.readAllStandardError().contains("X11 connection broke"));
  EXPECT_TRUE(stored().contains("\nTime=0\nCellShell=0\n")) << stored().constData();
}

}  // namespace
