/*
 * Derives a game clock from a replaceable wall clock plus two offsets, and checks each reading
 * against g_last_game_time. A reading that fails the check goes through adjust_clock, which
 * rewrites the offsets, mirrors them into the settings and saves the file. keep_game_time_near
 * takes the same path to move the clock near a given time.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/settings.h"

int32_t g_logic_rate = 120;
int32_t g_draw_rate = 60;

namespace {
uint32_t system_wall_clock() { return static_cast<uint32_t>(std::time(nullptr)); }
WallClockSource g_wall_clock_source = system_wall_clock;
}  // namespace

uint32_t g_last_game_time = system_wall_clock();
uint32_t g_clock_ahead = 0;
uint32_t g_clock_behind = 0;

uint32_t wall_clock_now() { return g_wall_clock_source(); }

void set_wall_clock_source(WallClockSource source) {
  g_wall_clock_source = source != nullptr ? source : system_wall_clock;
}

void init_game_clock() { g_last_game_time = wall_clock_now() + g_clock_ahead - g_clock_behind; }

void adjust_clock(uint32_t now, uint32_t target) {
  if (now <= target) {
    g_clock_ahead = target - now;
    g_clock_behind = 0;
  } else {
    g_clock_ahead = 0;
    g_clock_behind = now - target;
  }
  g_settings[SETTING_CLOCK_AHEAD] = g_clock_ahead;
  g_settings[SETTING_CLOCK_BEHIND] = g_clock_behind;
  g_last_game_time = target;
  save_settings_file();
}

uint32_t game_time_now() {
  const uint32_t now = wall_clock_now();
  const uint32_t t = now + g_clock_ahead - g_clock_behind;
  // The order of the tests matters: with t below the last reading the unsigned difference would
  // wrap to a huge number.
  if (g_last_game_time <= t && t - g_last_game_time <= SECONDS_PER_DAY) {
    g_last_game_time = t;
    return t;
  }
  // The system clock went back or leapt ahead: the game clock carries on a
  // minute after its last reading instead.
  adjust_clock(now, g_last_game_time + 60);
  return g_last_game_time;
}

void keep_game_time_near(uint32_t t) {
  // 64-bit sums cannot wrap when t lies near the top of the 32-bit range.
  const uint64_t game_time = game_time_now();
  const uint64_t start = t;
  if (game_time >= start && game_time <= start + GAME_TIME_NEAR_WINDOW) return;
  const uint64_t target = start + SECONDS_PER_DAY;
  if (target > UINT32_MAX) return;
  adjust_clock(wall_clock_now(), static_cast<uint32_t>(target));
}
