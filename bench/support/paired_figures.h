#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace twinlark::bench {

// The q-quantile (0..1) of values, linearly between the two nearest; values must not be empty.
double Quantile(std::vector<double> values, double q);

// The two sides of a paired figure: baseline[i] and program[i] were measured in the same run.
// A run where either side is NaN (not measured) is left out of the figure.
struct Pairs {
  std::string_view baseName;
  std::vector<double> baseline;
  std::string_view programName;
  std::vector<double> program;
};

// One line: each side's median with its quartiles, and the median of the run-by-run ratios
// program / baseline with their quartiles and extremes.
void PrintPaired(std::string_view figure, std::string_view unit, const Pairs& pairs);

// PrintPaired of one field of each run, the bare window's runs against the game's, or two other
// sides named.
template <typename Run>
void PrintField(std::string_view figure, std::string_view unit, const std::vector<Run>& bare,
                const std::vector<Run>& game, double Run::*field,
                std::string_view baseName = "bare", std::string_view programName = "game") {
  Pairs pairs{baseName, {}, programName, {}};
  for (std::size_t i = 0; i < bare.size() && i < game.size(); ++i) {
    pairs.baseline.push_back(bare[i].*field);
    pairs.program.push_back(game[i].*field);
  }
  PrintPaired(figure, unit, pairs);
}

}  // namespace twinlark::bench
