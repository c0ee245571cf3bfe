/*
 * Checks that reads inside one StoreReadBatch follow the store file as it changes, whether another
 * writer or the game itself changes it. Each scene prepares the file, opens a batch, reads "Time",
 * makes the change and reads again in the same batch.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <functional>

#include "persistence/Registry.h"
#include "persistence/store_read_batch.h"
#include "tests/persistence/temp_store.h"

namespace twinlark::testing {
namespace {

class ReadBatchTest : public TempStoreTest {
 protected:
  QString Time() const { return GetRegString(HKEY_CURRENT_USER, kKeyPath, QStringLiteral("Time")); }
  // QSaveFile writes a temporary file and commit renames it over the store, so the path then leads
  // to a different file, unlike a rewrite in place.
  void Replace(const QByteArray& bytes) const {
    QSaveFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.commit());
  }
};

// A batch reads the file once, but never gives a value the file no longer holds: each change
// between two reads of one batch shows in the second.
TEST_F(ReadBatchTest, ChangesBetweenReadsOfABatchShow) {
  struct Case {
    const char* change;
    QByteArray before;
    // An ASSERT that fails in here leaves only the lambda; the read after the change still runs.
    std::function<void()> make;
    QString after;
  };
  const Case cases[] = {
      {"replaced by another writer", "Time=60\n", [this] { Replace("Time=120\n"); },
       QStringLiteral("120")},
      {"rewritten in place", "Time=60\n", [this] { setStoreBytes("Time=300\nCellShell=2\n"); },
       QStringLiteral("300")},
      {"removed", "Time=60\n", [this] { ASSERT_TRUE(QFile::remove(storePath())); }, QString()},
      {"created", QByteArray(), [this] { setStoreBytes("Time=240\n"); }, QStringLiteral("240")},
  };
  for (const Case& c : cases) {
    QFile::remove(storePath());
    if (!c.before.isEmpty())
      setStoreBytes(c.before);
    // Ends with the loop's body, so no case reads through the batch of the one before.
    const StoreReadBatch batch;
    EXPECT_EQ(Time(), c.before.isEmpty() ? QString() : QStringLiteral("60")) << c.change;
    EXPECT_EQ(Time(), c.before.isEmpty() ? QString() : QStringLiteral("60")) << c.change;
    c.make();
    EXPECT_EQ(Time(), c.after) << c.change;
  }
}

TEST_F(ReadBatchTest, GamesOwnWriteInsideABatchReadsBack) {
  setStoreBytes("Time=60\n");
  const StoreReadBatch batch;
  EXPECT_EQ(Time(), QStringLiteral("60"));
  PutRegString(HKEY_CURRENT_USER, kKeyPath, QStringLiteral("Time"), QStringLiteral("61"));
  EXPECT_EQ(Time(), QStringLiteral("61"));
}

}  // namespace
}  // namespace twinlark::testing
