#pragma once

#include <QImage>
#include <vector>

#include "assets/pictures.h"

namespace twinlark::artwork {

// The user's cache of pictures drawn at a ratio without copies of the game's own:
// $XDG_CACHE_HOME/Kestavon/Twinlark/pictures-VERSION/NAME@RATIOx.pixels (default ~/.cache),
// kept under the store's rules. The folders are reached one level at a time, following only
// links of the user's (or root's) to folders of the user's (or root's); folders are made only
// below the user's own cache folder and only inside folders of the user's, the home never; a
// copy is read or written only in a folder of the user's, so that a game run as root with
// another user's HOME writes nothing there. Nothing at all on Windows.

// The picture's copy at the ratio, null when there is none that checks: only a plain file of
// the user's of the copy's exact size is read, without waiting and never through a link. A
// copy read is marked as used, for the sweep.
QImage ReadCachedCopy(const Picture& picture, qreal dpr);

struct DrawnCopy {
  const Picture* picture;
  qreal dpr;
  QImage image;
};

// Each copy is written beside its place under a name of the game's own and renamed over it, not
// synced to the disk, as the sum turns away what a crash leaves half written. The first write
// that fails in a run says so in one line on stderr, naming the file and why.
void KeepCachedCopies(const std::vector<DrawnCopy>& copies);

// Removes what the cache keeps to no use, by the game's own names alone and only the user's
// plain files: the temporary copies of writes that were killed, once a minute old; copies of
// any version or ratio not used for 30 days; and then the folders of other versions left empty.
void SweepCachedCopies();

}  // namespace twinlark::artwork
