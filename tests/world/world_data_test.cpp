#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "map_checker.h"
#include "support/scratch_dir.h"
#include "world/tile_palette.h"

namespace {

const std::string MAPS = QUELMOOR_SOURCE_DIR "/data/maps";
const std::string FIXTURES = QUELMOOR_TEST_DATA;

std::vector<MapPoint> map_points() {
  std::vector<MapPoint> points;
  std::string error;
  EXPECT_TRUE(read_map_points(FIXTURES + "/map_points.txt", &points, &error)) << error;
  return points;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(WorldData, every_area_passes_the_map_checks) {
  const CheckReport report = check_world(load_world_maps(MAPS), map_points());
  for (const std::string& note : report.notes) std::printf("note: %s\n", note.c_str());
  EXPECT_TRUE(report.failures.empty()) << report.failures.size() << " failures:\n"
                                       << joined(report.failures);
}

// ---- Faults made by small edits of the real world ------------------------------

// Palette positions by what they are to the walker.
constexpr int32_t FLOOR = 8;   // wooden floor
constexpr int32_t WALL = 73;   // interior wall
constexpr int32_t WATER = 9;   // open sea
constexpr int32_t SHALLOWS = 15;  // shallow water near the shore
constexpr int32_t GRASS = 0;
constexpr int32_t EARTH = 4;       // bare earth in the mines
constexpr int32_t METAL_DECK = 42;
constexpr int32_t CLIFF = 54;
static_assert(TILE_PALETTE[FLOOR].flags == 0 && TILE_PALETTE[GRASS].flags == 0 && TILE_PALETTE[EARTH].flags == 0 &&
              TILE_PALETTE[METAL_DECK].flags == 0);
static_assert(TILE_PALETTE[WALL].flags == TILE_BLOCKED && TILE_PALETTE[CLIFF].flags == TILE_BLOCKED);
static_assert(TILE_PALETTE[WATER].flags == TILE_WATER && TILE_PALETTE[SHALLOWS].flags == TILE_WATER);

// The real world, and the edits a case makes to a copy of it.
struct World {
  WorldMaps maps;
  std::vector<MapPoint> points;
  // Changed exit tables, which the changed areas point into.
  std::deque<std::vector<MapExit>> exit_tables;

  AreaData& area(int32_t id) {
    for (AreaData& a : maps.areas)
      if (a.id == id) return a;
    ADD_FAILURE() << "no area " << id;
    return maps.areas.front();
  }
  MapText& map(int32_t id) { return maps.maps.at(id); }
  void set_tile(int32_t id, int32_t x, int32_t y, int32_t position) {
    MapText& m = map(id);
    m.cells.at(static_cast<size_t>(y) * m.width + x) = static_cast<uint8_t>(position);
  }
  // Exit i of an area, which the case may change.
  MapExit& exit(int32_t id, int32_t i) {
    AreaData& a = area(id);
    std::vector<MapExit> table(a.exits, a.exits + a.exit_count);
    exit_tables.push_back(table);
    a.exits = exit_tables.back().data();
    return exit_tables.back().at(static_cast<size_t>(i));
  }
  // The first point of that name.
  MapPoint& point(const std::string& name) {
    for (MapPoint& p : points)
      if (p.name == name) return p;
    ADD_FAILURE() << "no map point " << name;
    return points.front();
  }
  void add_point(int32_t area, int32_t x, int32_t y, const std::string& kind, const std::string& name) {
    MapPoint p;
    p.area = area;
    p.x = x;
    p.y = y;
    p.kind = kind;
    p.name = name;
    points.push_back(p);
  }
};

const World& real_world() {
  static const World world{load_world_maps(MAPS), map_points(), {}};
  return world;
}

struct FaultCase {
  const char* fault;
  void (*edit)(World&);
  std::vector<std::string> expected;  // every failure, in the order of the checks
};

// Each edit must bring out its own failures and nothing else.
void expect_faults(const std::vector<FaultCase>& cases) {
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.fault);
    World world = real_world();
    c.edit(world);
    const CheckReport report = check_world(world.maps, world.points);
    EXPECT_EQ(report.failures, c.expected) << "got:\n" << joined(report.failures);
  }
}

