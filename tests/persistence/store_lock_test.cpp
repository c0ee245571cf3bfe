#include "persistence/store_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace twinlark::detail {
namespace {

// The lock by the path of its file, as the store takes it in its folder.
class PathLock {
 public:
  PathLock(const QString& lockPath, int waitMs)
      : folder_(::open(QFile::encodeName(QFileInfo(lockPath).path()).constData(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        lock_(folder_.get(), QFile::encodeName(QFileInfo(lockPath).fileName()), waitMs) {}

  bool held() const { return lock_.held(); }
  bool busy() const { return lock_.busy(); }

 private:
  UniqueFd folder_;
  StoreLock lock_;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class StoreLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString lockPath() const { return dir_.filePath(QStringLiteral("Twinlark.conf.lock")); }

  QTemporaryDir dir_;
};

// One holder at a time, and the next as soon as it goes; no lock file outlives its holders.
TEST_F(StoreLockTest, KeepsASecondWriterOutUntilTheFirstGoes) {
  std::optional<PathLock> first(std::in_place, lockPath(), 0);
  ASSERT_TRUE(first->held());
  {
    const PathLock second(lockPath(), 50);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.busy()) << "a held lock is busy, to be tried again";
  }
  EXPECT_TRUE(QFile::exists(lockPath()));
  first.reset();
  EXPECT_FALSE(QFile::exists(lockPath()));
  {
    const PathLock next(lockPath(), 0);
    EXPECT_TRUE(next.held());
  }
  EXPECT_FALSE(QFile::exists(lockPath()));
}

// Writers in a crowd, each removing the lock file as it leaves while others wait on it: each
// read-and-write of a shared count happens under the lock alone, or counts get lost.
TEST_F(StoreLockTest, CrowdOfWritersNeverHoldsItTwice) {
  constexpr int kWriters = 4;
  constexpr int kRounds = 150;
  const QString count = dir_.filePath(QStringLiteral("count"));
  WriteFile(count, "0");
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      for (int round = 0; round < kRounds; ++round) {
        const PathLock lock(lockPath(), 10000);
        if (!lock.held())
          _exit(1);
        QFile file(count);
        if (!file.open(QIODevice::ReadWrite))
          _exit(2);
        const int seen = file.readAll().toInt();
        file.seek(0);
        file.write(QByteArray::number(seen + 1));
      }
      _exit(0);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  QFile file(count);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toInt(), kWriters * kRounds);
  EXPECT_FALSE(QFile::exists(lockPath()));
}

struct LeftBehind {
  friend void PrintTo(const LeftBehind& left, std::ostream* os) { *os << left.what; }

  const char* what;
  std::function<void(const QString& lockPath)> make;
};

class LeftLockTest : public StoreLockTest, public ::testing::WithParamInterface<LeftBehind> {};

// Whatever a writer that is gone left in the lock's place, the next writer takes the lock at
// its first try (a timeout of 0) and cleans it up.
TEST_P(LeftLockTest, IsTakenAtOnce) {
  GetParam().make(lockPath());
  {
    const PathLock lock(lockPath(), 0);
    EXPECT_TRUE(lock.held());
  }
  EXPECT_FALSE(QFile::exists(lockPath()));
}

const LeftBehind kLeftBehind[] = {
    {"an empty file", [](const QString& path) { WriteFile(path, {}); }},
    {"an older game's lock, naming a process that has ended",
     [](const QString& path) { WriteFile(path, "999999\ntwinlark\nhost\n"); }},
    {"the lock of a writer killed while it held it",
     [](const QString& path) {
       int ready[2];
       ASSERT_EQ(pipe(ready), 0);
       const pid_t pid = fork();
       if (pid == 0) {
         const PathLock lock(path, 0);
         const char held = lock.held() ? 'y' : 'n';
         (void)!write(ready[1], &held, 1);
         pause();
         _exit(0);
       }
       char held = 0;
       ASSERT_EQ(read(ready[0], &held, 1), 1);
       ASSERT_EQ(held, 'y');
       EXPECT_FALSE(PathLock(path, 0).held());
       kill(pid, SIGKILL);
       int status = 0;
       ASSERT_EQ(waitpid(pid, &status, 0), pid);
       close(ready[0]);
       close(ready[1]);
       ASSERT_TRUE(QFile::exists(path));
     }},
};

INSTANTIATE_TEST_SUITE_P(Left, LeftLockTest, ::testing::ValuesIn(kLeftBehind),
                         [](const auto& info) { return std::to_string(info.index); });

// Someone else's things in the lock's place are neither followed, nor waited on, nor removed.
TEST_F(StoreLockTest, TakesNothingThatIsNotAPlainFile) {
  const QString target = dir_.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QFile::link(target, lockPath()));
  {
    const PathLock link(lockPath(), 0);
    EXPECT_FALSE(link.held());
    EXPECT_FALSE(link.busy()) << "nothing to wait for";
  }
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(QFileInfo(lockPath()).isSymLink());
  ASSERT_TRUE(QFile::remove(lockPath()));

  ASSERT_EQ(mkfifo(QFile::encodeName(lockPath()).constData(), 0600), 0);
  EXPECT_FALSE(PathLock(lockPath(), 0).held());
  struct stat info {};
  ASSERT_EQ(lstat(QFile::encodeName(lockPath()).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
}  // namespace twinlark::detail
