#pragma once

#include <cstdint>
#include <random>

namespace twinlark {

// Uniform random numbers in [0, 1) for the deal; tests script their own.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Next() = 0;
};

// Seeded once at construction, so successive draws differ even while the clock stands still
// and every run deals differently.
class DefaultRandomSource final : public RandomSource {
 public:
  DefaultRandomSource();
  // A fixed sequence, for checks of the distribution.
  explicit DefaultRandomSource(uint64_t seed);
  double Next() override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace twinlark
