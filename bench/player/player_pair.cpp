// What a player meets, paired run by run with a bare window that plays the same:
//   twinlark_player_pair RUNS BARE PROGRAM
// Each run starts both programs afresh (an empty home, as a new user) on the X server of DISPLAY,
// in alternating order, and plays each through XTest as a player does, the pointer on the
// window: a click on "Играть >" (the time to the deal on screen, cell 1 face up where the panel
// was, and to cell 1 covered by the sweep's first step), arrow keys on the board (to the ring drawn
// at its new cell), presses on covers (to the face on screen), then two deals by Ctrl+N, one with
// the pointer resting on the board and one with it away, whose sweeps' CPU time and wake-ups are
// counted. Times run from the moment the input is sent to the arrival of the damage after which
// the watched cell, read back from the server, shows what it settles to. Prints each figure's
// medians and the run-by-run ratios PROGRAM / BARE with their quartiles.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/player/fake_input.h"
#include "bench/player/screen_watch.h"
#include "bench/support/fresh_launch.h"
#include "bench/support/paired_figures.h"
#include "bench/support/proc_stats.h"
#include "bench/support/x_client.h"

namespace {

using namespace twinlark::bench;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

// The window's client area below the menu bar, in logical pixels, and what lies on it.
constexpr int kClientWidth = 257;
constexpr int kClientHeight = 242;
constexpr int kBoardHeight = 225;
constexpr int kPlayX = 200;  // the centre of "Играть >" on the about panel
constexpr int kPlayY = 200;

// Cells from 0, row by row: the keys walk the top row from the cursor's start at cell 0 (the
// first key only shows the ring); the presses open cells of the middle rows, none twice.
constexpr int kKeys = 6;
constexpr int kUnmeasuredKeys = 1;
constexpr int kPressed[] = {17, 20, 26, 33, 35, 42};
constexpr int kRestingCell = 27;  // where the pointer rests on the board during a sweep
// A sweep is 57 steps of 10 ms; what follows its end is counted in neither condition.
constexpr auto kSweepSpan = 700ms;

struct Play {
  double dealShownMs = kNotMeasured;
  double firstCoverMs = kNotMeasured;
  double ringMs = kNotMeasured;
  double faceMs = kNotMeasured;
  double sweepCpuOnMs = kNotMeasured;
  double sweepCpuAwayMs = kNotMeasured;
  double sweepWakeupsOn = kNotMeasured;
  double sweepWakeupsAway = kNotMeasured;
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The median of the measured samples; not measured when half of them or more were not.
double Median(const std::vector<double>& values) {
  std::vector<double> measured;
  for (double value : values) {
    if (!std::isnan(value))
      measured.push_back(value);
  }
  return measured.size() * 2 > values.size() ? Quantile(measured, 0.5) : kNotMeasured;
}

// Waits until no thread of the process has run for `quiet`, `most` at the longest.
void WaitQuiet(pid_t pid, Clock::duration quiet, Clock::duration most) {
  const auto giveUp = Clock::now() + most;
  long long last = CpuNs(pid).value_or(0);
  auto lastChange = Clock::now();
  while (Clock::now() < giveUp && Clock::now() - lastChange < quiet) {
    std::this_thread::sleep_for(2ms);
    const long long now = CpuNs(pid).value_or(0);
    if (now != last) {
      last = now;
      lastChange = Clock::now();
    }
  }
}

// When the watched area first showed what it settled to, from `sent`; not measured if it
// settled where it began.
double Answer(const std::vector<Shot>& shots, const Pixels& before, const Pixels& settled,
              Clock::time_point sent) {
  if (settled.empty() || settled == before)
    return kNotMeasured;
  for (const Shot& shot : shots) {
    if (shot.pixels == settled)
      return Ms(shot.at - sent);
  }
  return kNotMeasured;
}

// One program's window on the screen, played as a player plays it.
class Player {
 public:
  Player(const XClient& x, const FakeInput& input, FreshLaunch& program, xcb_window_t window)
      : x_(x), input_(input), program_(program), watch_(x.connection(), window) {
    xcb_connection_t* c = x.connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x.root(), 0, 0),
                                        nullptr),
        &std::free);
    if (geometry && origin) {
      scale_ = double(geometry->width) / kClientWidth;
      clientTop_ = int(geometry->height) - int(std::lround(kClientHeight * scale_));
      rootX_ = origin->dst_x;
      rootY_ = origin->dst_y;
    }
    // As a window manager gives a new window the keyboard.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(c);
  }

  bool Placed() const { return scale_ > 0; }

  void ClickPlay(Play& play) {
    PointAt(kPlayX, kPlayY);
    // The pointer rests on the button a moment, and the button is pressed as a player does.
    std::this_thread::sleep_for(200ms);
    input_.LeftButton(true);
    std::this_thread::sleep_for(60ms);
    const Area cell = Cell(0);
    const Pixels before = watch_.Read(cell);
    watch_.Drain();
    const auto sent = Clock::now();
    input_.LeftButton(false);
    // Cell 1 keeps its cover while the sweep goes on over the others.
    const std::vector<Shot> shots = watch_.Follow(cell, before, sent + 300ms, 300ms);
    // Not the first change of all: a plain button paints its release before it clicks.
    const auto dealt = std::find_if(shots.begin(), shots.end(),
                                    [&before](const Shot& shot) { return shot.pixels != before; });
    if (dealt != shots.end())
      play.dealShownMs = Ms(dealt->at - sent);
    play.firstCoverMs = Answer(shots, before, watch_.Read(cell), sent);
  }

  void WalkRing(Play& play) {
    std::vector<double> answers;
    for (int key = 1; key <= kKeys; ++key) {
      WaitQuiet(program_.pid(), 60ms, 1s);
      const Area ring = Cell(key, 4);
      const Pixels before = watch_.Read(ring);
      watch_.Drain();
      const auto sent = Clock::now();
      input_.Key(kKeyRight, true);
      const std::vector<Shot> shots = watch_.Follow(ring, before, sent + 300ms, 30ms);
      input_.Key(kKeyRight, false);
      if (key > kUnmeasuredKeys)
        answers.push_back(Answer(shots, before, watch_.Read(ring), sent));
    }
    play.ringMs = Median(answers);
  }

  void PressCovers(Play& play) {
    std::vector<double> answers;
    for (int cell : kPressed) {
      PointAt(32 * (cell % 8) + 16, 32 * (cell / 8) + 16);
      std::this_thread::sleep_for(50ms);
      WaitQuiet(program_.pid(), 60ms, 1s);
      const Area area = Cell(cell);
      const Pixels before = watch_.Read(area);
      watch_.Drain();
      const auto sent = Clock::now();
      input_.LeftButton(true);
      const std::vector<Shot> shots = watch_.Follow(area, before, sent + 300ms, 30ms);
      input_.LeftButton(false);
      answers.push_back(Answer(shots, before, watch_.Read(area), sent));
    }
    play.faceMs = Median(answers);
  }

  // A deal by Ctrl+N: the CPU time in ms and the wake-ups of its sweep.
  std::pair<double, double> Sweep(bool pointerOnBoard) {
    if (pointerOnBoard) {
      PointAt(32 * (kRestingCell % 8) + 16, 32 * (kRestingCell / 8) + 16);
    } else {
      const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_.connection())).data;
      input_.MoveTo(screen->width_in_pixels - 5, screen->height_in_pixels - 5);
    }
    std::this_thread::sleep_for(100ms);
    WaitQuiet(program_.pid(), 60ms, 2s);
    watch_.Drain();
    const long long cpu = CpuNs(program_.pid()).value_or(0);
    const long long wakeups = ContextSwitches(program_.pid());
    const auto sent = Clock::now();
    input_.Key(kKeyControl, true);
    input_.Key(kKeyN, true);
    input_.Key(kKeyN, false);
    input_.Key(kKeyControl, false);
    const int changes = watch_.Count(sent + kSweepSpan);
    const std::optional<long long> cpuAfter = CpuNs(program_.pid());
    // Each of the 56 covering steps changes the screen: fewer changes, no sweep.
    if (changes < 50 || !cpuAfter)
      return {kNotMeasured, kNotMeasured};
    return {double(*cpuAfter - cpu) / 1e6, double(ContextSwitches(program_.pid()) - wakeups)};
  }

 private:
  // The area of a cell (from 0), grown by `grow` logical pixels and kept on the board, in the
  // window's pixels; at a fractional scale only the pixels wholly inside.
  Area Cell(int cell, int grow = 0) const {
    const int left = std::max(32 * (cell % 8) - grow, 0);
    const int top = std::max(32 * (cell / 8) - grow, 0);
    const int right = std::min(32 * (cell % 8) + 32 + grow, kClientWidth);
    const int bottom = std::min(32 * (cell / 8) + 32 + grow, kBoardHeight);
    const int x0 = int(std::ceil(left * scale_));
    const int y0 = int(std::ceil(top * scale_));
    return {int16_t(x0), int16_t(clientTop_ + y0), uint16_t(int(std::floor(right * scale_)) - x0),
            uint16_t(int(std::floor(bottom * scale_)) - y0)};
  }

  void PointAt(int x, int y) const {
    input_.MoveTo(rootX_ + int(std::lround(x * scale_)),
                  rootY_ + clientTop_ + int(std::lround(y * scale_)));
  }

  const XClient& x_;
  const FakeInput& input_;
  FreshLaunch& program_;
  ScreenWatch watch_;
  double scale_ = 0;
  int clientTop_ = 0;
  int rootX_ = 0;
  int rootY_ = 0;
};

