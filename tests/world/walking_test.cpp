// The hero and his ship on the map: walking under a held direction, the
// hill pause, walls, boarding and leaving the ship, and the camera.

#include <gtest/gtest.h>

#include "world/item_table.h"
#include "world/inventory.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using WalkingTest = WorldTest;

TEST_F(WalkingTest, a_held_direction_walks_on_tile_after_tile_at_the_hero_s_speed) {
  // The first tick starts the step; each tile then takes 40 pixels at the
  // hero's speed: 2 on foot (20 ticks), 3 with a running shoe (14 ticks:
  // 3, 6, ..., 39, 42), 4 aboard (10 ticks). A held key walks on without a
  // halt between tiles.
  struct Case {
    const char* name;
    bool shoe;
    bool aboard;
    int ticks_per_tile;
    int speed;
  };
  const Case cases[] = {
      {"on foot", false, false, 20, 2},
      {"running shoe", true, false, 14, 3},
      {"aboard", false, true, 10, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    if (c.shoe) add_item(ITEM_RUNNING_SHOE);
    make_area(TEST_AREA, {c.aboard ? "~~~~~~~~~~" : ".........."}, c.aboard ? WATER : FLOOR);
    enter(TEST_AREA, 1, 0, DIRECTION_RIGHT);
    if (c.aboard) {
      world().hero.vehicle = &world().ship;
      world().ship.rider = 1;
    }
    hold(DIRECTION_RIGHT);
    ticks(1);
    EXPECT_EQ(world().hero.moving, 1);
    EXPECT_EQ(world().hero.x, 1);
    ticks(c.ticks_per_tile - 1);
    EXPECT_EQ(world().hero.x, 1);
    EXPECT_EQ(world().hero.step_offset, (c.ticks_per_tile - 1) * c.speed);
    EXPECT_LT(world().hero.step_offset, 40);
    ticks(1);
    EXPECT_EQ(world().hero.x, 2);
    EXPECT_EQ(world().hero.step_offset, 0);
    EXPECT_EQ(world().hero.moving, 1) << "the next step starts in the same tick";
    ticks(2 * c.ticks_per_tile);
    EXPECT_EQ(world().hero.x, 4);
    release();
    ticks(c.ticks_per_tile);
    EXPECT_EQ(world().hero.x, 5);
    EXPECT_EQ(world().hero.moving, 0) << "a released key ends the walk at the next tile";
    EXPECT_EQ(world().area, TEST_AREA);
  }
}

TEST_F(WalkingTest, a_hill_holds_the_hero_for_twelve_ticks_even_with_the_key_held) {
  make_area(TEST_AREA, {"..h......."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  hold(DIRECTION_RIGHT);
  ticks(41);  // start, then two tiles of 20 ticks: the second ends on the hill
  ASSERT_EQ(world().hero.x, 2);
  EXPECT_EQ(world().hero.pause, 12);
  for (int i = 0; i < 12; ++i) {
    ticks(1);
    EXPECT_EQ(world().hero.x, 2);
    EXPECT_EQ(world().hero.step_offset, 0) << "tick " << i + 1 << " of the pause";
  }
  ticks(19);
  EXPECT_EQ(world().hero.x, 2);
  ticks(1);
  EXPECT_EQ(world().hero.x, 3) << "the hill cost exactly 12 ticks";
  EXPECT_EQ(world().hero.pause, 0) << "no pause after a floor tile";
}

TEST_F(WalkingTest, a_wall_turns_the_hero_without_moving_him_and_a_pending_battle_starts_while_he_stands) {
  static int calls = 0;
  static int pending_seen = 0;
  calls = 0;
  pending_seen = 0;
  g_encounter_hooks.start_pending_battle = [] {
    calls += 1;
    pending_seen += g_battle_pending;
    g_battle_pending = 0;
    return 0;
  };
  make_area(TEST_AREA, {"###", "#.#", "###"}, WALL);
  enter(TEST_AREA, 1, 1, DIRECTION_DOWN);
  g_battle_pending = 1;
  hold(DIRECTION_LEFT);
  ticks(5);
  EXPECT_EQ(world().hero.facing, DIRECTION_LEFT);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(world().hero.moving, 0);
  EXPECT_EQ(calls, 5) << "every standing tick asks for the pending battle";
  EXPECT_EQ(pending_seen, 1);
  // The pending battle held him on the first tick; he turned from the second.
  hold(DIRECTION_UP);
  ticks(1);
  EXPECT_EQ(world().hero.facing, DIRECTION_UP);
}

TEST_F(WalkingTest, a_pending_battle_or_a_busy_world_keeps_the_hero_from_starting_a_step) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_DOWN);
  hold(DIRECTION_RIGHT);
  g_encounter_hooks.start_pending_battle = [] { return 0; };  // never starts, never clears
  g_battle_pending = 1;
  ticks(3);
  EXPECT_EQ(world().hero.moving, 0);
  EXPECT_EQ(world().hero.facing, DIRECTION_DOWN) << "he does not even turn";
  g_battle_pending = 0;
  world().request_outfit();  // a scene request keeps the world busy until the update runs it
  world().flash_requested = 1;
  ticks(1);
  EXPECT_EQ(world().hero.moving, 0) << "the hurt flash is still to be drawn";
  world().draw();
  ticks(1);
  EXPECT_EQ(world().hero.moving, 1);
}

TEST_F(WalkingTest, boarding_and_leaving_the_ship_keep_its_words) {
  // The ship lies at (4, 0). The hero walks onto it from the shore, sails
  // east, then turns south to the land and leaves it on the water tile he
  // left from, pointing south.
  make_area(TEST_AREA, {"....~~~~~", ".......~~"}, WATER);
  g_player_state[PS_SHIP_OWNED] = 1;
  g_player_state[PS_SHIP_MAP] = TEST_AREA;
  g_player_state[PS_SHIP_X] = 4;
  g_player_state[PS_SHIP_Y] = 0;
  g_player_state[PS_SHIP_FACING] = DIRECTION_RIGHT;
  enter(TEST_AREA, 2, 0, DIRECTION_RIGHT);
  ASSERT_EQ(world().object_count(), 2);
  EXPECT_EQ(world().object_at(0), static_cast<MapObject*>(&world().ship));
  EXPECT_EQ(world().object_at(1), static_cast<MapObject*>(&world().hero));

  hold(DIRECTION_RIGHT);
  ticks(21);
  ASSERT_EQ(world().hero.x, 3);
  EXPECT_EQ(world().hero.vehicle, nullptr);
  ticks(20);
  ASSERT_EQ(world().hero.x, 4);
  EXPECT_EQ(world().hero.vehicle, &world().ship) << "boarded at the end of the step onto the ship";
  EXPECT_EQ(world().ship.rider, 1);
  ticks(10);  // the first tile aboard, at 4 pixels a tick
  EXPECT_EQ(world().hero.x, 5);
  EXPECT_EQ(world().ship.x, 4) << "the ship object keeps its old tile while ridden";
  EXPECT_EQ(g_player_state[PS_SHIP_X], 4u);

  hold(DIRECTION_DOWN);
  ticks(10);  // the step east under way ends at (6, 0); south of it is land
  const int32_t water_x = world().hero.x;
  ASSERT_EQ(water_x, 6);
  EXPECT_EQ(world().hero.moving, 1) << "stepping south onto the land";
  EXPECT_EQ(world().hero.vehicle, nullptr) << "left the ship when the step towards land began";
  EXPECT_EQ(world().ship.rider, 0);
  EXPECT_EQ(world().ship.x, water_x);
  EXPECT_EQ(g_player_state[PS_SHIP_X], static_cast<uint32_t>(water_x));
  EXPECT_EQ(g_player_state[PS_SHIP_Y], 0u);
  EXPECT_EQ(g_player_state[PS_SHIP_FACING], static_cast<uint32_t>(DIRECTION_DOWN));
  EXPECT_EQ(world().hero.speed(), 2);
  ticks(20);
  EXPECT_EQ(world().hero.y, 1);
  EXPECT_EQ(world().hero.x, water_x);
}

TEST_F(WalkingTest, the_camera_follows_the_step_so_the_hero_stays_at_379_279) {
  make_area(TEST_AREA, {"..........", "..........", "........#.", ".........."});
  enter(TEST_AREA, 5, 2, DIRECTION_RIGHT);
  EXPECT_EQ(world().camera_x(), 5 * 40 - 379);
  EXPECT_EQ(world().camera_y(), 2 * 40 - 279);
  hold(DIRECTION_RIGHT);
  ticks(1 + 7);  // 14 pixels into the step
  ASSERT_EQ(world().hero.step_offset, 14);
  EXPECT_EQ(world().camera_x(), 5 * 40 + 14 - 379);
  EXPECT_EQ(world().hero.screen_x(world()), 379);
  EXPECT_EQ(world().hero.screen_y(world()), 279);
  // The wall two tiles east of the hero's tile is drawn 14 pixels further left.
  EXPECT_EQ(world().tile_to_screen_x(8, 0), 379 + 3 * 40 - 14);
  world().draw();
  const int32_t wall_left = 379 + 3 * 40 - 14;
  EXPECT_EQ(pixel(wall_left, 279 + 5), tile_colour(WALL));
  EXPECT_EQ(pixel(wall_left - 1, 279 + 5), tile_colour(FLOOR));
  // The hero: set G (farm clothes, farm hoe), facing east, phase 0.
  EXPECT_EQ(pixel(379, 279), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 6));
  EXPECT_EQ(pixel(418, 318), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 6));
  EXPECT_NE(pixel(419, 279), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 6));

  // North: the view moves up with him.
  release();
  ticks(40);
  hold(DIRECTION_UP);
  ticks(1 + 5);
  ASSERT_EQ(world().hero.facing, DIRECTION_UP);
  EXPECT_EQ(world().camera_y(), 2 * 40 - 10 - 279);
  EXPECT_EQ(world().hero.screen_y(world()), 279);
}

TEST_F(WalkingTest, the_view_is_not_held_at_the_map_border) {
  // At the map's corner the outside tile fills the rest of the view.
  make_area(TEST_AREA, {"..", ".."}, WALL);
  enter(TEST_AREA, 0, 0, DIRECTION_DOWN);
  world().draw();
  EXPECT_EQ(pixel(379 + 20, 279 + 45), tile_colour(FLOOR)) << "the tile south of the hero";
  EXPECT_EQ(pixel(379 - 20, 279 + 20), tile_colour(WALL)) << "west of the map";
  EXPECT_EQ(pixel(0, 0), tile_colour(WALL));
  EXPECT_EQ(pixel(799, 599), tile_colour(WALL));
  EXPECT_EQ(pixel(379 + 20, 279 + 20), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 2));
}

}  // namespace
}  // namespace world_test
