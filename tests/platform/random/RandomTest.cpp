#include <gtest/gtest.h>

#include "platform/random.h"

namespace {

TEST(RandomTest, DeviceSequence) {
  EXPECT_EQ(RAND_MAX, 0x7FFF);
  srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int v : expected) EXPECT_EQ(rand(), v);
}

TEST(RandomTest, SeedRestartsTheSequence) {
  srand(12345);
  int a = rand(), b = rand();
  srand(12345);
  EXPECT_EQ(rand(), a);
  EXPECT_EQ(rand(), b);
  srand(0);
  EXPECT_EQ(rand(), 38);  // (0 * 214013 + 2531011) >> 16
  for (int i = 0; i < 1000; ++i) {
    int v = rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, RAND_MAX);
  }
}

}  // namespace
