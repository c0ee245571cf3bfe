/*
 * Checks that writes to a store that cannot be written leave the disk as it was, while reads and
 * the table in memory carry on. The tests share one pattern: lay down a small store, spoil its
 * surroundings, run the writes, then compare bytes or whole folder snapshots. Scenes that change
 * process-wide state, such as the user id, mounts or the file size limit, run in a child, whose
 * exit code tells which step failed. The message on stderr is examined in a separate writer
 * program, because a process gives it once.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include "child_writes.h"
#include "fake_records_panel.h"
#include "lock_holder.h"
#include "persistence/Registry.h"
#include "persistence/records.h"
#include "persistence/settings.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::FakeRecordsPanel;
using testing::kSkipped;
using testing::LockHolder;
using testing::RunInChild;
using testing::TempStoreTest;
using testing::WriteEverything;

// Holds only a time and one name, 19 bytes in all; FileSizeLimitActsAsAFullDisk takes that length
// as its limit.
const QByteArray kOldStore = "Time=60\nSName0=old\n";

QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}

// Every entry under a folder: the bytes of a file, the kind of anything else.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    QByteArray& entry = entries[info.filePath()];
    if (info.isDir()) {
      entry = "<dir>";
    } else if (info.isFile()) {
      QFile file(info.filePath());
      entry = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
    } else {
      // A pipe lands here unopened; opening one for reading would block until a writer came.
      entry = "<other>";
    }
  }
  return entries;
}

struct BrokenStore {
  friend void PrintTo(const BrokenStore& store, std::ostream* os) { *os << store.what; }

  const char* what;
  // Breaks the store below configHome; storePath is where the file belongs.
  std::function<void(const QString& configHome, const QString& storePath)> make;
  // What "Time" reads as afterwards.
  const char* time;
};

class UnwritableStoreTest : public TempStoreTest,
                            public ::testing::WithParamInterface<BrokenStore> {};

TEST_P(UnwritableStoreTest, WritesChangeNothingAndReadsGoOn) {
  setStoreBytes(kOldStore);
  GetParam().make(configHome(), storePath());
  // Taken after the damage, so only the writes can cause a difference, and from the top folder, so
  // leftover temporary or lock files count too.
  const QMap<QString, QByteArray> before = Snapshot(dir_.path());

  WriteEverything();

  EXPECT_EQ(Snapshot(dir_.path()), before);
  EXPECT_EQ(Get("Time"), GetParam().time);
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  FakeRecordsPanel panel;
  Records records(panel);
  records.GetScores();
  EXPECT_TRUE(records.WriteScore("winner", 100)) << "the game goes on with the table in memory";
  EXPECT_EQ(panel.names[0], "winner");
}

void Replace(const QString& path, bool directory) {
  ASSERT_TRUE(QFile::remove(path));
  if (directory) {
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
  } else {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a file of someone else\n");
  }
}

// Time still reads 60 where only the lock's place is taken, since the old file stays readable; the
// other cases leave no store that can be used and expect an empty text.
const BrokenStore kBrokenStores[] = {
    {"directory where the file belongs",
     [](const QString&, const QString& store) { Replace(store, true); }, ""},
    {"directory where the lock file belongs",
     [](const QString&, const QString& store) { ASSERT_TRUE(QDir().mkpath(store + ".lock")); },
     "60"},
    {"config home is a regular file",
     [](const QString& home, const QString&) {
       ASSERT_TRUE(QDir(home).removeRecursively());
       QFile file(home);
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       // Were this file taken for the store, Time would read 1 rather than empty.
       file.write("Time=1\n");
     },
     ""},
    {"the key folder is a regular file",
     [](const QString& home, const QString&) {
       ASSERT_TRUE(QDir(home + "/Kestavon").removeRecursively());
       QFile file(home + "/Kestavon");
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
     },
     ""},
    {"a pipe where the file belongs",
     [](const QString&, const QString& store) {
       ASSERT_TRUE(QFile::remove(store));
       // Opening a pipe that has no peer can block, so store code that simply opened it would hang
       // this case.
       ASSERT_EQ(mkfifo(QFile::encodeName(store).constData(), 0644), 0);
     },
     ""},
    {"file too large to be ours",
     [](const QString&, const QString& store) {
       // Append keeps the 19 old bytes at the start, so a reader that ignored the size of 17 MiB
       // would still find Time=60.
       QFile file(store);
       ASSERT_TRUE(file.open(QIODevice::Append));
       ASSERT_TRUE(file.resize(17 * 1024 * 1024));
     },
     ""},
};

// Cases are named by index because the labels hold spaces, which GoogleTest does not accept in
// test names.
INSTANTIATE_TEST_SUITE_P(Stores, UnwritableStoreTest, ::testing::ValuesIn(kBrokenStores),
                         [](const auto& info) { return std::to_string(info.index); });

class StoreWriteFailureTest : public TempStoreTest {};

// A second copy of the game in the middle of a write keeps its lock; ours is skipped, not
// forced and not waited for without end.
TEST_F(StoreWriteFailureTest, LockHeldByALiveWriterIsNeverBroken) {
  setStoreBytes(kOldStore);
  LockHolder other(storePath() + ".lock");
  ASSERT_TRUE(other.TryLock());
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "Time", "180");
  EXPECT_EQ(storeBytes(), kOldStore);
  EXPECT_TRUE(QFile::exists(storePath() + ".lock")) << "the holder's file is left in place";
  EXPECT_FALSE(LockHolder(storePath() + ".lock").TryLock()) << "and its lock held";
  other.Release();
  // The same call now succeeds, which ties the earlier skip to the lock and not to the store or
  // the value.
  PutRegString(HKEY_CURRENT_USER, kKeyPath, "Time", "180");
  EXPECT_EQ(Get("Time"), "180");
}

// One line on stderr for the first failed write of a run, naming the file and why; nothing for
// the writes that fail after it.
TEST_F(StoreWriteFailureTest, FailedWriteSaysSoOnceNamingTheFileAndWhy) {
  const struct {
    const char* what;
    bool needsRoot;
    std::function<void(const QString& home)> make;
    QString reason;
  } cases[] = {
      {"the key folder is a regular file", false,
       [](const QString& home) {
         ASSERT_TRUE(QDir().mkpath(home));
         QFile file(home + "/Kestavon");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       QString::fromLocal8Bit(std::strerror(ENOTDIR))},
      {"a store of another user", true,
       [](const QString& home) {
         ASSERT_TRUE(QDir().mkpath(home + "/Kestavon"));
         QFile file(home + "/Kestavon/Twinlark.conf");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // Giving a file to another user id takes root, hence needsRoot on this case.
         ASSERT_EQ(fchown(file.handle(), 65534, 65534), 0);
       },
       "belongs to another user"},
      {"a store above 1 MB", false,
       [](const QString& home) {
         ASSERT_TRUE(QDir().mkpath(home + "/Kestavon"));
         QFile file(home + "/Kestavon/Twinlark.conf");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(2 * 1024 * 1024));
       },
       "larger than 1 MB"},
  };
  int index = 0;
  for (const auto& c : cases) {
    if (c.needsRoot && geteuid() != 0)
      continue;
    const QString home = dir_.filePath(QStringLiteral("home %1").arg(index++));
    c.make(home);
    // A run of its own: the writer makes the records' write and the settings' write.
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home);
    writer.setProcessEnvironment(env);
    writer.start(QStringLiteral(STORE_KILL_WRITER), {"1", "once"});
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0);
    const QStringList lines =
        QString::fromLocal8Bit(writer.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Fatal, because lines[0] is read below; a second line would mean that a later failure spoke
    // as well.
    ASSERT_EQ(lines.size(), 1) << c.what;
    EXPECT_TRUE(lines[0].contains(home + "/Kestavon/Twinlark.conf")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(c.reason)) << lines[0].toStdString();
  }
}

// Root ignores permission bits, so a child gives up root for nobody's user id.
TEST_F(StoreWriteFailureTest, UnprivilegedUserCanReadButNotWrite) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root to become another user";
  setStoreBytes(kOldStore);
  const QByteArray folder = QFile::encodeName(dir_.path());
  // QTemporaryDir makes its folder for the owner alone; others need the search bit to reach the
  // store inside.
  ASSERT_EQ(chmod(folder.constData(), 0755), 0);
  const int result = RunInChild([&folder] {
    // The group goes first, since a process that has given up root may no longer change it. Root
    // cannot be regained afterwards, so this happens in the child and the test keeps its rights.
    if (setgid(65534) != 0 || setuid(65534) != 0)
      return 2;
    // A build whose temporary folder lies in a folder closed to others has no scene to play.
    if (access(folder.constData(), X_OK) != 0)
      return kSkipped;
    WriteEverything();
    if (Get("Time") != "60" || Get("SName0") != "old")
      return 3;
    return 0;
  });
  if (result == kSkipped)
    GTEST_SKIP() << "the temporary folder is closed to other users";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(storeBytes(), kOldStore);

  // With mode 0600 the other user can no longer read the file either, so Time comes back empty in
  // the child.
  ASSERT_EQ(chmod(QFile::encodeName(storePath()).constData(), 0600), 0);
  EXPECT_EQ(RunInChild([] {
              if (setgid(65534) != 0 || setuid(65534) != 0)
                return 2;
              WriteEverything();
              return Get("Time").isEmpty() ? 0 : 3;
            }),
            0);
  EXPECT_EQ(storeBytes(), kOldStore);
}

// A write that runs out of room leaves the old file whole and no half-written copy.
void ExpectFullDiskChangesNothing(const std::function<bool(const QString& folder)>& fill) {
  const QByteArray& store = kOldStore;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString home = dir.filePath("config");
  ASSERT_TRUE(QDir().mkpath(home));
  // The mount, the size limit and the environment set inside last only as long as the child.
  const int result = RunInChild([&] {
    // Runs before the store is written, because a file system mounted on home would hide files put
    // there earlier.
    if (!fill(home))
      return kSkipped;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    if (!QDir().mkpath(home + "/Kestavon"))
      return 4;
    QFile file(home + "/Kestavon/Twinlark.conf");
    if (!file.open(QIODevice::WriteOnly) || file.write(store) != store.size())
      return 5;
    file.close();
    // Fill the rest of the room.
    QFile filler(home + "/filler");
    if (!filler.open(QIODevice::WriteOnly))
      return 6;
    const QByteArray block(1024, 'x');
    // The flush matters: QFile buffers, so write alone can report success with no room left.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // Taken in the child, where a file system mounted by fill is visible, and after the filler,
    // which counts as part of the old state.
    const QMap<QString, QByteArray> before = Snapshot(home);
    WriteEverything();
    if (Snapshot(home) != before)
      return 7;
    if (Get("Time") != "60")
      return 8;
    return 0;
  });
  if (result == kSkipped)
    GTEST_SKIP() << "a tiny file system cannot be made here";
  EXPECT_EQ(result, 0);
}

TEST_F(StoreWriteFailureTest, FullDiskOnATinyFileSystem) {
  ExpectFullDiskChangesNothing([](const QString& folder) {
    // A mount namespace of its own keeps the mount from other processes; without the right to make
    // one, the test is skipped.
    if (unshare(CLONE_NEWNS) != 0)
      return false;
    // Marks the inherited mounts private, or the tmpfs could propagate back to the parent's
    // namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return false;
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
  });
}

TEST_F(StoreWriteFailureTest, FileSizeLimitActsAsAFullDisk) {
  ExpectFullDiskChangesNothing([](const QString&) {
    // By default SIGXFSZ ends the process; with it ignored, a write past the limit fails with
    // EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit of 19 bytes lets the old store be written whole, while the filler's first
    // 1024-byte block already goes past it.
    const auto size = static_cast<rlim_t>(kOldStore.size());
    const rlimit limit{size, size};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
}

}  // namespace
}  // namespace twinlark
