#pragma once

#include <QString>

namespace twinlark::artwork {

// The name of what face picture `pair` (1..28) shows, as a screen reader says it: line `pair` of
// faces/names.txt, kept beside the pictures so that a new set brings its own names, in Russian,
// translated as the game's other texts (context "Faces"). Empty for a pair outside 1..28 or a
// line the file lacks.
QString FaceName(int pair);

}  // namespace twinlark::artwork
