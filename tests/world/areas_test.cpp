/*
 * Holds the area table against the data that must agree with it: its own ids, the exits that lead
 * from area to area, the compiled map grids and the grid files in the source tree. The first tests
 * walk g_areas and look ids up through find_area. The later ones build maps with create_area_map
 * and compare them with what find_map_grid returns. The last one swaps the global map maker and
 * has to put it back to null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/maps/map_text.h"
#include "world/areas.h"
#include "world/map_grids.h"
#include "world/tile_palette.h"

namespace {

TEST(Areas, ids_fill_zero_to_155_except_the_known_gaps) {
  std::set<int32_t> ids;
  for (const AreaData& area : g_areas) {
    EXPECT_TRUE(ids.insert(area.id).second) << "area " << area.id << " twice";
    // The address is compared: the lookup must return the table's own entry.
    EXPECT_EQ(find_area(area.id), &area);
  }
  std::set<int32_t> missing;
  for (int32_t id = 0; id < MAP_TOTAL; ++id)
    if (!ids.count(id)) missing.insert(id);
  std::set<int32_t> gaps{81, 86, 88, 90, 92, 94, 96, 98};
  for (int32_t id = 114; id <= 133; ++id) gaps.insert(id);
  // Comparing whole sets catches an area added in a gap as well as one that was lost.
  EXPECT_EQ(missing, gaps);
  // The loop above stops below MAP_TOTAL, so an id beyond it would go unnoticed without this check
  // of the largest.
  EXPECT_EQ(*ids.rbegin(), MAP_TOTAL - 1);
  EXPECT_EQ(find_area(86), nullptr);
  EXPECT_EQ(find_area(200), nullptr);
}

TEST(Areas, exits_and_warp_targets_name_existing_areas) {
  int exits = 0, twines = 0, without_edge = 0, most = 0;
  for (const AreaData& area : g_areas) {
    exits += area.exit_count;
    most = std::max(most, area.exit_count);
    for (int32_t i = 0; i < area.exit_count; ++i)
      EXPECT_NE(find_area(area.exits[i].target_map), nullptr) << "exit of area " << area.id;
    // An edge exit counts as absent when its area, x and y are all zero. One that leads to area 0
    // at x 5 is still an exit.
    const bool edge = area.edge_exit.area || area.edge_exit.x || area.edge_exit.y;
    if (edge) {
      EXPECT_NE(find_area(area.edge_exit.area), nullptr) << "edge of area " << area.id;
    } else {
      ++without_edge;
    }
    if (area.way_out_enabled) {
      ++twines;
      EXPECT_NE(find_area(area.way_out.area), nullptr) << "twine of area " << area.id;
    }
    EXPECT_TRUE(palette_position_used(area.outside_tile)) << "area " << area.id;
  }
  // These totals pin the table, so adding or removing an exit means changing them too.
  EXPECT_EQ(exits, 193);
  EXPECT_EQ(most, 16);
  EXPECT_EQ(twines, 65);
  EXPECT_EQ(without_edge, 24);  // the 23 open-edge areas and the endless woods
}

TEST(Areas, every_area_builds_a_map_with_its_compiled_grid) {
  for (const AreaData& area : g_areas) {
    const MapGrid* grid = find_map_grid(area.id);
    ASSERT_NE(grid, nullptr) << "area " << area.id;
    EXPECT_EQ(grid->width, area.width) << "area " << area.id;
    EXPECT_EQ(grid->height, area.height) << "area " << area.id;
    const std::unique_ptr<Map> map = create_area_map(area);
    EXPECT_EQ(map->grid, grid->cells);
    EXPECT_EQ(map->exit_count, area.exit_count);
    EXPECT_EQ(map->flee_to_entry, area.way_out_enabled);
  }
  // Each area has its grid by now; a count that differs points to a grid without an area.
  EXPECT_EQ(g_map_grid_count, AREA_COUNT);
}

TEST(Areas, compiled_grids_match_the_grid_files) {
  for (const AreaData& area : g_areas) {
    MapText text;
    std::string error;
    ASSERT_TRUE(read_map_file(map_file_path(QUELMOOR_SOURCE_DIR "/data/maps", area.id), &text,
                              &error))
        << error;
    const MapGrid* grid = find_map_grid(area.id);
    ASSERT_NE(grid, nullptr);
    // The sizes must agree first, because std::equal takes its length from the file's cells and
    // would read past a smaller grid.
    ASSERT_EQ(text.cells.size(), static_cast<size_t>(grid->width) * grid->height);
    EXPECT_TRUE(std::equal(text.cells.begin(), text.cells.end(), grid->cells))
        << "area " << area.id << " is out of date: rebuild";
  }
}

std::unique_ptr<Map> make_marked_map(const AreaData& area, const uint8_t* grid) {
  auto map = std::make_unique<Map>(area.width, area.height, grid, area.outside_tile, area.exits,
                                   area.exit_count, area.edge_exit, area.way_out,
                                   area.way_out_enabled, area.way_out_enabled);
  // A mark that an ordinary map does not carry, as its value there is 0.
  map->way_out_blocked = 7;
  return map;
}

TEST(Areas, the_story_maps_maker_builds_the_area_maps_when_set) {
  g_area_map_maker = make_marked_map;
  const std::unique_ptr<Map> map = create_area_map(*find_area(2));
  // Cleared before the last check, which needs the default way of building.
  g_area_map_maker = nullptr;
  EXPECT_EQ(map->way_out_blocked, 7);
  EXPECT_EQ(map->grid, find_map_grid(2)->cells);
  EXPECT_EQ(create_area_map(*find_area(2))->way_out_blocked, 0);
}

}  // namespace
