// The treasure maps: what every chest, machine, statue and shrine holds,
// area by area in its order; the ledge's machine by the complication; the
// ruins' chest and doors before and after the egg; the egg hunt at each
// level of the nests' zone.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/zone_rule.h"
#include "fake_battle.h"
#include "platform/random.h"
#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;

// The egg hunt puts a rule into the global g_game_rule, so the fixture takes it out again after
// every test here. TearDown runs even when an ASSERT has ended the test early, which a reset at
// the end of the test body would miss.
class TreasureMapsTest : public RegionTest {
 protected:
  void TearDown() override {
    // The rule goes before the region itself is torn down. For the tests that never set one,
    // resetting the empty pointer does nothing.
    g_game_rule.reset();
    RegionTest::TearDown();
  }
};

// Item ids, gold and object-state words as the story lists them.
TEST_F(TreasureMapsTest, every_treasure_area_places_what_the_story_lists) {
  // Each area's rows are compared as a whole, so a missing row, an extra one or a changed order
  // fails. The map runs through the areas by ascending number, however they are written here. It
  // keeps one entry per area, so all rows of an area belong in a single entry; a second one would
  // be dropped without a word.
  const std::map<int32_t, Rows> expected = {
      {25, {"gold 2,0 k63 0", "gold 4,1 k64 0", "item 1,0 k65 25"}},
      {26, {"gold 1,1 k66 0", "gold 1,3 k67 0", "gold 2,1 k68 88"}},
      {30,
       {"item 6,25 k69 30", "item 14,25 k70 29", "item 8,6 k71 27", "item 37,50 k72 26", "item 40,47 k73 3",
        "item 43,50 k74 26"}},
      {37, {"prop 8,10",        "item 5,8 own 51",  "item 6,8 own 51",  "item 7,8 own 51",  "item 5,6 own 51",
            "item 6,6 own 51",  "item 7,6 own 51",  "item 5,4 own 51",  "item 6,4 own 51",  "item 7,4 own 51",
            "item 8,4 own 51",  "item 9,4 own 51",  "item 10,4 own 51", "item 11,4 own 51", "item 12,4 own 51",
            "item 10,6 own 51", "item 11,6 own 51", "item 12,6 own 51", "item 10,8 own 51", "item 11,8 own 51",
            "item 12,8 own 51"}},
      {54, {"wall 26,32", "wall 40,36", "wall 25,49", "wall 7,32", "wall 26,9", "wall 61,14", "wall 69,32"}},
      {55, {"item 7,4 k85 60"}},
      {56, {"machine 37,1 to 56 17,1"}},
      {57, {"door 13,110 key 60"}},
      {59, {"machine 52,42 to 74 52,42"}},
      {63, {"gold 3,1 k88 200", "gold 2,1 k89 0"}},
      {64,
       {"item 3,4 k90 67", "item 3,5 k91 68", "item 3,6 k92 70", "item 3,7 k93 69", "item 1,4 k94 71",
        "item 1,5 k95 72", "item 1,6 k96 67", "item 1,7 k97 72"}},
      {65,
       {"item 1,1 k98 72", "item 2,1 k99 66", "item 3,1 k100 63", "item 4,1 k101 65", "item 2,3 k102 63",
        "item 3,3 k103 1", "item 4,3 k104 64", "item 2,4 k105 65", "item 3,4 k106 63", "item 4,4 k107 71",
        "gold 4,7 k108 100"}},
      {67, {"bed 8,6 rest 6"}},
      {68, {"gold 1,1 k109 30", "item 3,1 k110 1", "item 2,1 k111 62"}},
      {70, {"gold 1,1 k112 500"}},
      {71, {"item 8,18 k113 59", "item 2,18 k114 1", "item 2,13 k115 74"}},
      {72, {"item 4,1 k87 1"}},
      {74, {"machine 52,41 to 59 52,41"}},
      {76, {"item 21,18 k86 61"}},
      {97, {"shrine 9,11 spell 1 w102"}},
      {85, {"shrine 18,19 spell 2 w103"}},
      {87, {"shrine 18,19 spell 3 w104"}},
      {89, {"shrine 18,23 spell 4 w105"}},
      {91, {"shrine 11,11 spell 5 w106"}},
      {93, {"shrine 22,15 spell 6 w107"}},
      {95, {"shrine 11,10 spell 7 w108"}},
      {108, {"item 16,2 k125 1", "gold 16,6 k126 200", "battle 16,10 k127", "item 16,14 k128 3"}},
      {110, {"egg 3,2 own", "egg 4,2 own"}},
      {111,
       {"egg 3,3 own", "egg 5,3 own", "egg 7,3 own", "egg 3,5 own", "egg 5,5 own", "egg 7,5 own", "egg 3,7 own",
        "egg 5,7 own", "egg 7,7 own"}},
      {112, {"egg 3,3 own", "egg 5,3 own", "egg 3,5 own", "egg 5,5 own"}},
      {113,
       {"egg 3,3 own", "egg 4,3 own", "egg 5,3 own", "egg 6,3 own", "egg 3,5 own", "egg 4,5 own", "egg 5,5 own"}},
      {134, {"gold 1,16 k129 5", "gold 5,16 k130 15", "gold 10,17 k131 3", "gold 11,17 k132 24"}},
      {135, {"item 5,2 k133 2", "item 5,1 k134 1"}},
      {138, {"item 11,11 k123 79"}},
      {142, {"item 27,9 k124 80"}},
      {152, {"item 22,31 k116 1", "gold 40,3 k117 100", "item 3,4 k118 1", "gold 4,31 k119 200", "item 10,31 k120 75"}},
      {153,
       {"statue 9,16 382 n0 w93", "statue 7,10 389 n1 w94", "statue 9,4 377 n2 w95", "statue 19,4 387 n3 w96",
        "statue 21,10 378 n4 w97", "statue 19,16 379 n5 w98"}},
      {154, {"item 9,9 k121 77"}},
      {155, {"item 12,4 k135 82"}},
  };
  for (const auto& [area, rows] : expected) {
    SCOPED_TRACE(area);
    EXPECT_EQ(spawned(area), rows);
  }
}

