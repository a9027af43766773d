// Warps over the sea: where sailing on leads, where the ship enters the
// next area, sailing over an open edge, and waking at the bed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/player_files.h"
#include "support/scratch_dir.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/rest.h"
#include "world/warp.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using WarpTest = WorldTest;

void put_aboard(WorldScreen& world) {
  g_player_state[PS_SHIP_OWNED] = 1;
  world.hero.vehicle = &world.ship;
  world.ship.rider = 1;
}

// The running game as the encounter code reports it.
int32_t g_mode = 0;
bool g_trials = false;

TEST_F(WarpTest, sailing_on_leads_by_area_heading_story_and_items) {
  g_encounter_hooks.game_mode = [] { return g_mode; };
  g_encounter_hooks.rule_has_spell_trials = [] { return g_trials; };
  constexpr int W = DIRECTION_LEFT, S = DIRECTION_DOWN, N = DIRECTION_UP, E = DIRECTION_RIGHT;
  struct Case {
    int32_t from;
    int heading;
    uint32_t rescued;
    std::vector<int32_t> items;
    uint32_t chronolabe_code;
    int32_t mode;
    bool trials;
    uint32_t first_spell;
    int32_t to;
  };
  const std::vector<int32_t> none;
  const std::vector<int32_t> apparatus = {ITEM_APPARATUS};
  const std::vector<int32_t> compass = {ITEM_COMPASS};
  const std::vector<int32_t> chronolabe = {ITEM_CHRONOLABE};
  const std::vector<int32_t> apparatus_and_chronolabe = {ITEM_APPARATUS, ITEM_CHRONOLABE};
  const std::vector<int32_t> compass_and_chronolabe = {ITEM_COMPASS, ITEM_CHRONOLABE};
  const Case cases[] = {
      // Before the rescue the home island's sea leads to the cave shore only.
      {0, N, 0, apparatus_and_chronolabe, 0, 0, false, 0, 1},
      {0, E, 0, apparatus_and_chronolabe, 0, 0, false, 0, 1},
      {0, S, 0, none, 0, 1, true, 0, 1},
      // After it, the apparatus or the compass point north and south, and
      // with the chronolabe as well east and west.
      {0, N, 1, apparatus, 0, 0, false, 0, 23},
      {0, S, 1, compass, 0, 0, false, 0, 54},
      {0, E, 1, apparatus_and_chronolabe, 0, 0, false, 0, 78},
      {0, W, 1, compass_and_chronolabe, 0, 0, false, 0, 79},
      {0, E, 1, compass, 0, 0, false, 0, 40},
      {0, W, 1, chronolabe, 0, 0, false, 0, 40},
      {0, N, 1, none, 0, 0, false, 0, 40},
      // The default: spell isle 1 while a story game's trials are all ahead.
      {0, N, 1, none, 0, 1, true, 0, 97},
      {0, N, 1, none, 0, 1, true, 1, 40},
      {0, N, 1, none, 0, 2, true, 0, 40},
      {0, N, 1, none, 0, 1, false, 0, 40},
      // Each other island leads home one way only.
      {23, S, 1, none, 0, 0, false, 0, 0},
      {23, N, 1, none, 0, 0, false, 0, 40},
      {54, N, 1, none, 0, 0, false, 0, 0},
      {54, E, 1, none, 0, 0, false, 0, 40},
      {78, W, 1, none, 0, 0, false, 0, 0},
      {78, S, 1, none, 0, 1, true, 0, 97},
      {79, E, 1, none, 0, 0, false, 0, 0},
      {79, W, 1, none, 0, 0, false, 0, 40},
      // The cave shore, the woods isle, the statue island and the sea areas lead home.
      {1, N, 0, none, 0, 0, false, 0, 0},
      {40, W, 1, none, 0, 0, false, 0, 0},
      {80, S, 1, none, 0, 0, false, 0, 0},
      {84, E, 1, none, 0, 0, false, 0, 0},
      {97, N, 1, none, 0, 1, true, 0, 0},
      {105, S, 1, none, 0, 0, false, 0, 0},
      // The chronolabe's key 1 takes the ship east from the machine island
      // to the statue island; anywhere else it leads nowhere and the usual
      // rule holds.
      {54, E, 1, chronolabe, 1, 0, false, 0, 80},
      {54, W, 1, chronolabe, 1, 0, false, 0, 40},
      {84, E, 1, chronolabe, 1, 0, false, 0, 0},
      {54, E, 1, none, 1, 0, false, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " heading " << c.heading << " to " << c.to);
    reset_player_state();
    g_player_state[PS_RESCUE_DONE] = c.rescued;
    for (int32_t item : c.items) add_item(item);
    g_mode = c.mode;
    g_trials = c.trials;
    g_player_state[PS_SPELLS] = c.first_spell;
    enter(c.from, 0, 0, c.heading);
    put_aboard(world());
    g_player_state[PS_SHIP_MAP] = static_cast<uint32_t>(c.from);
    g_player_state[PS_CHRONOLABE_CODE] = c.chronolabe_code;
    g_escape_count = 2;
    world().sail_on();
    EXPECT_EQ(world().area, c.to);
    EXPECT_EQ(g_player_state[PS_SHIP_MAP], static_cast<uint32_t>(c.to));
    EXPECT_EQ(g_player_state[PS_CHRONOLABE_CODE], 0u);
    EXPECT_EQ(g_escape_count, 2) << "sailing on keeps the escape count";
    EXPECT_EQ(world().hero.vehicle, &world().ship);
    EXPECT_EQ(g_top_screen, &world()) << "no fade";
  }
}

