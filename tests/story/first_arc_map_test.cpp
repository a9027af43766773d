// The first arc's objects on the world's grids: every object its areas
// place, in every story state that changes them, is one of the points the
// world's map list names, of a kind that fits; and the world's map checks,
// run on the points the spawns give instead of the list's, find every
// object on a tile its kind allows, faced or stepped on from where the
// hero walks, and no exit cut off.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map_list_check.h"
#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"

namespace story_test {
namespace {

// The areas of the home island, the castle and the slime cave that place objects.
const int32_t ARC_AREAS[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

class FirstArcMapTest : public RegionTest {
 protected:
  // Every state that changes what these areas place: the rescue, the ship,
  // knight's clothes, the game mode and the chronolabe.
  template <class Visit>
  void for_every_state(Visit visit) {
    for (uint32_t rescued : {0u, 1u})
      for (uint32_t ship : {0u, 1u})
        for (uint32_t outfit : {OUTFIT_FARM_CLOTHES, OUTFIT_ROYAL_PANTS})
          for (int32_t game_mode : {GAME_MODE_STORY, 2})
            for (bool chronolabe : {false, true}) {
              reset_player_state();
              g_player_state[PS_RESCUE_DONE] = rescued;
              g_player_state[PS_SHIP_OWNED] = ship;
              g_player_state[PS_OUTFIT] = outfit;
              mode = game_mode;
              if (chronolabe) add_item(ITEM_CHRONOLABE);
              visit("rescued " + std::to_string(rescued) + ", ship " + std::to_string(ship) + ", outfit " +
                    std::to_string(outfit) + ", mode " + std::to_string(game_mode) +
                    (chronolabe ? ", chronolabe" : ""));
            }
  }
};

TEST_F(FirstArcMapTest, objects_stand_where_the_map_list_has_them_and_the_map_checks_hold) {
  MapListCheck check(std::set<int32_t>(std::begin(ARC_AREAS), std::end(ARC_AREAS)));
  // The village's two walls are the blocks of one state of the rescue each.
  for_every_state([&](const std::string& state) {
    SCOPED_TRACE(state);
    check.visit(*this, g_player_state[PS_RESCUE_DONE] == 0 ? "before_rescue" : "after_rescue");
  });
  check.check_maps();
}

TEST_F(FirstArcMapTest, each_object_state_word_of_the_first_arc_belongs_to_one_chest) {
  // Words 0..2 in the village houses, 3..10 and 52..59 in the castle town,
  // 11..35 in the woods, 36..51 in the slime cave.
  const std::map<int32_t, std::set<std::string>> owners =
      object_state_owners(*this, std::vector<int32_t>(std::begin(ARC_AREAS), std::end(ARC_AREAS)));
  std::set<int32_t> expected;
  for (int32_t k = 0; k <= 59; ++k) expected.insert(k);
  std::set<int32_t> used;
  for (const auto& [k, who] : owners) {
    used.insert(k);
    EXPECT_EQ(who.size(), 1u) << "word " << k << " is shared";
  }
  EXPECT_EQ(used, expected);
}


// What the chests of the first arc hold, area by area in their order: the
// amounts and items, and the word that keeps each emptied.
TEST_F(FirstArcMapTest, chests_hold_what_the_story_puts_in_them) {
  const std::map<int32_t, std::vector<std::string>> expected = {
      {3, {"item 5,3 k2 7"}},
      {4, {"gold 6,2 k1 200"}},
      {5, {"gold 2,5 k0 200"}},
      {10,
       {"gold 6,10 k11 50", "item 15,12 k12 5", "gold 14,22 k13 10", "gold 26,27 k14 0",
        "linked 31,9 k15: pick_if_no_room_for_herb[herb<StoryTalkHerbFound> | (\"An herb, but no room to carry it!\" "
        "refill)]"}},
      {11, {"item 6,9 k16 1", "stash 51,11 42", "item 34,11 k17 8", "gold 34,22 k18 1", "gold 20,15 k19 200"}},
      {12,
       {"item 3,3 k20 6", "item 31,15 k21 1", "item 10,26 k22 1", "item 32,15 k23 3", "gold 9,50 k24 1",
        "gold 11,50 k25 1", "gold 13,50 k26 1", "gold 9,47 k27 1", "gold 11,47 k28 1", "gold 13,47 k29 1",
        "gold 9,44 k30 1", "gold 11,44 k31 1", "gold 13,44 k32 1", "battle 11,40 k33"}},
      {13, {"stash 2,1 41", "item 71,14 k34 1", "item 73,14 k35 1"}},
      {18,
       {"gold 2,2 k36 200", "gold 32,2 k37 100", "gold 2,18 k38 400", "gold 32,18 k39 300", "gold 32,33 k40 50"}},
      {19, {"item 2,18 k41 1", "gold 32,18 k42 2000", "battle 32,33 k43"}},
      {20,
       {"item 17,8 k44 1", "item 28,7 k45 3", "gold 13,25 k46 1800", "gold 15,27 k47 1500", "gold 13,27 k48 1750",
        "battle 15,25 k49", "item 21,5 k50 10"}},
      {21, {"gas 38,27 k51"}},
  };
  for (const auto& [area, chests] : expected) {
    SCOPED_TRACE(area);
    std::vector<std::string> found;
    for (const std::string& row : spawned(area)) {
      for (const char* kind : {"gold ", "item ", "gas ", "battle ", "linked ", "stash "}) {
        if (row.rfind(kind, 0) == 0) found.push_back(row);
      }
    }
    EXPECT_EQ(found, chests);
  }
}

}  // namespace
}  // namespace story_test
