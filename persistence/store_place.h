#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "persistence/unique_fd.h"

namespace twinlark::detail {

// The two folders of the running user's own that the game keeps files in.
enum class UserFolder { config, cache };

// The folder as the bytes the file system uses: $XDG_CONFIG_HOME (or $XDG_CACHE_HOME) when it
// is absolute, else .config (or .cache) in the home: $HOME when it is absolute and not the root
// folder, else the home that the password database gives the user. Empty without a home.
QByteArray UserFolderPath(UserFolder base);

// Whether the descriptor's file or folder is the running user's; or root's as well.
bool OwnedByMe(int fd);
bool OwnedByMeOrRoot(int fd);

// Whether a file found at the end of a link may be followed: the user's own, or root's.
enum class FileLinks { follow, never };

// Where a file of the game's is: its folder, held open, and its name in it, reached one level at
// a time from the user's folder so that nothing can be swapped in between. A link, at any
// level or as the file itself, is followed only when the link and what it leads to belong to
// the running user or to root: a link that someone else made, or one to someone else's file or
// folder, is not followed. A file that is a link of the user's own (into a dotfiles folder,
// say) is found at the link's end, where it is then read and replaced, unless links are never
// followed for it. The home is never made, nor any folder above the user's folder, nor a
// folder in the root folder.
class StorePlace {
 public:
  // folders: the levels below the user's folder; create: make those that are missing, and the
  // user's folder itself, each only inside a folder of the running user.
  StorePlace(UserFolder base, const QStringList& folders, const QString& fileName, bool create,
             FileLinks links = FileLinks::follow);

  bool found() const { return folder_.valid(); }
  int folder() const { return folder_.get(); }
  const QByteArray& name() const { return name_; }
  // The file as the user names it, for messages.
  const QByteArray& path() const { return path_; }
  // Why the folder was not found; empty when it was.
  const QString& problem() const { return problem_; }

 private:
  UniqueFd folder_;
  QByteArray name_;
  QByteArray path_;
  QString problem_;
};

}  // namespace twinlark::detail
