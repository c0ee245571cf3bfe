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

}  // namespace
}  // namespace twinlark
