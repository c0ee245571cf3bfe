/*
 * Reduces paired measurements to one printed line. PrintPaired drops the runs with a NaN side,
 * builds the two sides and their ratios in step, and takes every figure on the line from Quantile.
 * Side formats one program's part and Padded lines up the names.
 */
#include "bench/support/paired_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace twinlark::bench {

namespace {

constexpr std::size_t kFigureColumn = 40;

// Pads to the column by characters, not bytes: the figures' names may be in Russian.
std::string Padded(std::string_view text) {
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts characters:
    // the arrow in "exec → mapped" is three bytes but counts once.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  std::string padded(text);
  if (std::size_t(characters) < kFigureColumn)
    padded.append(kFigureColumn - std::size_t(characters), ' ');
  return padded;
}

// Thousands of KiB need no decimals, a few milliseconds two.
int Decimals(double value) {
  return value >= 1000 ? 0 : value >= 100 ? 1 : 2;
}

// "name median unit [lower quartile–upper quartile]"
std::string Side(std::string_view name, const std::vector<double>& values, std::string_view unit) {
  const double median = Quantile(values, 0.5);
  // The quartiles share the median's precision: a median of 99.5 prints as 99.50 and its upper
  // quartile of 120 as 120.00.
  const int decimals = Decimals(median);
  char text[128];
  std::snprintf(text, sizeof text, "%.*s %7.*f%s%.*s [%.*f–%.*f]", int(name.size()), name.data(),
                decimals, median, unit.empty() ? "" : " ", int(unit.size()), unit.data(), decimals,
                Quantile(values, 0.25), decimals, Quantile(values, 0.75));
  return text;
}

}  // namespace

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  // For four values and q = 0.25 the position is 0.75, three quarters of the way from the first to
  // the second.
  const double at = q * double(values.size() - 1);
  const auto below = std::size_t(at);
  // At q = 1 the position is the last index, and the next one would be past the end.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - double(below)) * (values[above] - values[below]);
}

void PrintPaired(std::string_view figure, std::string_view unit, const Pairs& pairs) {
  std::vector<double> base, program, ratio;
  for (std::size_t i = 0; i < std::min(pairs.baseline.size(), pairs.program.size()); ++i) {
    const double a = pairs.baseline[i];
    const double b = pairs.program[i];
    if (std::isnan(a) || std::isnan(b))
      continue;
    base.push_back(a);
    program.push_back(b);
    // Taken run by run, so that a load slowing both sides of one run largely cancels out.
    ratio.push_back(b / a);
  }
  if (base.empty()) {
    std::printf("%s not measured in any run\n", Padded(figure).c_str());
    return;
  }
  std::string missing;
  if (ratio.size() < pairs.baseline.size())
    missing = "  in " + std::to_string(ratio.size()) + " runs";
  std::printf("%s %s  %s  ratio %.3f (quartiles %.3f–%.3f, range %.3f–%.3f)%s\n",
              Padded(figure).c_str(), Side(pairs.baseName, base, unit).c_str(),
              Side(pairs.programName, program, unit).c_str(), Quantile(ratio, 0.5),
              Quantile(ratio, 0.25), Quantile(ratio, 0.75), Quantile(ratio, 0.0),
              Quantile(ratio, 1.0), missing.c_str());
  std::fflush(stdout);
}

}  // namespace twinlark::bench
