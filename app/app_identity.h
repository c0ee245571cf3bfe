#pragma once

namespace twinlark {

// The names a desktop knows the game by: the maker and the game, the version, and the
// application ID that names the desktop entry and the icon, so that a task bar matches the
// window to its entry. Called right after the QApplication is made.
void SetAppIdentity();

}  // namespace twinlark
