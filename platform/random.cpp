/*
 * Steps a generator whose whole state is the seed word, so equal seeds replay equal rolls.
 */
#include "platform/random.h"

#include "platform/clock.h"

int32_t g_random_seed = 1;

namespace {
constexpr int32_t MULTIPLIER = 16807;
constexpr int32_t SCHRAGE_Q = 127773;  // modulus / multiplier
constexpr int32_t SCHRAGE_R = 2836;    // modulus % multiplier
}  // namespace

int32_t random_step(int32_t seed) {
  const int32_t hi = seed / SCHRAGE_Q;
  const int32_t lo = seed - hi * SCHRAGE_Q;
  // Seed 127773 gives hi 1, lo 0 and -2836, which the modulus lifts to 2147480811.
  int32_t next = MULTIPLIER * lo - SCHRAGE_R * hi;
  if (next < 0) next += RANDOM_MODULUS;
  return next;
}

uint32_t random_range(int32_t& seed, uint32_t n) {
  if (n == 0) return 1;
  seed = random_step(seed);
  return static_cast<uint32_t>(seed) % n + 1;
}

int32_t random_seed_from_time(uint64_t seconds) {
  // Second 0 gives 1; second 2147483645 gives 2147483646, the largest seed.
  return static_cast<int32_t>(seconds % (static_cast<uint64_t>(RANDOM_MODULUS) - 1) + 1);
}

void seed_random_from_wall_clock() { g_random_seed = random_seed_from_time(wall_clock_now()); }
