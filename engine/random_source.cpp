#include "engine/random_source.h"

#include <chrono>

namespace twinlark {

DefaultRandomSource::DefaultRandomSource() {
  std::random_device device;
  const auto now =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seed{device(), device(), static_cast<unsigned>(now),
                     static_cast<unsigned>(now >> 32)};
  generator_.seed(seed);
}

DefaultRandomSource::DefaultRandomSource(uint64_t seed) : generator_(seed) {}

double DefaultRandomSource::Next() {
  return std::generate_canonical<double, 53>(generator_);
}

}  // namespace twinlark