TEST_F(WarpTest, the_ship_arrives_sixty_tiles_out_on_the_landing_line) {
  constexpr int W = DIRECTION_LEFT, S = DIRECTION_DOWN, N = DIRECTION_UP, E = DIRECTION_RIGHT;
  struct Case {
    int32_t area;
    int heading;
    int32_t x, y;          // sea_entry
    int32_t adj_x, adj_y;  // sea_entry_adjusted
  };
  const Case cases[] = {
      {78, E, -60, 18, -60, 18},  // 56 x 44, landing (24, 18)
      {0, W, 100, 9, 100, 9},     // 40 x 20, landing (19, 9)
      {0, E, -60, 9, -58, 9},
      {0, S, 19, -60, 19, -58},
      {0, N, 19, 80, 19, 80},
      {1, E, -60, 18, -45, 18},  // 34 x 25, landing (24, 18)
      {1, S, 24, -60, 24, -47},
      {1, N, 24, 85, 24, 85},
      {1, W, 94, 18, 94, 18},
      {23, N, 21, 103, 21, 103},  // 42 x 43
      {54, S, 32, -60, 32, -60},  // 78 x 54
      {79, W, 73, 46, 73, 46},    // 13 x 47
      {80, E, -60, 22, -60, 22},
      {97, N, 16, 83, 16, 83},    // 27 x 23
      {99, N, 2, 65, 2, 65},      // 4 x 5
      {40, S, 10, -60, 10, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " heading " << c.heading);
    const WarpRecord plain = world().sea_entry(c.area, c.heading);
    EXPECT_EQ(plain.area, c.area);
    EXPECT_EQ(plain.x, c.x);
    EXPECT_EQ(plain.y, c.y);
    const WarpRecord adjusted = world().sea_entry_adjusted(c.area, c.heading);
    EXPECT_EQ(adjusted.x, c.adj_x);
    EXPECT_EQ(adjusted.y, c.adj_y);
  }
}

