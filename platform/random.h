#pragma once
// One Park-Miller minimal-standard generator (multiplier 16807, modulus
// 2^31 - 1) gives every random number of the game.

#include <cstdint>

// The shared seed word; every roll of the game advances it.
extern int32_t g_random_seed;

inline constexpr int32_t RANDOM_MODULUS = 2147483647;

// One step of the generator, by Schrage's method so that nothing overflows.
int32_t random_step(int32_t seed);
// 1..n: one step of the generator, then the new seed word mod n + 1. For n = 0
// the result is 1 and the word does not move.
uint32_t random_range(int32_t& seed, uint32_t n);
// The same on the shared seed word.
inline uint32_t random_range(uint32_t n) { return random_range(g_random_seed, n); }

// A seed in 1..2^31 - 2 made from a time in seconds: 0 and 2^31 - 1 would
// make the generator stick at 0, so neither can come out.
int32_t random_seed_from_time(uint64_t seconds);
// Seeds g_random_seed from the wall clock (start-up).
void seed_random_from_wall_clock();
