// Where the store file is found, and what the game clears from beside it.

#include <fcntl.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "child_writes.h"
#include "persistence/Registry.h"
#include "persistence/store_place.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::TempStoreTest;

QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}
void Put(const QString& name, const QString& data) {
  PutRegString(HKEY_CURRENT_USER, kKeyPath, name, data);
}

bool ExistsAsBytes(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Qt cannot name what lies below a folder that is not UTF-8, so the test removes it by its bytes.
void RemoveTree(const QByteArray& path) {
  ::nftw(
      path.constData(),
      [](const char* entry, const struct stat*, int, FTW*) { return ::remove(entry); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

class StoreFolderTest : public TempStoreTest {
 protected:
  void SetUp() override {
    TempStoreTest::SetUp();
    savedHome_ = qgetenv("HOME");
  }
  void TearDown() override {
    qputenv("HOME", savedHome_);
    TempStoreTest::TearDown();
  }

 private:
  QByteArray savedHome_;
};

// A byte that is not UTF-8 in the folder's name: the game reads and writes that very folder,
// not one named with U+FFFD in its place.
TEST_F(StoreFolderTest, FolderWhoseNameIsNotUtf8IsFound) {
  const QByteArray root = QFile::encodeName(dir_.path());
  const struct {
    const char* what;
    QByteArray xdg;
    QByteArray home;
    QByteArray file;
  } cases[] = {
      {"config home", root + "/conf\xFF", "", root + "/conf\xFF/Kestavon/Twinlark.conf"},
      {"home", "", root + "/h\xE9", root + "/h\xE9/.config/Kestavon/Twinlark.conf"},
      {"inside a folder that exists", root + "/exists\xC0/deeper", "",
       root + "/exists\xC0/deeper/Kestavon/Twinlark.conf"},
  };
  ASSERT_EQ(::mkdir((root + "/exists\xC0").constData(), 0755), 0);
  ASSERT_EQ(::mkdir((root + "/h\xE9").constData(), 0755), 0) << "a home is there before the game";
  for (const auto& c : cases) {
    qputenv("XDG_CONFIG_HOME", c.xdg);
    qputenv("HOME", c.home);
    EXPECT_EQ(Get("Time"), QString()) << c.what;
    Put("Time", "60");
    Put("SName0", QStringLiteral("Пётр"));
    EXPECT_TRUE(ExistsAsBytes(c.file)) << c.what;
    EXPECT_EQ(Get("Time"), "60") << c.what;
    EXPECT_EQ(Get("SName0"), QStringLiteral("Пётр")) << c.what;
  }
  for (const QString& entry : QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    EXPECT_FALSE(entry.contains(QChar(0xFFFD))) << entry.toStdString();
  for (const QByteArray& made : {root + "/conf\xFF", root + "/h\xE9", root + "/exists\xC0"})
    RemoveTree(made);
}

// Without a usable HOME the store goes where the user's home is, never to /.config.
TEST_F(StoreFolderTest, HomeUnsetOrRelativeIsTheHomeOfThePasswordDatabase) {
  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_NE(user, nullptr);
  ASSERT_EQ(user->pw_dir[0], '/');
  qunsetenv("XDG_CONFIG_HOME");
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    if (home == nullptr)
      qunsetenv("HOME");
    else
      qputenv("HOME", home);
    EXPECT_EQ(detail::UserFolderPath(detail::UserFolder::config),
              QByteArray(user->pw_dir) + "/.config")
        << (home ? home : "HOME unset");
  }
}

// The home is the user's and is never made, and no folder is made in the root folder, whatever
// the variables say: as root, HOME=/nonexistent made /nonexistent, XDG_CONFIG_HOME=/ made
// /Kestavon. The root folder is a folder of the test's own, where root is shut in.
TEST_F(StoreFolderTest, NeitherAMissingHomeNorTheRootFolderIsMade) {
  const QByteArray missing = QFile::encodeName(dir_.filePath(QStringLiteral("nonexistent")));
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", missing);
  Put("Time", "60");
  EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(missing)));
  EXPECT_EQ(Get("Time"), QString());
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs root to shut itself in a folder of its own";
  const struct {
    const char* xdg;
    const char* home;
  } cases[] = {
      {"/", "/home"}, {"//.", "/home"}, {"/home/..", "/home"}, {nullptr, "/"}, {nullptr, nullptr}};
  for (const auto& c : cases) {
    const QString jail = dir_.filePath(QStringLiteral("jail"));
    ASSERT_TRUE(QDir().mkpath(jail + "/home"));
    const int result = testing::RunInChild([&] {
      if (::chroot(QFile::encodeName(jail).constData()) != 0 || ::chdir("/") != 0)
        return 2;
      c.xdg ? qputenv("XDG_CONFIG_HOME", c.xdg) : qunsetenv("XDG_CONFIG_HOME");
      c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
      Put("Time", "60");
      return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(QDir(jail).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"home"})
        << (c.xdg ? c.xdg : "XDG_CONFIG_HOME unset") << ", HOME " << (c.home ? c.home : "unset");
    EXPECT_TRUE(QDir(jail + "/home").isEmpty());
    ASSERT_TRUE(QDir(jail).removeRecursively());
  }
}

class LeftoversTest : public TempStoreTest {
 protected:
  QString folder() const { return configHome() + QStringLiteral("/Kestavon/"); }
  void Make(const QString& name, int ageSeconds) const {
    QFile file(folder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Time=1\n");
    file.close();
    Age(name, ageSeconds);
  }
  void Age(const QString& name, int ageSeconds) const {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    now.tv_sec -= ageSeconds;
    const timeval times[2] = {now, now};
    ASSERT_EQ(::utimes(QFile::encodeName(folder() + name).constData(), times), 0);
  }
  QStringList Files() const {
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
};

// The save's own temporary name, whatever the case of its random letters, goes once it is a
// minute old; every name a user or another program may give a file stays, and so does a link
// or a folder under the save's name.
TEST_F(LeftoversTest, NextWriteRemovesOnlyTheGamesOwnStaleLeftovers) {
  setStoreBytes("Time=60\n");
  const QStringList gone = {".Twinlark.conf.~twinlark-ctzlwp", ".Twinlark.conf.~twinlark-QWERTY",
                            ".Twinlark.conf.~twinlark-a1B2c3"};
  const QStringList kept = {
      ".Twinlark.conf.~twinlark-Young1",  // perhaps another copy's save right now
      ".Twinlark.conf.~twinlark-abcdefg",
      "Other.conf.~twinlark-abcdef",
      "Twinlark.conf.AbCdEf",
      "Twinlark.conf.Backup",
      "Twinlark.conf.MyCopy",
      "Twinlark.conf.OldOne",
      "Twinlark.conf.ctzlwp",
      "Twinlark.conf.lock.rmlock",
      "notes.txt"};
  for (const QString& name : gone + kept)
    Make(name, name.endsWith("Young1") ? 10 : 120);
  ASSERT_TRUE(QFile::link(folder() + "notes.txt", folder() + ".Twinlark.conf.~twinlark-linked"));
  ASSERT_TRUE(QDir().mkpath(folder() + ".Twinlark.conf.~twinlark-folder"));

  Put("Time", "90");

  QStringList expected = kept + QStringList{"Twinlark.conf", ".Twinlark.conf.~twinlark-linked"};
  expected.sort();
  EXPECT_EQ(Files(), expected);
  EXPECT_TRUE(QFileInfo(folder() + ".Twinlark.conf.~twinlark-folder").isDir());
  EXPECT_EQ(Get("Time"), "90");
}

TEST_F(LeftoversTest, ReadsRemoveNothing) {
  setStoreBytes("Time=60\n");
  Make(".Twinlark.conf.~twinlark-AbCdEf", 120);
  EXPECT_EQ(Get("Time"), "60");
  EXPECT_TRUE(Files().contains(".Twinlark.conf.~twinlark-AbCdEf"));
}

}  // namespace
}  // namespace twinlark
