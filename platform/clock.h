#pragma once
// The rates of the frame driver and the game clock: calendar seconds for the
// trainer, the wall clock plus the offsets kept in the settings, guarded so
// that it never runs backwards and never jumps more than a day forward
// between readings.

#include <cstdint>

extern int32_t g_logic_rate;  // logic ticks per second, 120
extern int32_t g_draw_rate;   // draws per second at most, 60

// A logic tick lasts 1000 / rate ms; the remainder (40 ms at 120 ticks) is
// spread as one extra millisecond over that many ticks of each second.
inline int32_t logic_tick_base_ms() { return 1000 / g_logic_rate; }
inline int32_t logic_tick_remainder_ms() { return 1000 % g_logic_rate; }
inline int32_t draw_period_ms() { return 1000 / g_draw_rate; }

inline constexpr uint32_t SECONDS_PER_DAY = 86400;
// The game clock is kept within this many seconds (90 days) after the last
// time of a loaded learning record.
inline constexpr uint32_t GAME_TIME_NEAR_WINDOW = 7776000;

extern uint32_t g_last_game_time;  // the game clock's last reading
extern uint32_t g_clock_ahead;     // copies of the settings' clock words
extern uint32_t g_clock_behind;

// Seconds since the epoch, from the system clock unless a test replaced it.
uint32_t wall_clock_now();
using WallClockSource = uint32_t (*)();
// Replaces the wall clock (tests); null brings back the system clock.
void set_wall_clock_source(WallClockSource source);

// g_last_game_time = wall clock + ahead - behind. Called once the settings
// are loaded.
void init_game_clock();
// The game clock in seconds. A reading before the last one, or more than a
// day after it, re-bases the offsets so that the clock reads the last
// reading + 60 s, and saves the settings.
uint32_t game_time_now();
// Makes the game clock read `target` at wall-clock time `now`: sets the
// offsets (at most one non-zero), the settings words 20 and 21 and the last
// reading, and saves the settings file.
void adjust_clock(uint32_t now, uint32_t target);
// Keeps the game clock within [t, t + 90 days], t being the last time of a
// learning record: outside it the clock is set to t + 1 day. A t so late
// that t + 1 day does not fit the 32-bit clock is ignored.
void keep_game_time_near(uint32_t t);