TEST_F(WarpTest, open_and_closed_edges) {
  const int32_t open[] = {0, 1, 23, 40, 54, 78, 79, 80, 84, 85, 87, 89, 91, 93, 95, 97, 99, 100, 101, 102, 103, 104, 105};
  int count = 0;
  for (int32_t id = -3; id < 300; ++id) count += is_open_edge_area(id);
  EXPECT_EQ(count, 23);
  for (int32_t id : open) EXPECT_TRUE(is_open_edge_area(id)) << id;
  for (int32_t id : {2, 9, 43, 86, 106, 155}) EXPECT_FALSE(is_open_edge_area(id)) << id;

  // The 61st tile beyond an edge, only in the heading's direction.
  struct Case {
    int heading;
    int32_t x, y;
    bool past;
  };
  const Case cases[] = {
      {DIRECTION_UP, 5, -60, false},     {DIRECTION_UP, 5, -61, true},     {DIRECTION_UP, 500, -1, false},
      {DIRECTION_RIGHT, 100, 5, false},  {DIRECTION_RIGHT, 101, 5, true},  {DIRECTION_RIGHT, 5, 500, false},
      {DIRECTION_LEFT, -60, 5, false},   {DIRECTION_LEFT, -61, 5, true},   {DIRECTION_DOWN, 5, 80, false},
      {DIRECTION_DOWN, 5, 81, true},     {DIRECTION_DOWN, -500, 5, false},
  };
  enter(0, 0, 0);  // 40 x 20
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " at " << c.x << "," << c.y);
    world().hero.facing = c.heading;
    world().hero.x = c.x;
    world().hero.y = c.y;
    EXPECT_EQ(world().past_edge(), c.past);
    EXPECT_EQ(world().edge_travel(), c.past);
    if (c.past) enter(0, 0, 0);
  }
  enter(2, 0, 0);  // a closed area has no sea beyond it
  world().hero.x = -100;
  world().hero.facing = DIRECTION_LEFT;
  EXPECT_FALSE(world().edge_travel());
  EXPECT_EQ(world().area, 2);
}

TEST_F(WarpTest, the_ship_sails_over_the_edge_to_kabukabu_and_straight_back) {
  // East from the home island with the apparatus and the chronolabe; the
  // held key keeps the ship moving on the new area.
  g_player_state[PS_RESCUE_DONE] = 1;
  add_item(ITEM_APPARATUS);
  add_item(ITEM_CHRONOLABE);
  enter(0, 100, 9, DIRECTION_RIGHT);
  put_aboard(world());
  g_player_state[PS_SHIP_MAP] = 0;
  g_escape_count = 2;
  hold(DIRECTION_RIGHT);
  ticks(1 + 10);
  EXPECT_EQ(world().area, 78);
  EXPECT_EQ(world().hero.x, -60);
  EXPECT_EQ(world().hero.y, 18);
  EXPECT_EQ(world().hero.moving, 1) << "still under way on the new area";
  EXPECT_EQ(world().hero.next_x(), -59);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 78u);
  EXPECT_EQ(g_escape_count, 2);
  EXPECT_EQ(g_top_screen, &world());
  // Turning back at once: -59, then -60, -61 and the home island.
  hold(DIRECTION_LEFT);
  ticks(10 + 10 + 10);
  EXPECT_EQ(world().area, 0);
  EXPECT_EQ(world().hero.x, 100);
  EXPECT_EQ(world().hero.y, 9);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 0u);
}

