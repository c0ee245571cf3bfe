#include "engine/random_source.h"

#include <bit>
#include <chrono>
#include <random>

namespace twinlark {
namespace {

// splitmix64 spreads one seed over the four words of state, none of them zero in practice.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

DefaultRandomSource::DefaultRandomSource()
    : DefaultRandomSource([] {
        std::random_device device;
        const auto now =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (uint64_t{device()} << 32 | device()) ^ now;
      }()) {}

DefaultRandomSource::DefaultRandomSource(uint64_t seed) {
  for (uint64_t& word : state_) {
    word = SplitMix(seed);
  }
}

uint64_t DefaultRandomSource::NextBits() {
  const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

// The top 53 bits as a fraction: a multiple of 2^-53 below 1, never 1 itself.
double DefaultRandomSource::Next() {
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

}  // namespace twinlark
