#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_checker.h"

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

}  // namespace

namespace {

// Each fixture replaces one area's grid file with a copy broken in one way;
// the checks must name the area and the tile.
struct BrokenCase {
  const char* folder;
  const char* expected;
};

const BrokenCase BROKEN[] = {
    {"short_row", "area_009.map:14: row 2 has 6 characters, expected 7"},
    {"unknown_key", "tile (2,2) uses '~', which has no key"},
    {"empty_position", "position 27 is not a palette position with a tile"},
    {"wrong_outside", "area 9 (MapHeroHome): the grid file gives outside tile 46, the area 45"},
    {"wrong_size", "area 9 (MapHeroHome): the grid is 7x5, the area 7x6"},
    {"blocked_exit",
     "area 0 (MapHomeIsland) (8,14): the exit to area 9 starts on a tile that cannot be entered"},
    {"unreachable_exit", "area 0 (MapHomeIsland) (27,14): the exit to area 10 cannot be reached"},
    // A step that ends on an exit leaves the area, so no path runs across one.
    {"exit_in_the_way",
     "area 109 (MapKabuNest) (13,12): the exit to area 111 cannot be reached from the arrival at "
     "(3,3)"},
    // The machine island's quarters are joined through other areas, but an
    // exit that no quarter reaches is still found.
    {"quarter_exit_walled",
     "area 54 (MapMachineIsland) (30,37): the exit to area 55 cannot be reached from the arrival "
     "at (26,31)"},
    {"no_way_back", "area 9 (MapHeroHome) (3,5): "},
    {"chest_in_wall", "area 5 (MapJagaimoGrumpyHouse) (2,5): chest GoldChest stands on a tile"},
    {"keeper_reachable",
     "area 8 (MapJagaimoShop) (3,1): keeper ActorVillageShopKeeper can be walked up to"},
    {"ship_on_land", "area 0 (MapHomeIsland) (4,5): the ship is moored on a tile that is not"},
    {"sea_walled", "area 99 (MapIslet99) "},
    {"no_hills", "area 40 (MapWoodsIsle): no reachable woods beside a hill"},
    {"door_round", "area 57 (MapMachineShaftA) (13,110): door LockedDoor closes no passage"},
    {"chamber_open", "area 31 (MapAncientMine2) (28,29): sealed MessageSpot \"Cheater!\" can be"},
    {"wanderer_boxed", "area 34 (MapMayorHall) (5,3): wander ActorILoveBeingMayor cannot walk"},
    {"crossing_dry", "area 78 (MapKabukabu) (46,36): crossing StoryCrossing must lie on water"},
    {"guest_bed_walled", "area 39 (MapTavernBackRoom) (4,5): arrive"},
};

TEST(WorldData, broken_fixtures_are_rejected_with_their_area_and_tile) {
  const std::vector<MapPoint> points = map_points();
  for (const BrokenCase& c : BROKEN) {
    const CheckReport report =
        check_world(load_world_maps(MAPS, FIXTURES + "/broken/" + c.folder), points);
    const std::string all = joined(report.failures);
    EXPECT_NE(all.find(c.expected), std::string::npos)
        << c.folder << ": expected a failure containing\n  " << c.expected << "\ngot:\n"
        << all;
  }
}

}  // namespace
