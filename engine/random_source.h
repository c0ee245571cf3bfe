#pragma once

#include <array>
#include <cstdint>

namespace twinlark {

// Uniform random numbers in [0, 1) for the deal; tests script their own.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Next() = 0;
};

// xoshiro256**, seeded once at construction from the system's entropy and the clock, so that
// successive draws differ even while the clock stands still and every run deals differently.
// A deal takes a few hundred draws; this generator costs a few nanoseconds each.
class DefaultRandomSource final : public RandomSource {
 public:
  DefaultRandomSource();
  // A fixed sequence, for checks of the distribution.
  explicit DefaultRandomSource(uint64_t seed);
  double Next() override;

 private:
  uint64_t NextBits();

  std::array<uint64_t, 4> state_{};
};

}  // namespace twinlark
