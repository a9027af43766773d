#include <gtest/gtest.h>

#include "game/player_files.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "support/scratch_dir.h"

namespace {

uint32_t g_fake_now = 0;
uint32_t fake_clock() { return g_fake_now; }

constexpr uint32_t START = 1700000000;

// A game clock on a wall clock the test moves, saving into a scratch
// playerdata/ through the game's player files.
class GameClock : public ::testing::Test {
 protected:
  void SetUp() override {
    install_player_files();
    set_wall_clock_source(fake_clock);
    reset_settings();
    clamp_trainer_settings();
    g_clock_ahead = 0;
    g_clock_behind = 0;
    g_fake_now = START;
    init_game_clock();
  }
  void TearDown() override { set_wall_clock_source(nullptr); }

  // The clock words as the settings file holds them.
  static std::pair<uint32_t, uint32_t> saved_offsets() {
    reset_settings();
    EXPECT_EQ(load_settings(), 1);
    return {g_settings[SETTING_CLOCK_AHEAD], g_settings[SETTING_CLOCK_BEHIND]};
  }

  ScratchDir dir_;
};

}  // namespace

TEST(Rates, tick_and_draw_lengths) {
  EXPECT_EQ(g_logic_rate, 120);
  EXPECT_EQ(g_draw_rate, 60);
  EXPECT_EQ(logic_tick_base_ms(), 8);
  EXPECT_EQ(logic_tick_remainder_ms(), 40);
  EXPECT_EQ(draw_period_ms(), 16);
}

TEST_F(GameClock, readings_follow_the_wall_clock_up_to_a_day_apart) {
  struct Step {
    int64_t move;       // wall-clock seconds since the previous reading
    uint32_t expected;  // game time, relative to START
  };
  const Step steps[] = {
      {0, 0},            // same second
      {0, 0},
      {5, 5},
      {86400, 86405},    // exactly a day is accepted
      {86401, 86465},    // more is not: last + 60
      {10, 86475},       // and from there it follows the wall clock again
  };
  for (const Step& s : steps) {
    g_fake_now = static_cast<uint32_t>(g_fake_now + s.move);
    EXPECT_EQ(game_time_now(), START + s.expected) << s.move;
  }
  // The re-base took the leap back out and saved it.
  EXPECT_EQ(saved_offsets(), std::make_pair(0u, 86401u - 60u));
}

TEST_F(GameClock, a_clock_set_back_an_hour_continues_a_minute_on_and_is_saved) {
  g_fake_now = START + 100;
  EXPECT_EQ(game_time_now(), START + 100);
  g_fake_now -= 3600;
  EXPECT_EQ(game_time_now(), START + 160);
  EXPECT_EQ(g_clock_ahead, 3660u);
  EXPECT_EQ(g_clock_behind, 0u);
  g_fake_now += 30;
  EXPECT_EQ(game_time_now(), START + 190);
  EXPECT_EQ(saved_offsets(), std::make_pair(3660u, 0u));
}

TEST_F(GameClock, a_clock_leaping_ahead_is_taken_back_into_the_behind_offset) {
  g_fake_now = START + 30 * SECONDS_PER_DAY;
  EXPECT_EQ(game_time_now(), START + 60);
  EXPECT_EQ(g_clock_ahead, 0u);
  EXPECT_EQ(g_clock_behind, 30 * SECONDS_PER_DAY - 60);
  EXPECT_EQ(saved_offsets(), std::make_pair(0u, 30 * SECONDS_PER_DAY - 60));
}

TEST_F(GameClock, init_applies_the_loaded_offsets) {
  g_clock_ahead = 500;
  init_game_clock();
  EXPECT_EQ(game_time_now(), START + 500);
  g_clock_ahead = 0;
  g_clock_behind = 200;
  init_game_clock();
  EXPECT_EQ(game_time_now(), START - 200);
}

TEST_F(GameClock, adjust_sets_one_offset_and_saves_it) {
  adjust_clock(START, START + 1000);
  EXPECT_EQ(g_clock_ahead, 1000u);
  EXPECT_EQ(g_clock_behind, 0u);
  EXPECT_EQ(g_settings[SETTING_CLOCK_AHEAD], 1000u);
  EXPECT_EQ(g_last_game_time, START + 1000);
  EXPECT_EQ(saved_offsets(), std::make_pair(1000u, 0u));
  adjust_clock(START, START - 7);
  EXPECT_EQ(g_clock_ahead, 0u);
  EXPECT_EQ(g_clock_behind, 7u);
  EXPECT_EQ(saved_offsets(), std::make_pair(0u, 7u));
}

TEST_F(GameClock, kept_within_ninety_days_after_a_record) {
  struct Case {
    const char* what;
    uint32_t record_time;
    uint32_t expected;
  };
  const Case cases[] = {
      {"record at the clock", START, START},
      {"clock 90 days after it", START - GAME_TIME_NEAR_WINDOW, START},
      {"clock 91 days after it", START - 91 * SECONDS_PER_DAY, START - 90 * SECONDS_PER_DAY},
      {"record ahead of the clock", START + 5000, START + 5000 + SECONDS_PER_DAY},
      // A damaged record time near the top of the clock would wrap the target.
      {"record at the clock's limit", UINT32_MAX - 100, START},
  };
  for (const Case& c : cases) {
    SetUp();
    keep_game_time_near(c.record_time);
    EXPECT_EQ(game_time_now(), c.expected) << c.what;
  }
}