TEST(MapFaults, grids_that_do_not_fit_their_areas) {
  expect_faults({
      {"no grid for an area", [](World& w) { w.maps.maps.erase(9); },
       {"area 9 (MapHeroHome): has no grid file"}},
      {"a grid of another class", [](World& w) { w.map(9).class_name = "MapHeroHouse"; },
       {"area 9 (MapHeroHome): the grid file names the class MapHeroHouse"}},
      {"a grid of another size", [](World& w) { w.area(9).height = 5; },
       {"area 9 (MapHeroHome): the grid is 7x6, the area 7x5"}},
      {"another outside tile", [](World& w) { w.map(9).outside_tile = 46; },
       {"area 9 (MapHeroHome): the grid file gives outside tile 46, the area 45"}},
      {"a grid for no area",
       [](World& w) {
         MapText extra = w.map(9);
         extra.id = 200;
         w.maps.maps[200] = extra;
       },
       {"grid file of area 200, which the world does not have"}},
  });
}


// The grid files' reader: each fault of a file is told with its line.
TEST(MapFaults, grid_files_the_reader_refuses) {
  const std::string real = scratch::read_file(map_file_path(MAPS, 9));
  ASSERT_FALSE(real.empty());
  struct Case {
    const char* from;  // the first occurrence of this text of area 9's file ...
    const char* to;    // ... becomes this; a from of "" replaces the whole file
    const char* error;
  };
  const Case cases[] = {
      {"", "# nothing but a comment\n", "area_009.map:1: no area header"},
      {"outside=45", "outside 45", "area_009.map:2: expected \"area <id> <class> <width>x<height> outside=<position>\""},
      {"7x6", "0x6", "area_009.map:2: size out of range"},
      {"outside=45", "outside=27", "area_009.map:2: outside tile 27 is not a palette position with a tile"},
      {"key N 61 table", "key N table", "area_009.map:6: expected \"key <character> <position>\""},
      {"key N 61", "key ` 61", "area_009.map:6: the key character cannot be ` or a space"},
      {"key N 61", "key Q 61", "area_009.map:6: key 'Q' is defined twice"},
      {"key N 61", "key N 27", "area_009.map:6: position 27 is not a palette position with a tile"},
      {"rows\nwwwwwww\nwQUwNUw\nwz+++zw\nw+++++w\nwuu+++w\nwwwDwww\n", "", "area_009.map:10: no \"rows\" line"},
      {"wwwDwww\n", "", "area_009.map:17: only 5 rows, expected 6"},
      {"wz+++zw", "wz++zw", "area_009.map:14: row 2 has 6 characters, expected 7"},
      {"wz+++zw", "wz~++zw", "area_009.map:14: tile (2,2) uses '~', which has no key"},
      {"wwwDwww\n", "wwwDwww\nwwwwwww\n", "area_009.map:18: expected \"open <x>,<y>\" after the rows (is a row too many?)"},
      {"wwwDwww\n", "wwwDwww\nopen 7,1\n", "area_009.map:18: opened tile lies outside the grid"},
  };
  for (const Case& c : cases) {
    std::string text = real;
    if (*c.from == '\0') {
      text = c.to;
    } else {
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.from;
      text.replace(at, std::string(c.from).size(), c.to);
    }
    MapText map;
    std::string error;
    EXPECT_FALSE(parse_map_text(text, "area_009.map", &map, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
  MapText map;
  std::string error;
  EXPECT_TRUE(parse_map_text(real, "area_009.map", &map, &error)) << error;
  EXPECT_FALSE(read_map_file("nowhere/area_009.map", &map, &error));
  EXPECT_EQ(error, "nowhere/area_009.map: cannot be read");
}

// A file in the override folder takes the place of the real one; what the
// reader refuses, or a file of another area, is the only failure.
TEST(MapFaults, a_refused_grid_file_is_the_only_failure) {
  ScratchDir dir(false);
  const std::string real = scratch::read_file(map_file_path(MAPS, 9));
  struct Case {
    const char* from;
    const char* to;
    const char* failure;  // after the area and the file's path
  };
  const Case cases[] = {
      {"wz+++zw", "wz++zw", ":14: row 2 has 6 characters, expected 7"},
      {"area 9 ", "area 8 ", " holds area 8"},
  };
  for (const Case& c : cases) {
    std::string text = real;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    scratch::write_file(map_file_path(dir.path(), 9), text);
    const CheckReport report = check_world(load_world_maps(MAPS, dir.path()), map_points());
    EXPECT_EQ(report.failures,
              std::vector<std::string>{"area 9 (MapHeroHome): " + map_file_path(dir.path(), 9) + c.failure});
  }
}


// Walls across a map, filled tiles and moved points: the fault of each case
// and all it brings out.
void fill_row(World& w, int32_t area, int32_t y, int32_t x0, int32_t x1, int32_t position) {
  for (int32_t x = x0; x <= x1; ++x) w.set_tile(area, x, y, position);
}

// Every cell of an area whose tile has the flag becomes the position.
void replace_flagged(World& w, int32_t area, uint32_t flag, int32_t position) {
  for (uint8_t& c : w.map(area).cells)
    if (c != GRID_EMPTY && (TILE_PALETTE[c].flags & flag) != 0) c = static_cast<uint8_t>(position);
}

TEST(MapFaults, warps_and_exits_that_lead_nowhere_or_start_nowhere) {
  expect_faults({
      {"an escape twine into no area", [](World& w) { w.area(10).way_out.area = 200; },
       {"area 10 (MapWoods1): the escape twine leads to area 200, which does not exist"}},
      {"an escape twine onto the sea", [](World& w) { w.area(10).way_out = {0, 1, 0}; },
       {"area 0 (MapHomeIsland) (1,0): the arrival of the escape twine of area 10 (MapWoods1) cannot be stood on"}},
      // One row below the city gate's grid, on the grass before the gate.
      {"an arrival one row past the grid", [](World& w) { w.exit(78, 1).target_y = 32; },
       {"area 147 (MapKabuCityGate) (64,32): the arrival of the exit to area 147 of area 78 (MapKabukabu) lies "
        "outside the grid"}},
      // The couple's door moved into a wall, or out of the house: the house
      // is still left over its edge, and the bad exit is told once.
      {"an exit inside a wall",
       [](World& w) {
         w.exit(28, 0).source_x = 0;
         w.exit(28, 0).source_y = 0;
       },
       {"area 28 (MapCoupleHouse) (0,0): the exit to area 23 starts on a tile that cannot be entered"}},
      {"an exit outside the grid", [](World& w) { w.exit(28, 0).source_x = 20; },
       {"area 28 (MapCoupleHouse) (20,8): the exit to area 23 lies outside the grid"}},
  });
}

TEST(MapFaults, exits_and_ways_back_that_cannot_be_walked) {
  expect_faults({
      // A wall across the throne room between the king's scene warp and the
      // door.
      {"a wall between an arrival and the exit", [](World& w) { fill_row(w, 15, 11, 1, 7, WALL); },
       {"area 15 (MapThroneRoom) (5,13): the exit to area 14 cannot be reached from the arrival at (4,5) "
        "(the warp to scene warp to the throne room)"}},
      // Around the hero's home lies rock instead of the yard: coming in from
      // the island, he cannot walk back out over the edge.
      {"no way back",
       [](World& w) {
         w.area(9).outside_tile = 46;
         w.map(9).outside_tile = 46;
       },
       {"area 9 (MapHeroHome) (3,5): no way back to area 0 from the arrival at (3,5) (the exit of area 0 "
        "(MapHomeIsland) at (8,14))"}},
      {"a prop in the only way to the exit", [](World& w) { w.add_point(15, 5, 12, "prop", "TestProp"); },
       {"area 15 (MapThroneRoom) (5,13): the exit to area 14 is cut off by placed objects from the arrival at "
        "(4,5)"}},
  });
}

TEST(MapFaults, placed_objects_and_townsfolk_out_of_reach) {
  expect_faults({
      {"a point in no area", [](World& w) { w.add_point(200, 1, 1, "prop", "TestProp"); },
       {"map point TestProp names area 200, which does not exist"}},
      {"a prop in a wall", [](World& w) { w.add_point(9, 0, 0, "prop", "TestProp"); },
       {"area 9 (MapHeroHome) (0,0): prop TestProp stands on a tile that cannot be entered"}},
      {"a prop outside the grid", [](World& w) { w.add_point(9, 50, 50, "prop", "TestProp"); },
       {"area 9 (MapHeroHome) (50,50): prop TestProp lies outside the grid"}},
      {"a chest in a wall", [](World& w) { w.set_tile(5, 2, 5, WALL); },
       {"area 5 (MapJagaimoGrumpyHouse) (2,5): chest GoldChest stands on a tile that cannot be entered"}},
      {"a chest walled in",
       [](World& w) {
         for (auto [x, y] : {std::pair{2, 4}, {1, 5}, {3, 5}, {2, 6}}) w.set_tile(5, x, y, WALL);
       },
       {"area 5 (MapJagaimoGrumpyHouse) (2,5): chest GoldChest cannot be faced from any tile the hero reaches"}},
      {"a bed walled in",
       [](World& w) {
         for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) w.set_tile(5, x, y, WALL);
       },
       {"area 5 (MapJagaimoGrumpyHouse) (2,2): touch ActorStayOffOfMy cannot be stepped on: no path leads there"}},
      {"a gap in the shop counter", [](World& w) { w.set_tile(8, 3, 2, FLOOR); },
       {"area 8 (MapJagaimoShop) (3,1): keeper ActorVillageShopKeeper can be walked up to: no counter separates "
        "him from the hero"}},
      {"a wall for a piece of the counter", [](World& w) { w.set_tile(8, 1, 2, WALL); },
       {"area 8 (MapJagaimoShop) (1,1): keeper ActorAreYouTryingTo cannot be spoken to across a counter"}},
      {"a locked door with a way round it",
       [](World& w) {
         for (int32_t y : {109, 110, 111}) w.set_tile(57, 12, y, METAL_DECK);
       },
       {"area 57 (MapMachineShaftA) (13,110): door LockedDoor closes no passage: the way around is open"}},
      {"a crossing on dry land", [](World& w) { w.set_tile(78, 46, 36, GRASS); },
       {"area 78 (MapKabukabu) (46,36): crossing StoryCrossing must lie on water"}},
      {"a crossing to water", [](World& w) { w.set_tile(78, 46, 35, WATER); },
       {"area 78 (MapKabukabu) (46,36): crossing StoryCrossing must join reachable land north and south of it"}},
      {"the ship on the beach", [](World& w) { w.set_tile(0, 4, 5, GRASS); },
       {"area 0 (MapHomeIsland) (4,5): the ship is moored on a tile that is not open water"}},
      {"the ship out at sea",
       [](World& w) {
         MapPoint& ship = w.point("where the ship is first moored");
         ship.x = 1;
         ship.y = 1;
       },
       {"area 0 (MapHomeIsland) (1,1): the ship is moored where no shore the hero reaches touches it"}},
      {"a wall marker beside no exit", [](World& w) { w.add_point(9, 5, 4, "wall_marker", "TestMarker"); },
       {"area 9 (MapHeroHome) (5,4): wall_marker TestMarker does not stand between two exits"}},
  });
}

TEST(MapFaults, townsfolk_without_room_to_walk) {
  expect_faults({
      {"a wanderer outside its rectangle", [](World& w) { w.point("ActorILoveBeingMayor").x1 = 4; },
       {"area 34 (MapMayorHall) (5,3): wander ActorILoveBeingMayor starts outside its wander rectangle"}},
      // 3..8 on row 3 takes in the wall at (8,3).
      {"a narrow rectangle over a wall", [](World& w) { w.point("ActorILoveBeingMayor").x1 = 8; },
       {"area 34 (MapMayorHall) (5,3): wander ActorILoveBeingMayor cannot walk the whole of its narrow "
        "rectangle"}},
      // The shopkeeper in the corner behind the counter, told to wander the
      // shop's top three rows: his corner is one tile.
      {"a wanderer boxed in",
       [](World& w) {
         MapPoint& keeper = w.point("ActorAreYouTryingTo");
         keeper.kind = "keeper_wander";
         keeper.has_rect = true;
         keeper.x0 = 0, keeper.x1 = 6, keeper.y0 = 0, keeper.y1 = 2;
       },
       {"area 8 (MapJagaimoShop) (1,1): keeper_wander ActorAreYouTryingTo has no room to walk"}},
  });
}

TEST(MapFaults, sealed_chambers_that_are_not) {
  expect_faults({
      // Four tiles of floor from the chamber east to the mine's passage.
      {"a passage into the chamber",
       [](World& w) {
         fill_row(w, 31, 33, 30, 33, EARTH);
         MapPoint& spot = w.point("MessageSpot \"Cheater!\"");
         spot.size = 0;
         spot.has_rect = false;
       },
       {"area 31 (MapAncientMine2) (28,29): sealed MessageSpot \"Cheater!\" can be reached on foot"}},
      // A gap in the top wall of the hero's home, behind the bookshelf.
      {"a chamber open to the edge",
       [](World& w) {
         w.set_tile(9, 1, 0, FLOOR);
         w.add_point(9, 1, 0, "sealed", "TestSpot");
       },
       {"area 9 (MapHeroHome) (1,0): sealed TestSpot lies in a chamber that is open to the edge"}},
      {"a chamber of another size", [](World& w) { w.point("MessageSpot \"Cheater!\"").size = 20; },
       {"area 31 (MapAncientMine2) (28,29): sealed MessageSpot \"Cheater!\" lies in a chamber of 19 tiles, not 20"}},
      // Its lowest row, 35, runs from x 26 to 28.
      {"a chamber beyond its bounds", [](World& w) { w.point("MessageSpot \"Cheater!\"").y1 = 34; },
       {"area 31 (MapAncientMine2) (26,35): the chamber of sealed MessageSpot \"Cheater!\" reaches beyond its "
        "bounds"}},
  });
}

TEST(MapFaults, shores_the_ship_cannot_use) {
  // Islet 99 is 4x5 and its ships line up on (2, 3); they come in from 60
  // tiles out.
  expect_faults({
      {"an islet under water",
       [](World& w) {
         for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}) w.set_tile(99, x, y, WATER);
       },
       {"area 99 (MapIslet99): has no land to stand on"}},
      {"an islet walled by cliffs", [](World& w) { replace_flagged(w, 99, TILE_WATER, CLIFF); },
       {"area 99 (MapIslet99) (64,3): a ship sailing west from here finds no shore that leads to the rest of the "
        "area",
        "area 99 (MapIslet99) (2,-60): a ship sailing south from here finds no shore that leads to the rest of "
        "the area",
        "area 99 (MapIslet99) (2,65): a ship sailing north from here finds no shore that leads to the rest of "
        "the area",
        "area 99 (MapIslet99) (-60,3): a ship sailing east from here finds no shore that leads to the rest of "
        "the area"}},
      {"an islet in a sea of grass",
       [](World& w) {
         w.area(99).outside_tile = GRASS;
         w.map(99).outside_tile = GRASS;
       },
       {"area 99 (MapIslet99) (64,3): a ship sailing west arrives on a tile it cannot enter",
        "area 99 (MapIslet99) (2,-60): a ship sailing south arrives on a tile it cannot enter",
        "area 99 (MapIslet99) (2,65): a ship sailing north arrives on a tile it cannot enter",
        "area 99 (MapIslet99) (-60,3): a ship sailing east arrives on a tile it cannot enter"}},
      // The woods above the passage to the glade (3, 16) walled off, and a
      // cove cut into them: a ship lands at (2, 15), where the only way on
      // is through the passage, which leaves the isle.
      {"a cove behind an exit",
       [](World& w) {
         w.set_tile(40, 3, 14, CLIFF);
         w.set_tile(40, 1, 15, SHALLOWS);
       },
       {"area 40 (MapWoodsIsle) (16,16): the exit to area 41 cannot be reached from the shore at (2,15)"}},
  });
}

