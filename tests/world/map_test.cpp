#include <gtest/gtest.h>

#include "world/areas.h"
#include "world/map.h"
#include "world/tile_palette.h"

namespace {

// 3 x 2 cells: floor, wall, empty / counter, water, hill; outside: woods.
const uint8_t SMALL_GRID[] = {0, 46, GRID_EMPTY, 39, 9, 2};

Map small_map() { return Map(3, 2, SMALL_GRID, 1, nullptr, 0, {}, {}, 0, 0); }

TEST(MapTileFlags, answers_from_the_cell_inside_and_from_the_outside_tile_elsewhere) {
  const Map map = small_map();
  struct Case {
    int32_t x, y;
    uint32_t mask;
    int32_t expected;
  } cases[] = {
      {0, 0, TILE_BLOCKED, 0},                  // floor
      {1, 0, TILE_BLOCKED, 1},                  // wall
      {2, 0, TILE_FOREST, 1},                   // empty cell: the outside woods
      {2, 0, TILE_BLOCKED, 0},
      {-1, 0, TILE_FOREST, 1},                  // left of the grid
      {3, 0, TILE_FOREST, 1},                   // x = width
      {0, 2, TILE_FOREST, 1},                   // y = height
      {0, -1, TILE_FOREST, 1},
      {1, 1, TILE_FOREST, 0},                   // water inside is not woods
      {0, 1, TILE_COUNTER, 1},                  // a counter is also blocked
      {0, 1, TILE_BLOCKED, 1},
      {1, 1, TILE_BLOCKED | TILE_FOREST, 0},    // water carries neither
      {1, 1, TILE_BLOCKED | TILE_WATER, 1},     // any bit of the mask answers
      {2, 1, TILE_PAUSE, 1},                    // the hill slows the walk
      {2, 1, TILE_HILL | TILE_MOUNTAIN, 1},
      {2, 1, 0, 0},                             // an empty mask never matches
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.tile_flags(c.x, c.y, c.mask), c.expected)
        << "at (" << c.x << "," << c.y << ") mask " << c.mask;
  }
}

TEST(MapTileFlags, the_endless_woods_answer_as_woods_however_far_out) {
  const std::unique_ptr<Map> nook = create_area_map(*find_area(43));
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {-1, 0}, {2, 1}, {1000000, -1000000}, {-7, 99999}}) {
    EXPECT_EQ(nook->tile_flags(x, y, TILE_FOREST), 1) << x << "," << y;
    EXPECT_EQ(nook->tile_flags(x, y, TILE_BLOCKED | TILE_WATER), 0) << x << "," << y;
  }
}

TEST(Map, keeps_its_own_copy_of_the_exits_until_they_are_freed) {
  MapExit exits[] = {{9, 3, 5, 8, 14}, {14, 18, 37, 29, 4}};
  Map map(40, 20, nullptr, 9, exits, 2, {}, {}, 0, 0);
  exits[0].target_map = 77;
  ASSERT_EQ(map.exit_count, 2);
  EXPECT_EQ(map.exits[0].target_map, 9);
  EXPECT_EQ(map.exits[1].source_y, 4);
  map.free_exits();
  EXPECT_EQ(map.exit_count, 0);
  EXPECT_EQ(map.exits, nullptr);

  Map none(7, 6, nullptr, 45, nullptr, 0, {0, 8, 14}, {}, 0, 0);
  EXPECT_EQ(none.exits, nullptr);
  EXPECT_EQ(none.edge_exit.x, 8);
}

TEST(Map, base_spawn_creates_nothing_and_tiles_are_forty_pixels) {
  Map map = small_map();
  int32_t count = 12;
  map.spawn_objects(&count, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(map.tile_width(), 40);
  EXPECT_EQ(map.tile_height(), 40);
  EXPECT_EQ(map.way_out_blocked, 0);
}

}  // namespace