// The machine at 36,1 is checked twice in each case: first by the row it is listed with, then by
// walking the hero onto it from 35,1.
TEST_F(TreasureMapsTest, the_ledge_machine_leads_to_the_gallery_only_with_the_complication) {
  struct Case {
    bool complication;
    int32_t area;
  };
  for (const Case c : {Case{false, 77}, Case{true, 56}}) {
    SCOPED_TRACE(c.complication ? "with the complication" : "without it");
    // Clears what the case before left behind, so that the complication is carried only where the
    // case adds it.
    reset_player_state();
    if (c.complication) add_item(ITEM_COMPLICATION);
    EXPECT_EQ(spawned(77, 35, 1), (Rows{"machine 36,1 to " + std::to_string(c.area) + " 17,1"}));
    enter(77, 35, 1, DIRECTION_RIGHT);
    walk(DIRECTION_RIGHT, 36, 1);
    world().update();
    EXPECT_EQ(world().area, c.area);
    // Without the complication the machine leads from area 77 back into area 77, so the area alone
    // would look right even if nothing had happened. Only the jump from 36,1 to 17,1 shows that
    // the machine worked.
    EXPECT_EQ(world().hero_x(), 17);
    EXPECT_EQ(world().hero_y(), 1);
  }
}

// The doors depend on the delivery alone, the chest on both conditions: its row changes to 81 only
// when the egg is delivered and none is carried. With an egg in hand after the delivery it is back
// to its first row, k122 78.
TEST_F(TreasureMapsTest, the_ruins_seal_their_doors_and_give_eggs_once_the_egg_is_delivered) {
  // Both lists name the three doors in the same order, so an entry of one can be held against the
  // same entry of the other.
  const Rows doors = {"door 7,27 key 78", "door 29,27 key 79", "door 26,15 key 80"};
  const Rows sealed = {"sign 7,27 381: \"Locked!\"", "sign 29,27 381: \"Locked!\"", "sign 26,15 381: \"Locked!\""};
  struct Case {
    const char* name;
    bool delivered;
    bool egg_carried;
    Rows rows;
  };
  const Case cases[] = {
      {"before", false, false, joined({{"item 16,7 k122 78"}, doors})},
      {"before, an egg carried", false, true, joined({{"item 16,7 k122 78"}, doors})},
      {"after", true, false, joined({{"item 16,7 own 81"}, sealed})},
      {"after, an egg carried", true, true, joined({{"item 16,7 k122 78"}, sealed})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    g_player_state[PS_EGG_DELIVERED] = c.delivered ? 1 : 0;
    if (c.egg_carried) add_item(ITEM_EGG);
    EXPECT_EQ(spawned(106, 18, 37), c.rows);
  }

  // A door opened with its key stays open until the egg is delivered, and
  // is sealed after it all the same.
  reset_player_state();
  g_player_state[PS_DOOR_RUINS_WEST] = 1;
  // Row 0 is the chest, so the first door is row 1 here but entry 0 in the sealed list.
  EXPECT_EQ(spawned(106, 18, 37)[1], "door 7,27 key 78 open");
  // The door's own word stays set, so the next check shows that the delivery outranks a door
  // already opened.
  g_player_state[PS_EGG_DELIVERED] = 1;
  EXPECT_EQ(spawned(106, 18, 37)[1], sealed[0]);
}

// A rule whose nest zone has one mastery level.
class NestZoneRule final : public ZoneRuleBase {
 public:
  explicit NestZoneRule(int32_t level) : level_(level) {}
  // Any other zone reads as 0, the same value the closed case below gives the nests' zone.
  int32_t zone_state(int32_t zone) override { return zone == EGG_NEST_ZONE ? level_ : 0; }
  EncounterList* build_encounter(int32_t) override { return &encounter_list(); }
  void prepare_encounter() override {}

 private:
  int32_t level_;
};

TEST_F(TreasureMapsTest, a_nest_holds_an_egg_one_time_in_50_10_or_3_by_the_zone_level) {
  // Level 1 draws 1..50, level 2 1..10, level 3 1..3, each once; a 1 puts
  // an egg in the nest. The generator's next number after each seed, worked
  // out by hand (seed x 16807 mod 2^31 - 1), and the draw it gives:
  //   784559590 -> 543436550:  1 of 50, 1 of 10, 3 of 3
  //   984943658 -> 1144108930: 31 of 50, 1 of 10, 2 of 3
  //   470211272 -> 101027544:  45 of 50, 5 of 10, 1 of 3
  struct Case {
    int32_t level;
    int32_t seed;
    // Pins the number of draws as well as the result: a second draw would move the seed on once
    // more, and a closed zone must leave it as it was.
    int32_t seed_after;
    bool egg;
  };
  // The draw is the next number modulo the range, plus 1: 1144108930 leaves 30 by 50, so 31 and no
  // egg at level 1, but 0 by 10, so 1 and an egg at level 2. Each open level has one hit and one
  // miss, and each seed serves two levels, so a range mixed up between levels shows.
  const Case cases[] = {
      {1, 784559590, 543436550, true},   {1, 984943658, 1144108930, false},
      {2, 984943658, 1144108930, true},  {2, 470211272, 101027544, false},
      {3, 470211272, 101027544, true},   {3, 784559590, 543436550, false},
      // A closed zone draws nothing; the nest is guarded all the same.
      {0, 784559590, 784559590, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", seed " + std::to_string(c.seed));
    reset_player_state();
    FakeBattle battle;
    g_game_rule = std::make_unique<NestZoneRule>(c.level);
    // The hero stands at 3,3 facing up, right below the nest that area 110 lists at 3,2.
    enter(110, 3, 3, DIRECTION_UP);
    // Set after entering and just before the search, so that nothing drawn on the way in can shift
    // the number the nest gets.
    g_random_seed = c.seed;
    press_space();
    EXPECT_EQ(g_random_seed, c.seed_after);
    // The fight comes whether or not the draw gives an egg. Without one there is nothing to win
    // below, so the test stops here.
    ASSERT_TRUE(battle.running()) << "every nest searched without an egg is guarded";
    battle.won();
    // The egg is counted only after the fight is won, and from an inventory reset for this case,
    // so a hit gives exactly one.
    EXPECT_EQ(count_item(ITEM_EGG), c.egg ? 1 : 0);
    EXPECT_TRUE(world_on_top());
  }
}

}  // namespace
}  // namespace story_test
