// The pictures' cache under the store's rules: where it is, what it follows and makes, what it
// reads and what its sweep takes.

#include "assets/picture_disk_cache.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "assets/drawing.h"
#include "assets/pictures.h"
#include "game_cache.h"
#include "tests/support/child_process.h"
#include "tests/support/foreign_scene.h"

namespace twinlark::artwork {
namespace {

using testing::GameCache;
using testing::kSkipped;
using testing::RunInChild;

constexpr qreal kRatio = 1.25;
// A child that waits this long for a read hangs.
constexpr unsigned kHangSeconds = 60;

const Picture& Background() {
  return *FindPicture(QStringLiteral("background"));
}

QImage Drawn() {
  return RenderPicture(Background(), kRatio);
}

// The cache's round of a start: the copy read, else the picture drawn kept; then the sweep.
// A child of the test is handed the picture, as drawing after a fork may wait for ever on the
// parent's drawing threads.
void PlayARound(const QImage& drawn) {
  if (ReadCachedCopy(Background(), kRatio).isNull())
    KeepCachedCopies({{&Background(), kRatio, drawn}});
  SweepCachedCopies();
}

bool IsPlainFileOf(const QString& path, uid_t owner, mode_t mode) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_uid == owner && (info.st_mode & 07777) == mode;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Age(const QString& path, long seconds) {
  timeval then{};
  ::gettimeofday(&then, nullptr);
  then.tv_sec -= seconds;
  const timeval times[2] = {then, then};
  ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

// Whatever lies in a copy's place that is not a plain copy is passed over without a wait and
// without reading it through, the picture is drawn, and a copy of the user's own takes the place:
// a pipe hung the start, a link to /dev/zero or a huge sparse file ran it out of memory.
TEST(PictureDiskCache, WhatIsNotAPlainCopyIsPassedOverAndReplaced) {
  const GameCache cache;
  const QString copy = cache.CopyPath(QStringLiteral("background"));
  const QString elsewhere = cache.path() + QStringLiteral("/good.pixels");
  const QImage drawn = Drawn();
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0); }},
      {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", copy)); }},
      {"a sparse file of 20 GB",
       [&] {
         QFile file(copy);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(20LL << 30));
       }},
      {"a link of the user's own to a good copy",
       [&] {
         QFile file(elsewhere);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(CachedCopyBytes(Drawn()));
         file.close();
         ASSERT_TRUE(QFile::link(elsewhere, copy));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir().mkpath(cache.versionFolder()));
    c.make();
    const int result = RunInChild([&] {
      ::alarm(kHangSeconds);
      if (!ReadCachedCopy(Background(), kRatio).isNull())
        return 2;
      KeepCachedCopies({{&Background(), kRatio, drawn}});
      return 0;
    });
    EXPECT_EQ(result, 0) << "-1: hung or ran out of memory, 2: read as a copy";
    if (IsPlainFileOf(copy, ::geteuid(), 0600)) {
      EXPECT_EQ(ReadCachedCopy(Background(), kRatio), drawn);
    } else {
      ADD_FAILURE() << "not replaced by a copy of the user's own";
    }
    ASSERT_TRUE(QDir(cache.cacheHome()).removeRecursively());
  }
  EXPECT_EQ(Read(elsewhere), CachedCopyBytes(Drawn())) << "the link's end is left alone";
}

