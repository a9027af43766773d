/*
 * Checks what record_rest writes into the player state: the check-in time, the rest type and the
 * place where the hero will wake. The clock and the hero's place come from replaceable sources,
 * which the fixture sets before each test and takes away after it, so the expected words are fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace {

constexpr uint32_t NOW = 1700000000;
uint32_t fixed_clock() { return NOW; }

WarpRecord g_here = {};
// Takes no arguments, so the place it reports lives in a global that SetUp fills.
WarpRecord here() { return g_here; }

uint32_t ps(int n) { return g_player_state[n]; }

class RestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_player_state();
    set_wall_clock_source(fixed_clock);
    // With no offsets and a last game time equal to the clock, the recorded time is exactly NOW.
    g_clock_ahead = 0;
    g_clock_behind = 0;
    g_last_game_time = NOW;
    g_hero_place_source = here;
    g_here = {14, 11, 8};
  }
  void TearDown() override {
    g_hero_place_source = nullptr;
    set_wall_clock_source(nullptr);
  }
};

// The inn keeps the hero's area but moves him to 3, 2; the tavern replaces the area too. The
// others keep the hero's own place.
TEST_F(RestTest, each_rest_type_records_its_time_and_sleeping_place) {
  struct Case {
    int32_t type;
    WarpRecord sleeps_at;
  };
  const Case cases[] = {
      {REST_BED, {14, 11, 8}},       {REST_INN, {14, 3, 2}},   {REST_CAMP, {14, 11, 8}},
      {REST_TAVERN, {39, 4, 5}},     {REST_GUEST_BED, {14, 11, 8}}, {REST_ROUGH, {14, 11, 8}},
      {REST_FORCED, {14, 11, 8}},    {REST_ENDING, {14, 11, 8}},    {REST_QUICK_SAVE, {14, 11, 8}},
  };
  for (const Case& c : cases) {
    reset_player_state();
    // A stale time, so that the check fails if it is not overwritten.
    g_player_state[PS_CHECKIN_TIME] = 5;
    record_rest(c.type);
    EXPECT_EQ(ps(PS_CHECKIN_TIME), NOW) << c.type;
    EXPECT_EQ(ps(PS_REST_TYPE), static_cast<uint32_t>(c.type));
    EXPECT_EQ(ps(PS_SLEEP_MAP), static_cast<uint32_t>(c.sleeps_at.area)) << c.type;
    EXPECT_EQ(ps(PS_SLEEP_X), static_cast<uint32_t>(c.sleeps_at.x)) << c.type;
    EXPECT_EQ(ps(PS_SLEEP_Y), static_cast<uint32_t>(c.sleeps_at.y)) << c.type;
  }
}

TEST_F(RestTest, only_the_final_rest_gives_up_the_egg) {
  for (int32_t type = REST_BED; type <= REST_QUICK_SAVE; ++type) {
    reset_player_state();
    add_item(ITEM_EGG);
    record_rest(type);
    const bool ending = type == REST_ENDING;
    EXPECT_EQ(count_item(ITEM_EGG), ending ? 0 : 1) << type;
    EXPECT_EQ(ps(PS_EGG_DELIVERED), ending ? 1u : 0u) << type;
  }
}

// The odd starting values show that the place words are left alone, not cleared.
TEST_F(RestTest, without_a_world_the_sleeping_place_stays) {
  g_hero_place_source = nullptr;
  g_player_state[PS_SLEEP_MAP] = 33;
  g_player_state[PS_SLEEP_X] = 36;
  g_player_state[PS_SLEEP_Y] = 41;
  record_rest(REST_QUICK_SAVE);
  EXPECT_EQ(ps(PS_REST_TYPE), 9u);
  EXPECT_EQ(ps(PS_CHECKIN_TIME), NOW);
  EXPECT_EQ(ps(PS_SLEEP_MAP), 33u);
  EXPECT_EQ(ps(PS_SLEEP_X), 36u);
  EXPECT_EQ(ps(PS_SLEEP_Y), 41u);
  // The tavern's room does not depend on where the hero is.
  record_rest(REST_TAVERN);
  EXPECT_EQ(ps(PS_SLEEP_MAP), 39u);
  EXPECT_EQ(ps(PS_SLEEP_X), 4u);
  EXPECT_EQ(ps(PS_SLEEP_Y), 5u);
}

}  // namespace
