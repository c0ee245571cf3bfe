// A record entered while someone outside the game holds the store's lock: it is shown at once,
// the event loop goes on, and it is stored once the holder lets go; at the end of the process,
// by the close or by "Выход", what is still owed waits for the lock.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "child_writes.h"
#include "fake_records_panel.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "stored_rows.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using namespace std::chrono_literals;
using testing::FakeRecordsPanel;
using testing::Get;
using testing::RunScene;
using testing::SceneRun;
using testing::StoredRows;

constexpr int kHoldSeconds = 3;
// Longer than the close waits, with room for a slow machine.
constexpr int kLongHoldSeconds = 9;

class RecordsRetryTest : public testing::TempStoreTest {
 protected:
  void SetUp() override {
    TempStoreTest::SetUp();
    app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    ASSERT_TRUE(QDir().mkpath(configHome() + "/Kestavon"));
  }
  void TearDown() override {
    if (holder_.state() != QProcess::NotRunning)
      holder_.waitForFinished(30000);
    app_.reset();
    TempStoreTest::TearDown();
  }

  // Another program takes the store's lock with flock(1) and keeps it for seconds.
  void HoldTheLock(int seconds = kHoldSeconds) {
    holder_.start("flock", {storePath() + ".lock", "sh", "-c",
                            QStringLiteral("echo held; sleep %1").arg(seconds)});
    ASSERT_TRUE(holder_.waitForStarted(10000));
    ASSERT_TRUE(holder_.waitForReadyRead(30000)) << "the holder never took the lock";
  }

  QProcess holder_;

 private:
  int argc_ = 1;
  char name_[16] = "retry_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

TEST_F(RecordsRetryTest, RecordShownWhileTheLockIsHeldIsStoredAfterItsRelease) {
  FakeRecordsPanel panel;
  Records records(panel);
  records.GetScores();
  HoldTheLock();

  ASSERT_TRUE(records.WriteScore("Ада", 100));
  EXPECT_EQ(panel.names[0], "Ада") << "shown at once";
  EXPECT_EQ(panel.highlightTop, 40);
  EXPECT_EQ(StoredRows()[0].name, QStringLiteral("Тим Верес")) << "not stored yet";
  EXPECT_TRUE(records.owed());

  // The event loop is never held up by the lock: a 20 ms timer keeps ticking through the hold.
  // A loop that waited a second for each try of the lock would tick a few times at most.
  int ticksWhileHeld = 0;
  QTimer tick;
  tick.callOnTimeout([&] { ticksWhileHeld += holder_.state() != QProcess::NotRunning; });
  tick.start(20);
  QEventLoop loop;
  QTimer poll;
  poll.callOnTimeout([&] {
    if (!records.owed())
      loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(30s, &loop, &QEventLoop::quit);
  loop.exec();

  EXPECT_FALSE(records.owed());
  EXPECT_EQ(StoredRows()[0], (RecordEntry{"Ада", "100"}));
  EXPECT_EQ(panel.names[0], "Ада");
  EXPECT_GE(ticksWhileHeld, 20);
}

// The end comes before the holder lets go; the owed row waits for it, and is stored.
TEST_F(RecordsRetryTest, OwedRecordWaitsForTheLockAtTheEnd) {
  const struct {
    const char* what;
    std::function<void(std::optional<Records>&)> end;
  } ends[] = {
      {"the close's write",
       [](std::optional<Records>& r) {
         r->StoreAtShutDown(SettingsValues(180, 2), kShutDownLockWait);
       }},
      {"the window's table goes", [](std::optional<Records>& r) { r.reset(); }},
      {"\"Выход\"", [](std::optional<Records>&) { StoreOwedRecords(kShutDownLockWait); }},
  };
  for (const auto& e : ends) {
    QFile::remove(storePath());
    FakeRecordsPanel panel;
    std::optional<Records> records(std::in_place, panel);
    records->GetScores();
    HoldTheLock();
    ASSERT_TRUE(records->WriteScore("Ада", 100));
    ASSERT_EQ(StoredRows()[0].name, QStringLiteral("Тим Верес"));
    e.end(records);
    EXPECT_EQ(StoredRows()[0], (RecordEntry{"Ада", "100"})) << e.what;
    holder_.waitForFinished(30000);
  }
}

// A store held through all of the close's wait: the close waits once for the settings and the
// records together, and ends while the holder still has the store, saying in one line which
// file was not written and what it lacks; the table's end does not wait again.
TEST_F(RecordsRetryTest, TheCloseWaitsOnceAndSaysWhatWasNotStored) {
  {
    FakeRecordsPanel panel;
    Records(panel).GetScores();
  }
  const QByteArray before = storeBytes();
  HoldTheLock(kLongHoldSeconds);
  const SceneRun run = RunScene(QStringLiteral("close"), configHome());
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(holder_.state(), QProcess::Running) << "the close waited beyond its wait";
  EXPECT_EQ(storeBytes(), before);
  ASSERT_EQ(run.lines.size(), 1) << run.lines.join(u'\n').toStdString();
  const QString& line = run.lines[0];
  EXPECT_TRUE(line.contains(storePath())) << line.toStdString();
  EXPECT_TRUE(line.contains("not stored: the settings, the record entered")) << line.toStdString();
}

// The settings, written only at the close, wait for the lock too.
TEST_F(RecordsRetryTest, SettingsAtTheCloseWaitForTheLock) {
  HoldTheLock();
  WriteSettings(180, 2);
  EXPECT_EQ(Get("Time"), "180");
  EXPECT_EQ(Get("CellShell"), "2");
}

}  // namespace
}  // namespace twinlark
