// Two real processes of the game on one store: the player started the game twice.
#include <QProcess>
#include <QStringList>

#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

// One copy of the game in its own process, started on the store as it is now.
class Copy {
 public:
  // Returns once the child has reported that it is ready, so by the next statement its window
  // exists and further changes to the store come after its start.
  Copy() {
    process_.start(QStringLiteral(TWO_COPIES_CHILD), {});
    Expect("ready");
  }
  // Ends a child that a failed test left running, and waits for it so that the QProcess is not
  // destroyed with a live process. After Close there is nothing to do.
  ~Copy() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  // The name must be a single word: the child splits the line at spaces and ignores a "win" that
  // does not have three parts, so no "done" would come.
  void Win(const QString& name, int seconds) {
    Send(QStringLiteral("win %1 %2").arg(name).arg(seconds));
    Expect("done");
  }
  void Close() {
    // The child answers this command by exiting, with code 0; it returns 2 if its input ends
    // without one.
    Send(QStringLiteral("close"));
    ASSERT_TRUE(process_.waitForFinished(60000));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
  }

 private:
  void Send(const QString& line) {
    process_.write((line + u'\n').toUtf8());
    // No event loop runs here, so the write has to be pushed out by waiting.
    process_.waitForBytesWritten();
  }
  // A fatal assertion needs a function that returns void, which a constructor is not. It leaves
  // only this function; the test that called it carries on.
  void Expect(const char* answer) {
    // Output may arrive in pieces, so this waits until a whole line is there, up to a minute for
    // each piece.
    while (!process_.canReadLine()) {
      ASSERT_TRUE(process_.waitForReadyRead(60000))
          << "no \"" << answer << "\": " << process_.readAllStandardError().toStdString();
    }
    EXPECT_EQ(process_.readLine().trimmed(), answer);
  }

  QProcess process_;
};

using TwoProcessesTest = WindowTest;

TEST_F(TwoProcessesTest, CopyThatClosesLastKeepsTheOthersRecord) {
  // Copy b starts first and so holds a table without CopyA. Its close comes last, and writing that
  // old table back would lose the 150 that now stands ahead of 200.
  Copy b;
  Copy a;
  a.Win(QStringLiteral("CopyA"), 150);
  a.Close();
  b.Close();
  EXPECT_EQ(Stored("SName0"), "CopyA");
  EXPECT_EQ(Stored("SScore0"), "150");
  EXPECT_EQ(Stored("SScore1"), "200");
}

TEST_F(TwoProcessesTest, BothCopiesEnterAndBothRecordsAreKept) {
  Copy a;
  Copy b;
  // Both copies started from the same table. CopyA's 210 is stored first, then b enters 160
  // without having seen it, and the result must be the merged order 160, 200, 210, 215.
  a.Win(QStringLiteral("CopyA"), 210);
  b.Win(QStringLiteral("CopyB"), 160);
  b.Close();
  a.Close();
  const QStringList expected[] = {
      {"CopyB", "160"}, {"Тим Верес", "200"}, {"CopyA", "210"}, {"Тим Верес", "215"}};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(Stored(QStringLiteral("SName%1").arg(r).toUtf8().constData()), expected[r][0]) << r;
    EXPECT_EQ(Stored(QStringLiteral("SScore%1").arg(r).toUtf8().constData()), expected[r][1]) << r;
  }
  EXPECT_EQ(Stored("SScore9"), "375") << "400 and 450 dropped out, and only they";
}

}  // namespace
}  // namespace twinlark::testing
