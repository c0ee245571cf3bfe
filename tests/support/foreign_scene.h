#pragma once

// A scene of files and folders of two users, for the tests that a game run by one of them
// writes and reads only what it should: root makes the other user's part.

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

namespace twinlark::testing {

inline constexpr uid_t kNobody = 65534;
// Another user without a name: root made the scene, and nothing needs the name.
inline constexpr uid_t kSomeoneElse = 65533;

// The two users of a scene: the one who runs the game, and someone else.
struct Users {
  uid_t me;
  uid_t other;
};

// Builds a scene below base; all of it as the test's own user, then given to its owner.
class Scene {
 public:
  Scene(const QByteArray& base, const Users& users) : base_(base), users_(users) {}

  void Dir(const char* path, uid_t owner, mode_t mode = 0755) const {
    ASSERT_EQ(::mkdir(At(path), mode), 0) << path;
    ASSERT_EQ(::chmod(At(path), mode), 0);
    ASSERT_EQ(::lchown(At(path), owner, owner), 0);
  }
  void File(const char* path, const QByteArray& bytes, uid_t owner, mode_t mode = 0644) const {
    QFile file(QFile::decodeName(At(path)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(At(path), mode), 0);
    ASSERT_EQ(::lchown(At(path), owner, owner), 0);
  }
  // A link at path to target below base, made by owner.
  void Link(const char* target, const char* path, uid_t owner) const {
    ASSERT_EQ(::symlink(At(target), At(path)), 0) << path;
    ASSERT_EQ(::lchown(At(path), owner, owner), 0);
  }
  uid_t me() const { return users_.me; }
  uid_t other() const { return users_.other; }

 private:
  const char* At(const char* path) const {
    held_ = base_ + '/' + path;
    return held_.constData();
  }

  QByteArray base_;
  Users users_;
  mutable QByteArray held_;
};

// Every entry below a folder: its kind, owner, mode, and its bytes or where it links to.
inline QMap<QByteArray, QByteArray> Snapshot(const QByteArray& folder) {
  static QMap<QByteArray, QByteArray>* entries = nullptr;
  QMap<QByteArray, QByteArray> found;
  entries = &found;
  ::nftw(
      folder.constData(),
      [](const char* path, const struct stat* info, int, FTW*) {
        QByteArray entry =
            QByteArray::number(info->st_mode, 8) + ' ' + QByteArray::number(info->st_uid) + ' ';
        if (S_ISREG(info->st_mode)) {
          QFile file(QFile::decodeName(path));
          entry += file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
        } else if (S_ISLNK(info->st_mode)) {
          entry += QFile::encodeName(QFile::symLinkTarget(QFile::decodeName(path)));
        }
        entries->insert(path, entry);
        return 0;
      },
      16, FTW_PHYS);
  return found;
}

}  // namespace twinlark::testing
