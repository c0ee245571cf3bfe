#include "engine/random_source.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace twinlark