// The variables as a user or a session may leave them: only an absolute XDG_CACHE_HOME and an
// absolute HOME count, the home is never made, and nothing is made in the root folder. The
// root folder is one of the test's own, where root is shut in.
TEST(PictureDiskCache, FollowsTheStoresRulesForHomeAndXdg) {
  const GameCache cache;
  const QString current = cache.path() + QStringLiteral("/current");
  const QImage drawn = Drawn();
  ASSERT_TRUE(QDir().mkpath(current));
  const struct {
    const char* what;
    const char* xdg;      // nullptr: unset
    const char* home;     // nullptr: the test's home; below the current folder when relative
    bool shutIn;          // root shut in the current folder, which is then the root folder
    const char* written;  // where the copy goes, below the current folder; nothing for ""
  } cases[] = {
      {"a relative XDG_CACHE_HOME", "relcache", nullptr, false, ""},
      {"an empty XDG_CACHE_HOME", "", nullptr, false, ""},
      {"a home that does not exist", nullptr, "/nonexistent", true, ""},
      {"HOME unset", nullptr, "", true, ""},
      {"a relative HOME", nullptr, "relhome", true, ""},
      {"HOME the root folder", nullptr, "/", true, ""},
      {"XDG_CACHE_HOME the root folder, as good as unset", "/", "/home", true,
       "home/.cache/Kestavon/Twinlark/pictures-9.8.7/background@1.25x.pixels"},
      {"XDG_CACHE_HOME above the home", "/home/..", "/home", true, ""},
      {"XDG_CACHE_HOME a folder of the user's", "/home/cache", "/home", true,
       "home/cache/Kestavon/Twinlark/pictures-9.8.7/background@1.25x.pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.shutIn && ::geteuid() != 0)
      continue;
    ASSERT_TRUE(QDir(current).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(current + QStringLiteral("/home")));
    ASSERT_TRUE(QDir().mkpath(cache.home()));
    const int result = RunInChild([&] {
      if (c.shutIn && ::chroot(QFile::encodeName(current).constData()) != 0)
        return 2;
      if (::chdir(c.shutIn ? "/" : QFile::encodeName(current).constData()) != 0)
        return 3;
      c.xdg ? qputenv("XDG_CACHE_HOME", c.xdg) : qunsetenv("XDG_CACHE_HOME");
      if (c.home != nullptr)
        *c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
      PlayARound(drawn);
      return 0;
    });
    EXPECT_EQ(result, 0);
    QStringList made;
    for (const QByteArray& path : testing::Snapshot(QFile::encodeName(current)).keys()) {
      const QString below = QFile::decodeName(path).mid(current.size() + 1);
      if (!below.isEmpty() && below != u"home" && !QString::fromLatin1(c.written).startsWith(below))
        made.append(below);
    }
    EXPECT_TRUE(made.isEmpty()) << "made outside the user's own cache: "
                                << made.join(QStringLiteral(", ")).toStdString();
    if (*c.written) {
      EXPECT_TRUE(IsPlainFileOf(current + '/' + c.written, ::geteuid(), 0600));
    } else if (!c.shutIn) {
      EXPECT_TRUE(IsPlainFileOf(
          cache.home() + "/.cache/Kestavon/Twinlark/pictures-9.8.7/background@1.25x.pixels",
          ::geteuid(), 0600))
          << "in the home's .cache instead";
    }
    ASSERT_TRUE(QDir(cache.home()).removeRecursively());
  }
}

// A scene of a game run by one user over another user's cache: nothing is written, followed or
// made there, and a link of the user's own is followed to folders of the user's own.
struct Scene {
  friend void PrintTo(const Scene& s, std::ostream* os) { *os << s.what; }

  const char* what;
  bool foreign;  // needs files of another user, so root to make them
  // Builds it below base; the cache folder is base/cache, the home base/home.
  std::function<void(const testing::Scene&)> make;
  bool byHome;  // XDG_CACHE_HOME unset, the cache found by HOME
  // What the round may make below base, the copy last; nothing for none.
  QStringList made;
};

const char kVersion[] = "cache/Kestavon/Twinlark/pictures-9.8.7";
const char kCopy[] = "cache/Kestavon/Twinlark/pictures-9.8.7/background@1.25x.pixels";

void OthersCacheFolders(const testing::Scene& s, mode_t mode) {
  s.Dir("cache", s.other(), mode);
  s.Dir("cache/Kestavon", s.other(), mode);
  s.Dir("cache/Kestavon/Twinlark", s.other(), mode);
  s.Dir(kVersion, s.other(), mode);
}

const Scene kScenes[] = {
    {"another user's cache, its copy a link to my private file",
     true,
     [](const testing::Scene& s) {
       s.Dir("mine", s.me(), 0700);
       s.File("mine/file", "26 bytes of someone's text", s.me(), 0600);
       OthersCacheFolders(s, 0777);
       s.Link("mine/file", kCopy, s.other());
     },
     false,
     {}},
    {"another user's cache folder open to all, nothing in it yet",
     true,
     [](const testing::Scene& s) { s.Dir("cache", s.other(), 0777); },
     false,
     {}},
    {"another user's link from their cache into my private folder",
     true,
     [](const testing::Scene& s) {
       s.Dir("mine", s.me(), 0700);
       s.Dir("cache", s.other());
       s.Link("mine", "cache/Kestavon", s.other());
     },
     false,
     {}},
    {"another user's home, no cache in it yet",
     true,
     [](const testing::Scene& s) { s.Dir("home", s.other(), 0777); },
     true,
     {}},
    {"my cache holds a version's folder another user's run left",
     true,
     [](const testing::Scene& s) {
       s.Dir("cache", s.me());
       s.Dir("cache/Kestavon", s.me());
       s.Dir("cache/Kestavon/Twinlark", s.me());
       s.Dir(kVersion, s.other(), 0777);
     },
     false,
     {}},
    {"my cache's game folder links into my scratch folder",
     false,
     [](const testing::Scene& s) {
       s.Dir("scratch", s.me());
       s.Dir("cache", s.me());
       s.Link("scratch", "cache/Kestavon", s.me());
     },
     false,
     {"scratch/Twinlark", "scratch/Twinlark/pictures-9.8.7",
      "scratch/Twinlark/pictures-9.8.7/background@1.25x.pixels"}},
};

class ForeignCacheTest : public ::testing::TestWithParam<std::tuple<Scene, bool>> {};

TEST_P(ForeignCacheTest, WritesFollowsAndMakesOnlyTheRunningUsersOwn) {
  const Scene& c = std::get<0>(GetParam());
  const bool asRoot = std::get<1>(GetParam());
  const bool root = ::geteuid() == 0;
  if (!root && (c.foreign || !asRoot))
    GTEST_SKIP() << "needs root to make another user's files";
  const testing::Users users = !root    ? testing::Users{::geteuid(), ::geteuid()}
                               : asRoot ? testing::Users{0, testing::kNobody}
                                        : testing::Users{testing::kNobody, testing::kSomeoneElse};
  const GameCache cache;
  // A folder whose name has a blank, readable by every user.
  const QByteArray base = QFile::encodeName(cache.path()) + "/with blank";
  ASSERT_EQ(::mkdir(base.constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(cache.path()).constData(), 0755), 0);
  c.make(testing::Scene(base, users));
  const QImage drawn = Drawn();
  const QMap<QByteArray, QByteArray> before = testing::Snapshot(base);

  const int result = RunInChild([&] {
    if (users.me != ::geteuid() && (::setgid(users.me) != 0 || ::setuid(users.me) != 0))
      return 2;
    if (::access(base.constData(), X_OK) != 0)
      return kSkipped;
    if (c.byHome) {
      qunsetenv("XDG_CACHE_HOME");
      qputenv("HOME", base + "/home");
    } else {
      qputenv("XDG_CACHE_HOME", base + "/cache");
    }
    // Where my private file is, another link to it under the name an earlier version gave its
    // copy while writing it: the copy's name and the writer's process number.
    const QByteArray old = base + '/' + kCopy + '.' + QByteArray::number(::getpid());
    const QByteArray victim = base + "/mine/file";
    if (::access(victim.constData(), F_OK) == 0 &&
        ::symlink(victim.constData(), old.constData()) == 0)
      ::lchown(old.constData(), users.other, users.other);
    PlayARound(drawn);
    return 0;
  });
  if (result == kSkipped)
    GTEST_SKIP() << "the temporary folder is closed to other users";
  EXPECT_EQ(result, 0);

  QMap<QByteArray, QByteArray> after = testing::Snapshot(base);
  for (const QString& made : c.made) {
    const QByteArray entry = after.take(base + '/' + QFile::encodeName(made));
    EXPECT_EQ(entry.split(' ').value(1), QByteArray::number(users.me)) << made.toStdString();
    if (made == c.made.back()) {
      EXPECT_TRUE(entry.startsWith("100600 ")) << "the copy, the user's alone";
    }
  }
  // The link planted under the old name, if the child could plant it, is the scene's.
  for (auto it = after.begin(); it != after.end();) {
    it = it.key().startsWith(base + '/' + kCopy + '.') && !before.contains(it.key())
             ? after.erase(it)
             : std::next(it);
  }
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ForeignCacheTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::Bool()),
                         [](const auto& info) {
                           return std::to_string(info.index / 2) +
                                  (std::get<1>(info.param) ? "_asRoot" : "_asUser");
                         });

