#pragma once

namespace twinlark {

// Before the application object exists: the window's paints reach the X server over the
// connection, not through shared memory. The server answers every shared-memory paint with a
// completion event that wakes two of the game's threads, so each clock tick of an idle game
// would cost three wake-ups instead of one, for the few hundred bytes of the status bar. A
// choice already made in the environment stands.
void PreferQuietPaints();

// Once the application object has connected to the display, which reads the choice: the
// variable the game set leaves the environment again, so that no program the game starts (the
// browser of the link) inherits the game's own choice. One the environment made stays.
void ForgetQuietPaintsChoice();

}  // namespace twinlark
