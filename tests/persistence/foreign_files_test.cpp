// A game run by one user over folders and links of another, as after "sudo -E" with the other
// user's HOME: it never writes a file or a folder the running user does not own, follows no
// link that leads to one, reads no file of another user's, and still follows a link of the
// user's own into a dotfiles folder.
// Each scene runs as root over a user's files and as a user over another user's files; without
// root only the scenes of one's own files run.

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <functional>

#include "child_writes.h"
#include "persistence/Registry.h"
#include "temp_store.h"
#include "tests/support/foreign_scene.h"

namespace twinlark {
namespace {

using testing::kNobody;
using testing::kSkipped;
using testing::kSomeoneElse;
using testing::RunInChild;
using testing::Scene;
using testing::Snapshot;
using testing::Users;
using testing::WriteEverything;

struct Case {
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

  const char* what;
  bool foreign;  // needs files of another user, so root to make them
  // Builds the scene; the store's configuration folder is base/config.
  std::function<void(const Scene&)> make;
  // What "Time" reads as after the writes, for the user who ran them.
  const char* time;
  // The one file the writes may change, below base; none for "".
  const char* written;
};

const QByteArray kPrivate = "Time=7\nprivate, 38 bytes of someone's\n";

const Case kCases[] = {
    {"another user's store links to my private file", true,
     [](const Scene& s) {
       s.Dir("mine", s.me(), 0700);
       s.File("mine/file", kPrivate, s.me(), 0600);
       s.Dir("config", s.other());
       s.Dir("config/Kestavon", s.other());
       s.Link("mine/file", "config/Kestavon/Twinlark.conf", s.other());
     },
     "", ""},
    {"another user's dangling link into my private folder", true,
     [](const Scene& s) {
       s.Dir("mine", s.me(), 0700);
       s.Dir("config", s.other());
       s.Dir("config/Kestavon", s.other());
       s.Link("mine/new.conf", "config/Kestavon/Twinlark.conf", s.other());
     },
     "", ""},
    {"another user's key folder links to my private folder", true,
     [](const Scene& s) {
       s.Dir("mine", s.me(), 0700);
       s.Dir("config", s.other());
       s.Link("mine", "config/Kestavon", s.other());
     },
     "", ""},
    {"another user's configuration folder, nothing in it yet", true,
     [](const Scene& s) { s.Dir("config", s.other(), 0777); }, "", ""},
    {"my own store links to another user's notes", true,
     [](const Scene& s) {
       s.Dir("theirs", s.other());
       s.File("theirs/notes.txt", kPrivate, s.other(), 0666);
       s.Dir("config", s.me());
       s.Dir("config/Kestavon", s.me());
       s.Link("theirs/notes.txt", "config/Kestavon/Twinlark.conf", s.me());
     },
     "", ""},
    {"my folder holds a store that another user's run left", true,
     [](const Scene& s) {
       s.Dir("config", s.me());
       s.Dir("config/Kestavon", s.me());
       s.File("config/Kestavon/Twinlark.conf", kPrivate, s.other(), 0644);
     },
     "", ""},
    {"another user's own folders hold their plain store", true,
     [](const Scene& s) {
       s.Dir("config", s.other());
       s.Dir("config/Kestavon", s.other());
       s.File("config/Kestavon/Twinlark.conf", kPrivate, s.other(), 0644);
     },
     "", ""},
    {"my own store links into my dotfiles", false,
     [](const Scene& s) {
       s.Dir("dotfiles", s.me());
       s.File("dotfiles/twinlark.conf", kPrivate, s.me(), 0600);
       s.Dir("config", s.me());
       s.Dir("config/Kestavon", s.me());
       s.Link("dotfiles/twinlark.conf", "config/Kestavon/Twinlark.conf", s.me());
     },
     "180", "dotfiles/twinlark.conf"},
    {"my own key folder links into my dotfiles", false,
     [](const Scene& s) {
       s.Dir("dotfiles", s.me());
       s.Dir("config", s.me());
       s.Link("dotfiles", "config/Kestavon", s.me());
     },
     "180", "dotfiles/Twinlark.conf"},
};

class ForeignFilesTest : public testing::TempStoreTest,
                         public ::testing::WithParamInterface<std::tuple<Case, bool>> {
 protected:
  // A folder whose name has a blank, readable by every user; the store's folder below it.
  void SetUp() override {
    TempStoreTest::SetUp();
    base_ = QFile::encodeName(dir_.filePath(QStringLiteral("with blank")));
    ASSERT_EQ(::mkdir(base_.constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    qputenv("XDG_CONFIG_HOME", base_ + "/config");
  }

  QByteArray base_;
};

TEST_P(ForeignFilesTest, WritesOnlyTheRunningUsersOwnFiles) {
  // Named apart, not bound as a pair: clang 14 cannot capture a structured binding in a lambda.
  const Case& c = std::get<0>(GetParam());
  const bool asRoot = std::get<1>(GetParam());
  const bool root = ::geteuid() == 0;
  if (!root && (c.foreign || asRoot == false))
    GTEST_SKIP() << "needs root to make another user's files";
  const Users users = !root    ? Users{::geteuid(), ::geteuid()}
                      : asRoot ? Users{0, kNobody}
                               : Users{kNobody, kSomeoneElse};
  c.make(Scene(base_, users));
  const QMap<QByteArray, QByteArray> before = Snapshot(base_);

  const int result = RunInChild([&] {
    if (users.me != ::geteuid() && (::setgid(users.me) != 0 || ::setuid(users.me) != 0))
      return 2;
    if (::access(base_.constData(), X_OK) != 0)
      return kSkipped;
    WriteEverything();
    return GetRegString(HKEY_CURRENT_USER, kKeyPath, "Time") == c.time ? 0 : 3;
  });
  if (result == kSkipped)
    GTEST_SKIP() << "the temporary folder is closed to other users";
  EXPECT_EQ(result, 0) << "\"Time\" should read \"" << c.time << '"';

  // Apart from the one file the writes may change, everything is as it was.
  QMap<QByteArray, QByteArray> after = Snapshot(base_);
  if (*c.written) {
    const QByteArray written = base_ + '/' + c.written;
    const QByteArray entry = after.take(written);
    EXPECT_TRUE(entry.contains("Time=180\n")) << entry.constData();
    EXPECT_EQ(entry.split(' ').value(1), QByteArray::number(users.me));
    if (before.contains(written))
      after.insert(written, before.value(written));
  }
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ForeignFilesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::to_string(info.index / 2) +
                                  (std::get<1>(info.param) ? "_asRoot" : "_asUser");
                         });

}  // namespace
}  // namespace twinlark
