/*
 * Pins srand and rand to one fixed generator, so that a seed gives the same numbers each time and
 * each thread keeps a state of its own.
 */
#include <gtest/gtest.h>

#include <thread>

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

TEST(RandomTest, EachThreadHasItsOwnSequence) {
  srand(7);
  const int first = rand();
  int other = -1;
  std::thread([&] {
    rand();
    rand();
    other = rand();
  }).join();
  // The other thread started at seed 1 and did not move this thread's state.
  EXPECT_EQ(other, 6334);
  srand(7);
  EXPECT_EQ(rand(), first);
  rand();
  srand(7);
  rand();
  const int second = rand();
  srand(7);
  rand();
  // This draw falls between the first and second of this thread; with shared state, second would
  // come out as the third number.
  std::thread([] { rand(); }).join();
  EXPECT_EQ(rand(), second);
}

}  // namespace
