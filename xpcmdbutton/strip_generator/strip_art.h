#pragma once

#include <QImage>

namespace twinlark {

// The button's face strip drawn from its geometry: five 18 × 21 cells in one row, every
// measure multiplied by scale (1 for the 90 × 21 strip, 2 for the 180 × 42 one). Opaque.
QImage RenderButtonStrip(int scale);

}  // namespace twinlark
