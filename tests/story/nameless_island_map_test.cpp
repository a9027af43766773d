// The nameless island's objects on the world's grids: the village and its
// houses, the countryside and the tinker's house, in every story state that
// changes them, stand where the map list has them, and the map checks hold
// on what they place (the "Cheater!" chest among them, walled in for good).

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map_list_check.h"
#include "region_fixture.h"
#include "world/player_state.h"

namespace story_test {
namespace {

// The island's areas that place objects, but for the treasure rooms.
const int32_t ISLAND_AREAS[] = {27, 28, 31, 32, 33, 34, 35, 36, 38};

class NamelessIslandMapTest : public RegionTest {};

TEST_F(NamelessIslandMapTest, objects_stand_where_the_map_list_has_them_and_the_map_checks_hold) {
  MapListCheck check(std::set<int32_t>(std::begin(ISLAND_AREAS), std::end(ISLAND_AREAS)));
  struct State {
    uint32_t weapon, ingot, toll, forging;
  };
  // The weapon picks the village's and the hall's sets; the errand's words
  // the tinker or the smith.
  const State states[] = {
      {WEAPON_FARM_HOE, 0, 0, 0},
      {WEAPON_BATTLE_AXE, 1, 1, 0},
      {WEAPON_CEREMONIAL_GLAIVE, 1, 1, 1},
  };
  for (const State& s : states) {
    SCOPED_TRACE("weapon " + std::to_string(s.weapon) + ", words 60, 61, 66: " + std::to_string(s.ingot) + " " +
                 std::to_string(s.toll) + " " + std::to_string(s.forging));
    reset_player_state();
    g_player_state[PS_WEAPON] = s.weapon;
    g_player_state[PS_TINKER_INGOT_GIVEN] = s.ingot;
    g_player_state[PS_TINKER_TOLL_PAID] = s.toll;
    g_player_state[PS_SMITH_FORGING] = s.forging;
    check.visit(*this);
  }
  check.check_maps();
}

TEST_F(NamelessIslandMapTest, each_object_state_word_of_the_island_belongs_to_one_chest) {
  // The shovel 60, the woodaxe 61, the hut's empty chest 62, the mine's
  // nine 75..83 and the book 84; the treasure rooms keep 63..74.
  const std::map<int32_t, std::set<std::string>> owners =
      object_state_owners(*this, std::vector<int32_t>(std::begin(ISLAND_AREAS), std::end(ISLAND_AREAS)));
  std::set<int32_t> expected = {60, 61, 62};
  for (int32_t k = 75; k <= 84; ++k) expected.insert(k);
  std::set<int32_t> used;
  for (const auto& [k, who] : owners) {
    used.insert(k);
    EXPECT_EQ(who.size(), 1u) << "word " << k << " is shared";
  }
  EXPECT_EQ(used, expected);
}

}  // namespace
}  // namespace story_test