// What killed writes left and what no start has used for a month goes at the sweep, by the
// cache's own names alone; everything else stays, and so do young leftovers, links and another
// user's files. A copy that a start reads counts as used.
TEST(PictureDiskCache, SweepTakesLeftoversAndWhatIsUnusedForAMonth) {
  const GameCache cache;
  const QString version = cache.versionFolder();
  const QString other = cache.gameFolder() + QStringLiteral("/pictures-1.0.0");
  const QString older = cache.gameFolder() + QStringLiteral("/pictures-0.9");
  for (const QString& folder : {version, other, older})
    ASSERT_TRUE(QDir().mkpath(folder));
  constexpr long kDay = 24 * 3600;
  const struct {
    QString path;
    long age;
    bool gone;
  } files[] = {
      {version + "/.background@1.25x.pixels.~twinlark-AbC123", 120, true},
      {version + "/background@1.5x.pixels.4242", 120, true},
      {version + "/.background@1.25x.pixels.~twinlark-Young1", 10, false},
      {version + "/cover0_normal@1.5x.pixels", 40 * kDay, true},
      {version + "/cover1_normal@1.5x.pixels", 5 * kDay, false},
      {version + "/notes.txt", 400 * kDay, false},
      {version + "/.notes.txt.~twinlark-AbC123", 120, false},
      {other + "/background@1.25x.pixels", 40 * kDay, true},
      {older + "/cover2_hover@1.75x.pixels", 40 * kDay, true},
      {older + "/README", 40 * kDay, false},
  };
  for (const auto& f : files) {
    QFile file(f.path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Age(f.path, f.age);
  }
  const QString link = version + "/.face01@1.25x.pixels.~twinlark-Linked";
  ASSERT_TRUE(QFile::link(version + "/notes.txt", link));
  Age(link, 120);
  // A copy that this start reads, written long ago.
  const QString used = cache.CopyPath(QStringLiteral("background"));
  {
    QFile file(used);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CachedCopyBytes(Drawn()));
  }
  Age(used, 40 * kDay);
  QString foreign;
  if (::geteuid() == 0) {
    foreign = version + "/.cover0_hover@1.25x.pixels.~twinlark-Theirs";
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    Age(foreign, 120);
  }

  EXPECT_FALSE(ReadCachedCopy(Background(), kRatio).isNull());
  SweepCachedCopies();

  for (const auto& f : files)
    EXPECT_EQ(QFileInfo::exists(f.path), !f.gone) << f.path.toStdString();
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(used)) << "a copy read counts as used";
  if (!foreign.isEmpty()) {
    EXPECT_TRUE(QFileInfo::exists(foreign)) << "another user's file";
  }
  EXPECT_FALSE(QFileInfo::exists(other)) << "a version's folder left empty";
  EXPECT_TRUE(QFileInfo::exists(older)) << "a version's folder with a file of someone's";
}

}  // namespace
}  // namespace twinlark::artwork
