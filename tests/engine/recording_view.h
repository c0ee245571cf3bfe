#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/board_view.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/status_view.h"
#include "engine/timer.h"

namespace twinlark::testing {

inline const char* TimerName(Timer timer) {
  switch (timer) {
    case Timer::timer:
      return "timer";
    case Timer::wait:
      return "wait";
    case Timer::starting:
      return "starting";
    case Timer::finishing:
      return "finishing";
  }
  return "?";
}

inline std::size_t Index(int16_t cell) {
  return static_cast<std::size_t>(cell);
}
inline std::size_t Index(Timer timer) {
  return static_cast<std::size_t>(timer);
}

// Logs every call as a short line ("cover 5 on", "timer wait off", "GameOver 1") and keeps
// what a window would show, so that tests can state both the order and the outcome.
class RecordingView final : public BoardView, public StatusView {
 public:
  void ShowCover(int16_t cell, bool visible) override {
    Log("cover " + std::to_string(cell) + (visible ? " on" : " off"));
    cover[Index(cell)] = visible;
  }
  void ShowFace(int16_t cell, bool visible) override {
    Log("face " + std::to_string(cell) + (visible ? " on" : " off"));
    face[Index(cell)] = visible;
  }
  void SetFacePicture(int16_t cell, int16_t pair) override {
    Log("picture " + std::to_string(cell) + " " + std::to_string(pair));
    picture[Index(cell)] = pair;
    found[Index(cell)] = false;
  }
  void MarkFound(int16_t cell) override {
    Log("found " + std::to_string(cell));
    found[Index(cell)] = true;
  }
  void PairCovered(int16_t first, int16_t second) override {
    Log("covered " + std::to_string(first) + " " + std::to_string(second));
  }
  void Dealt() override { Log("dealt"); }
  void PlayBegins() override { Log("play begins"); }
  void HidePanels() override { Log("panels off"); }
  void SetTimerEnabled(Timer timer, bool enabled) override {
    Log(std::string("timer ") + TimerName(timer) + (enabled ? " on" : " off"));
    timers[Index(timer)] = enabled;
  }
  void DisableElements() override {
    Log("menus off");
    menus = false;
  }
  void EnableElements() override {
    Log("menus on");
    menus = true;
  }
  void GameOver(int16_t mode) override {
    Log("GameOver " + std::to_string(mode));
    (mode == 1 ? wins : losses) += 1;
  }

  void SetTimeText(const std::string& text) override {
    Log("time " + text);
    timeText = text;
  }
  int16_t FullWidth() const override { return 3375; }
  void SetProgressWidth(int16_t width) override {
    Log("width " + std::to_string(width));
    progressWidth = width;
  }

  // The calls since the last Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  bool open(int16_t cell) const { return face[Index(cell)] && !cover[Index(cell)]; }
  bool covered(int16_t cell) const { return cover[Index(cell)] && !face[Index(cell)]; }
  bool enabled(Timer timer) const { return timers[Index(timer)]; }

  std::vector<std::string> calls;
  std::array<bool, kCells + 1> cover{};
  std::array<bool, kCells + 1> face{};
  std::array<int16_t, kCells + 1> picture{};
  std::array<bool, kCells + 1> found{};  // as the faces show it
  std::array<bool, 4> timers{};
  bool menus = false;
  int wins = 0;
  int losses = 0;
  std::string timeText;
  int16_t progressWidth = 3375;

 private:
  void Log(std::string line) { calls.push_back(std::move(line)); }
};

// A value of r that draws exactly this cell.
inline double RFor(int16_t cell) {
  return (cell - 1) / 55.0;
}

// Plays its values round and round, so that a deal with retries never runs dry.
class CyclingSource final : public RandomSource {
 public:
  explicit CyclingSource(std::vector<double> values) : values_(std::move(values)) {}
  double Next() override {
    const double r = values_[next_];
    next_ = (next_ + 1) % values_.size();
    ++draws;
    return r;
  }
  int draws = 0;

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

// Draws cells 1, 2, 3, ... in turn: pair p lands on cells 2p - 1 and 2p.
inline std::vector<double> InOrder() {
  std::vector<double> values;
  for (int16_t cell = 1; cell <= kCells; ++cell) {
    values.push_back(RFor(cell));
  }
  return values;
}

// Seven rows of eight letters, 'a' to 'z' then 'A', 'B' for pairs 1 to 28, each letter twice:
// the draws that deal exactly this board.
inline std::vector<double> Deal(const std::array<const char*, 7>& rows) {
  std::array<std::vector<int16_t>, kPairs + 1> cells;
  for (int16_t row = 0; row < 7; ++row) {
    for (int16_t column = 0; column < kColumns; ++column) {
      const char letter = rows[Index(row)][column];
      const int pair = letter >= 'a' ? letter - 'a' + 1 : letter - 'A' + 27;
      cells[static_cast<std::size_t>(pair)].push_back(
          static_cast<int16_t>(row * kColumns + column + 1));
    }
  }
  std::vector<double> values;
  for (int pair = 1; pair <= kPairs; ++pair) {
    EXPECT_EQ(cells[static_cast<std::size_t>(pair)].size(), 2u) << "pair " << pair;
    for (const int16_t cell : cells[static_cast<std::size_t>(pair)]) {
      values.push_back(RFor(cell));
    }
  }
  return values;
}

// A game against the recording view that, like the window, delivers only ticks of timers that
// are enabled and presses only shown covers.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(std::vector<double> draws = InOrder()) : source(std::move(draws)) {}

  void Tick(Timer timer) {
    ASSERT_TRUE(view.enabled(timer)) << TimerName(timer) << " is not running";
    game.TimerTick(timer);
  }
  void Ticks(Timer timer, int count) {
    for (int i = 0; i < count; ++i) {
      Tick(timer);
    }
  }
  void Press(int16_t cell) {
    ASSERT_TRUE(view.cover[Index(cell)]) << "cover " << cell << " is not shown";
    game.CoverMouseDown(cell);
  }
  // Deals and lets the opening sweep run to its end.
  void StartGame() {
    game.NewGame();
    Ticks(Timer::starting, kCells + 1);
    view.Take();
  }

  RecordingView view;
  CyclingSource source;
  Game game{view, view, source};
};

}  // namespace twinlark::testing
