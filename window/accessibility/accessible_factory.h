#pragma once

namespace twinlark {

// The interfaces of the window's own widgets: the board, its cells and every described element.
// Installed once, before the first window is built.
void InstallWindowAccessible();

}  // namespace twinlark
