#include "engine/game.h"

namespace twinlark {

// One 10 ms step of the opening (starting) or closing (finishing) sweep: steps 1..56 cover
// cells 1..56, step 57 only ends the sweep.
void Game::SweepStep(Timer timer, int16_t& counter) {
  ++counter;
  view_.DisableElements();
  if (counter == kCells + 1) {
    SetTimer(timer, false);
    counter = 0;
    if (timer == Timer::starting) {
      SetTimer(Timer::timer, true);
      view_.EnableElements();
      view_.PlayBegins();
    } else {
      view_.GameOver(1);
    }
    return;
  }
  ShowCover(counter, true);
  view_.ShowFace(counter, false);
}

}  // namespace twinlark