TEST(MapFaults, slime_areas_without_work_for_the_tools) {
  expect_faults({
      {"no woods", [](World& w) { replace_flagged(w, 1, TILE_FOREST, GRASS); },
       {"area 1 (MapCaveShore): no reachable woods where the woodaxe and the sickle work"}},
      {"no hills", [](World& w) { replace_flagged(w, 1, TILE_HILL, GRASS); },
       {"area 1 (MapCaveShore): no reachable woods beside a hill, where the shovel finds stones"}},
      {"no mountains", [](World& w) { replace_flagged(w, 1, TILE_MOUNTAIN, CLIFF); },
       {"area 1 (MapCaveShore): no reachable woods beside a mountain, where the pick finds rocks"}},
  });
}

TEST(MapFaults, map_point_lines_the_reader_refuses) {
  ScratchDir dir(false);
  struct Case {
    const char* line;
    const char* error;  // after the file's path
  };
  const Case cases[] = {
      {"9 3,2\n", ":1: expected \"<area> <x>,<y> <kind>\""},
      {"9 3;2 prop\n", ":1: expected \"<area> <x>,<y> <kind>\""},
      {"# a comment\n9 3,2 prop big # FlickerProp\n", ":2: unknown word \"big\""},
  };
  for (const Case& c : cases) {
    const std::string path = dir.path() + "/points.txt";
    scratch::write_file(path, c.line);
    std::vector<MapPoint> points;
    std::string error;
    EXPECT_FALSE(read_map_points(path, &points, &error)) << c.line;
    EXPECT_EQ(error, path + c.error);
  }
  std::vector<MapPoint> points;
  std::string error;
  EXPECT_FALSE(read_map_points(dir.path() + "/none.txt", &points, &error));
  EXPECT_EQ(error, dir.path() + "/none.txt: cannot be read");
}

}  // namespace
