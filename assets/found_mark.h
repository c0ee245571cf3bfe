#pragma once

#include <QPixmap>

namespace twinlark::artwork {

// The face of a found pair: face `pair` (1..28) drawn from its source with a pale green tile
// inside a dark green ring in place of the cream tile and its light edge, so that what is left
// to find shows at a glance, in colour and in greyscale alike. The picture on the tile is drawn
// as on the open face, whole and sharp. 33 × 33 logical px at `dpr`; nothing for another pair.
QPixmap FoundFace(int pair, qreal dpr);

}  // namespace twinlark::artwork
