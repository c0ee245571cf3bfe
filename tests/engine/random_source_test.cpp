#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace twinlark {
namespace {

TEST(DefaultRandomSource, StaysInUnitIntervalAndDiffersBetweenSources) {
  DefaultRandomSource a;
  DefaultRandomSource b;
  bool differ = false;
  for (int i = 0; i < 1000; ++i) {
    const double ra = a.Next();
    const double rb = b.Next();
    ASSERT_GE(ra, 0.0);
    ASSERT_LT(ra, 1.0);
    differ = differ || ra != rb;
  }
  EXPECT_TRUE(differ);
}

TEST(DefaultRandomSource, SuccessiveDrawsDifferAndASeedRepeatsItsSequence) {
  DefaultRandomSource source;
  double previous = source.Next();
  for (int i = 0; i < 1000; ++i) {
    const double r = source.Next();
    ASSERT_NE(r, previous) << "draw " << i;
    previous = r;
  }
  DefaultRandomSource a(7);
  DefaultRandomSource b(7);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.Next(), b.Next()) << "draw " << i;
  }
}

// The first draws of xoshiro256** seeded through splitmix64, as worked out by a separate
// implementation of the published algorithms: a wrong step, shift or scaling changes them.
TEST(DefaultRandomSource, SeededDrawsAreThoseOfTheGenerator) {
  struct Case {
    uint64_t seed;
    std::array<double, 4> draws;
  };
  const Case cases[] = {
      {0, {0x133d8be6d96ebep-53, 0x17edc3ef092ac8p-53, 0x34bf093a9267cp-53, 0xd54b29e24c5a5p-53}},
      {7, {0x166b1f5ee9df2ep-53, 0x8eb87b2c9e905p-53, 0x1ade3a6932a58fp-53, 0x1f65270e63d00ep-53}},
  };
  for (const Case& c : cases) {
    DefaultRandomSource source(c.seed);
    for (size_t i = 0; i < c.draws.size(); ++i) {
      EXPECT_EQ(source.Next(), c.draws[i]) << "seed " << c.seed << ", draw " << i;
    }
  }
}

// A deal takes its draws one after another, so successive draws must be independent, not only
// each one uniform: pairs of draws fall evenly into the 64 squares of an 8 × 8 grid. A
// generator that counts up (i / 1000) is uniform but puts its pairs on the diagonal.
TEST(DefaultRandomSource, SuccessivePairsFillTheUnitSquareEvenly) {
  constexpr int kSide = 8;
  constexpr int kPairs = 64000;
  for (const uint64_t seed : {1u, 2u, 3u}) {
    DefaultRandomSource source(seed);
    std::array<int, kSide * kSide> counts{};
    for (int i = 0; i < kPairs; ++i) {
      const auto x = static_cast<int>(source.Next() * kSide);
      const auto y = static_cast<int>(source.Next() * kSide);
      ++counts[y * kSide + x];
    }
    constexpr double kExpected = double{kPairs} / (kSide * kSide);
    double chiSquare = 0;
    for (const int count : counts) {
      chiSquare += (count - kExpected) * (count - kExpected) / kExpected;
    }
    // 63 degrees of freedom: above 130 happens by chance less than once in a million.
    EXPECT_LT(chiSquare, 130.0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace twinlark
