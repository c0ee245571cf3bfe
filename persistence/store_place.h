#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "persistence/unique_fd.h"

namespace twinlark::detail {

// The user's configuration folder as the bytes the file system uses: $XDG_CONFIG_HOME when it
// is absolute, else $HOME/.config, else the home that the password database gives the user.
QByteArray ConfigHome();

// Where the store file is: its folder, held open, and its name in it, reached one level at a
// time from the configuration folder so that nothing can be swapped in between. A link, at any
// level or as the file itself, is followed only when the link and what it leads to belong to
// the running user or to root: a link that someone else made, or one to someone else's file or
// folder, is not followed. A store file that is a link of the user's own (into a dotfiles
// folder, say) is found at the link's end, where it is then read and replaced.
class StorePlace {
 public:
  // folders: the levels below the configuration folder; create: make those that are missing,
  // each only inside a folder of the running user.
  StorePlace(const QStringList& folders, const QString& fileName, bool create);

  bool found() const { return folder_.valid(); }
  int folder() const { return folder_.get(); }
  const QByteArray& name() const { return name_; }
  // Whether a link led to the name: its file is then read only when it belongs to the running
  // user or to root.
  bool linked() const { return linked_; }
  // The file as the user names it, for messages.
  const QByteArray& path() const { return path_; }
  // Why the folder was not found; empty when it was.
  const QString& problem() const { return problem_; }

 private:
  UniqueFd folder_;
  QByteArray name_;
  QByteArray path_;
  bool linked_ = false;
  QString problem_;
};

}  // namespace twinlark::detail