TEST_F(WarpTest, waking_at_the_bed_after_the_kick_out_test_faces_south) {
  static std::vector<std::string> calls;
  calls.clear();
  g_rest_hooks.overstay_charge = [] {
    calls.push_back("overstay");
    // Thrown out of the village inn: the sleeping place moves outside.
    g_player_state[PS_SLEEP_MAP] = 2;
    g_player_state[PS_SLEEP_X] = 23;
    g_player_state[PS_SLEEP_Y] = 22;
  };
  g_rest_hooks.wake_up = [] {
    calls.push_back("wake up");
    return 7;
  };
  g_player_state[PS_SLEEP_MAP] = 6;
  g_player_state[PS_SLEEP_X] = 3;
  g_player_state[PS_SLEEP_Y] = 2;
  world().hero.facing = DIRECTION_LEFT;
  g_escape_count = 4;
  EXPECT_EQ(world().wake_at_bed(), 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"overstay", "wake up"}));
  EXPECT_EQ(world().area, 2);
  EXPECT_EQ(world().hero.x, 23);
  EXPECT_EQ(world().hero.y, 22);
  EXPECT_EQ(world().hero.facing, DIRECTION_DOWN);
  EXPECT_EQ(g_escape_count, 0);
  g_rest_hooks = RestHooks{};

  // A sleeping place from a damaged save that names no area: home.
  for (uint32_t bad : {86u, 156u, 300u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(bad);
    g_player_state[PS_SLEEP_MAP] = bad;
    world().wake_at_bed();
    EXPECT_EQ(world().area, 9);
    EXPECT_EQ(world().hero.x, 4);
    EXPECT_EQ(world().hero.y, 3);
    EXPECT_EQ(world().hero.facing, DIRECTION_DOWN);
  }
}

// Word n of a saved player state file.
uint32_t saved_word(const std::string& bytes, int n) {
  uint32_t w = 0;
  for (int b = 3; b >= 0; --b) w = w << 8 | static_cast<uint8_t>(bytes[static_cast<size_t>(4 * n + b)]);
  return w;
}

TEST_F(WarpTest, a_door_a_house_edge_and_the_twine_each_cross_fade_and_quick_save) {
  ScratchDir dir;
  const std::string quick = "playerdata/quicksave0005.qv";
  g_game_slot = 5;
  // A walk from a tile in a heading, or the twine's way out of an area.
  struct Case {
    const char* name;
    WarpRecord from;
    int heading;  // 0: the twine
    WarpRecord arrival;
  };
  const Case cases[] = {
      {"the shop door of Jagaimo Village", {2, 33, 22}, DIRECTION_UP, {8, 3, 5}},
      {"out of the shop over its edge", {8, 3, 5}, DIRECTION_DOWN, {2, 33, 22}},
      {"the escape twine from the first woods", {10, 3, 2}, 0, {0, 27, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(quick);
    g_top_screen = &world();
    world().hero.facing = c.heading != 0 ? c.heading : DIRECTION_DOWN;
    world().warp(c.from);
    g_escape_count = 3;
    if (c.heading != 0) {
      hold(c.heading);
      ticks(21);
      release();
    } else {
      world().run(world().map().way_out);
    }
    EXPECT_EQ(world().area, c.arrival.area);
    EXPECT_EQ(world().hero.x, c.arrival.x);
    EXPECT_EQ(world().hero.y, c.arrival.y);
    EXPECT_EQ(g_escape_count, 0);
    EXPECT_EQ(g_top_screen, &world().cross_fade);
    EXPECT_EQ(world().cross_fade.parent, &world());
    ASSERT_TRUE(scratch::path_exists(quick));
    const std::string saved = scratch::read_file(quick);
    ASSERT_EQ(saved.size(), 4096u);
    // The quick save wakes the hero where he arrived.
    EXPECT_EQ(saved_word(saved, PS_REST_TYPE), 9u);
    EXPECT_EQ(saved_word(saved, PS_SLEEP_MAP), static_cast<uint32_t>(c.arrival.area));
    EXPECT_EQ(saved_word(saved, PS_SLEEP_X), static_cast<uint32_t>(c.arrival.x));
    EXPECT_EQ(saved_word(saved, PS_SLEEP_Y), static_cast<uint32_t>(c.arrival.y));
    EXPECT_EQ(saved_word(saved, PS_ENTRY_X), static_cast<uint32_t>(c.arrival.x));
  }

  // Without a slot the same warp writes nothing.
  std::filesystem::remove(quick);
  g_game_slot = -1;
  g_top_screen = &world();
  world().run({2, 33, 22});
  EXPECT_EQ(g_top_screen, &world().cross_fade);
  EXPECT_TRUE(std::filesystem::is_empty("playerdata"));
}

}  // namespace
}  // namespace world_test
