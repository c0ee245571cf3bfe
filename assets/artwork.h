#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtGlobal>

namespace twinlark::artwork {

// Every picture of the game at logical size × dpr, returned with that device pixel ratio set:
// the copy pre-rendered at build time at one of CopyRatios(), else rendered from its vector
// source (on Windows: the next larger copy, scaled down).
// Faces are read once per ratio and kept.
inline constexpr int kFaceCount = 28;
inline constexpr int kCoverStyles = 3;

QPixmap Face(int pair, qreal dpr);  // pair 1..28, 33 × 33 logical px
QPixmap Cover(int style, bool hover,
              qreal dpr);       // style 0..2: img_n (hover false) or img_o, 32 × 32
QPixmap Background(qreal dpr);  // 257 × 225, the panels' background, opaque
QPixmap PanelIcon(qreal dpr);   // 32 × 32, icon(k) on the panels
QIcon AppIcon();                // window icon: each size read when it is asked for
QCursor LinkCursor(qreal dpr);  // pointing hand, hot spot (5, 0)

#ifndef Q_OS_WIN
// Pictures drawn at a ratio without the game's own copies are kept in the user's cache, where
// the next start reads them instead of drawing them again. They are written when asked, so
// that no writing holds up what the player waits for; the first time a run asks, the cache is
// swept too (assets/picture_disk_cache.h).
// On Windows the game draws nothing: it scales its copies.
bool HasUnstoredCopies();
void StoreRenderedCopies();
#endif

}  // namespace twinlark::artwork
