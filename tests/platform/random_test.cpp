/*
 * Checks the random generator against known states, and its edge cases: a range of zero, the range
 * ends, the shared seed and seeds made from the time.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

TEST(Random, minimal_standard_sequence_from_seed_one) {
  int32_t seed = 1;
  const int32_t states[] = {16807, 282475249, 1622650073};
  // Each roll is the new state modulo n, plus 1: 16807 % 1000 + 1 = 808.
  const uint32_t rolls[] = {808, 250, 74};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(random_range(seed, 1000), rolls[i]) << i;
    EXPECT_EQ(seed, states[i]) << i;
  }
}

TEST(Random, ten_thousandth_state_is_the_standard_check_value) {
  int32_t seed = 1;
  for (int i = 0; i < 10000; ++i) seed = random_step(seed);
  EXPECT_EQ(seed, 1043618065);
}

TEST(Random, range_of_zero_takes_no_step_and_one_still_steps) {
  int32_t seed = 1;
  // A range of zero would mean a division by zero, so it returns 1 and leaves the seed alone.
  EXPECT_EQ(random_range(seed, 0), 1u);
  EXPECT_EQ(seed, 1);
  EXPECT_EQ(random_range(seed, 1), 1u);
  EXPECT_EQ(seed, 16807);
}

TEST(Random, results_stay_within_one_to_n_and_reach_both_ends) {
  int32_t seed = 12345;
  bool seen[8] = {};
  for (int i = 0; i < 2000; ++i) {
    const uint32_t r = random_range(seed, 7);
    ASSERT_GE(r, 1u);
    ASSERT_LE(r, 7u);
    seen[r] = true;
  }
  for (int v = 1; v <= 7; ++v) EXPECT_TRUE(seen[v]) << v;
}

TEST(Random, shared_seed_overload_advances_the_global_word) {
  g_random_seed = 1;
  EXPECT_EQ(random_range(1000u), 808u);
  EXPECT_EQ(g_random_seed, 16807);
}

TEST(Random, a_seed_made_from_the_time_never_sticks) {
  // 0 stays 0 for ever, and 2^31 - 1 steps straight to 0.
  EXPECT_EQ(random_step(0), 0);
  EXPECT_EQ(random_step(RANDOM_MODULUS), 0);
  struct Case { uint64_t seconds; int32_t seed; };
  // The seed is seconds % 2147483646 + 1, which stays in 1..2147483646 and so misses both sticking
  // values: 2147483646 seconds wraps to 0 and gives 1.
  const Case cases[] = {
      {0, 1},
      {2147483645ull, 2147483646},
      {2147483646ull, 1},
      {2147483647ull, 2},
      {4294967295ull, 4294967295ull % 2147483646ull + 1},
      {1700000000ull, 1700000001},
  };
  for (const Case& c : cases) {
    const int32_t seed = random_seed_from_time(c.seconds);
    EXPECT_EQ(seed, c.seed) << c.seconds;
    EXPECT_NE(random_step(seed), 0) << c.seconds;
  }
}