// One run of one program; `onBoardFirst` orders the two deals by Ctrl+N.
Play PlayOnce(const XClient& x, const FakeInput& input, const std::string& path,
              bool onBoardFirst) {
  Play play;
  FreshLaunch program(path);
  const std::optional<xcb_window_t> window = x.WaitForMap(program, program.started() + 20s);
  if (!window)
    return play;
  Player player(x, input, program, *window);
  if (!player.Placed())
    return play;
  WaitQuiet(program.pid(), 150ms, 3s);
  player.ClickPlay(play);
  player.WalkRing(play);
  player.PressCovers(play);
  for (const bool onBoard : {onBoardFirst, !onBoardFirst}) {
    const auto [cpu, wakeups] = player.Sweep(onBoard);
    (onBoard ? play.sweepCpuOnMs : play.sweepCpuAwayMs) = cpu;
    (onBoard ? play.sweepWakeupsOn : play.sweepWakeupsAway) = wakeups;
  }
  return play;
}

// The same program's sweeps with the pointer on the board against those with it away.
void ReportPointer(const char* figure, const char* unit, const std::vector<Play>& plays,
                   double Play::*away, double Play::*on) {
  Pairs pairs{"away", {}, "on", {}};
  for (const Play& play : plays) {
    pairs.baseline.push_back(play.*away);
    pairs.program.push_back(play.*on);
  }
  PrintPaired(figure, unit, pairs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS BARE PROGRAM\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string programs[2] = {argv[2], argv[3]};
  const XClient x;
  const FakeInput input(x.connection(), x.root());
  // One warm-up of each, so that both start from a warm page cache.
  for (const auto& program : programs)
    PlayOnce(x, input, program, true);
  std::vector<Play> plays[2];
  for (int i = 0; i < runs; ++i) {
    // Alternating orders: neither program always runs first, nor either pointer place.
    const int first = i % 2;
    const bool onBoardFirst = (i / 2) % 2 == 0;
    plays[first].push_back(PlayOnce(x, input, programs[first], onBoardFirst));
    plays[1 - first].push_back(PlayOnce(x, input, programs[1 - first], onBoardFirst));
  }
  const std::vector<Play>& bare = plays[0];
  const std::vector<Play>& game = plays[1];
  std::printf("%d paired runs, the pointer on the window\n", runs);
  PrintField("click \"Играть >\" → the deal on screen", "ms", bare, game, &Play::dealShownMs);
  PrintField("click \"Играть >\" → cell 1 covered", "ms", bare, game, &Play::firstCoverMs);
  PrintField("press on a cover → its face", "ms", bare, game, &Play::faceMs);
  PrintField("arrow key → the ring moved", "ms", bare, game, &Play::ringMs);
  PrintField("sweep CPU, pointer on the board", "ms", bare, game, &Play::sweepCpuOnMs);
  PrintField("sweep CPU, pointer away", "ms", bare, game, &Play::sweepCpuAwayMs);
  PrintField("sweep wake-ups, pointer on the board", "", bare, game, &Play::sweepWakeupsOn);
  PrintField("sweep wake-ups, pointer away", "", bare, game, &Play::sweepWakeupsAway);
  ReportPointer("game's sweep CPU, on the board / away", "ms", game, &Play::sweepCpuAwayMs,
                &Play::sweepCpuOnMs);
  ReportPointer("game's sweep wake-ups, on / away", "", game, &Play::sweepWakeupsAway,
                &Play::sweepWakeupsOn);
  ReportPointer("bare's sweep CPU, on the board / away", "ms", bare, &Play::sweepCpuAwayMs,
                &Play::sweepCpuOnMs);
  ReportPointer("bare's sweep wake-ups, on / away", "", bare, &Play::sweepWakeupsAway,
                &Play::sweepWakeupsOn);
  return 0;
}
