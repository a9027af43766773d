// When slimes attack: the zones of the maps, where slimes may appear, the
// odds of a step at their boundary rolls, and the tools' find tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/zone_rule.h"
#include "world/encounter_rule.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world_fixture.h"

namespace world_test {
namespace {

// A rule whose zone roll is scripted and remembered.
class ScriptedRule : public ZoneRuleBase {
 public:
  // The tests check nothing on these three overrides; they are here because the base class asks
  // for them, and build_encounter hands out no list.
  int32_t zone_state(int32_t) override { return 1; }
  EncounterList* build_encounter(int32_t) override { return nullptr; }
  void prepare_encounter() override {}
  // Notes the zone before answering, so a test can see which zone was asked for and how often. An
  // empty list afterwards shows that the rule was not consulted.
  bool zone_encounter_roll(int32_t zone) override {
    asked.push_back(zone);
    return answer;
  }
  bool answer = false;
  std::vector<int32_t> asked;
};

// Puts the fixture's world where the encounter functions look for it and empties the globals
// again, so that nothing one test installs reaches the next.
class EncounterRuleTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // g_world only borrows the world: world_ keeps ownership, so the pointer must not outlive the
    // fixture.
    g_world = world_.get();
  }
  void TearDown() override {
    // A rule installed by the test is destroyed here, and both globals are empty before the base
    // class tears down.
    g_game_rule.reset();
    g_world = nullptr;
    WorldTest::TearDown();
  }

  // The hero stands on the middle of three tiles on map `map`.
  void stand(int32_t map, char tile) {
    // The area is a single row, so the wanted tile lies at column 1, row 0, which is where the
    // hero enters.
    make_area(map, {std::string{'.', tile, '.'}});
    enter(map, 1, 0);
  }
};

TEST_F(EncounterRuleTest, the_special_zones_follow_the_map_and_the_story) {
  struct Case {
    int32_t map;
    int32_t zone;
    int32_t item = 0;  // owned
    bool headdress_given = false;
  };
  // Maps whose zone depends on the story appear twice. 55 and 56 are zone 12, but 20 once
  // ITEM_COMPLICATION is owned. 83 is no zone until the headdress is owned, and 153 is zone 27
  // when PS_HEADDRESS_GIVEN is set although no headdress is owned. Other rows stand at the ends of
  // a run, such as 9, 10, 13 and 14.
  const Case cases[] = {
      {9, 0},    {10, 1},   {11, 2},   {12, 3},   {13, 4},         {14, 0},  {17, 0},  {18, 5},  {21, 8},
      {22, 0},   {28, 0},   {29, 9},   {30, 10},  {31, 11},        {32, 0},  {54, 0},  {55, 12}, {56, 12},
      {55, 20, ITEM_COMPLICATION},     {56, 20, ITEM_COMPLICATION},  {57, 13}, {58, 14}, {59, 18}, {60, 15},
      {61, 16},  {62, 0},   {72, 0},   {73, 17},  {74, 18},        {75, 19}, {76, 20}, {77, 20}, {78, 0},
      {83, 0},   {153, 0},  {83, 27, ITEM_HEADDRESS},              {153, 27, 0, true},           {106, 28},
      {107, 31}, {108, 31}, {109, 33}, {113, 33}, {114, 0},        {133, 0}, {134, 32}, {135, 32}, {136, 29},
      {138, 29}, {139, 30}, {142, 30}, {143, 0},  {151, 0},        {152, 21}, {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    // Without a fresh state the item added for maps 55 and 56 would still be owned in the rows
    // after them.
    reset_player_state();
    if (c.item != 0) add_item(c.item);
    g_player_state[PS_HEADDRESS_GIVEN] = c.headdress_given ? 1 : 0;
    // The area number is enough to tell the zone, so no tiles are laid out.
    world().area = c.map;
    EXPECT_EQ(special_zone(), c.zone);
    EXPECT_EQ(in_special_zone(), c.zone > 0);
  }
}

TEST_F(EncounterRuleTest, the_sea_zones_and_the_dark_caves) {
  // Only the odd maps here have a sea zone: 85 to 95 give 2 to 7, and 97 gives 1. The index is the
  // map less 84, so map 97 reads entry 13.
  const int32_t expected[] = {0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 1, 0};  // maps 84..98
  for (int32_t map = 84; map <= 98; ++map) {
    world().area = map;
    EXPECT_EQ(sea_zone(), expected[map - 84]) << map;
  }
  // Maps 10 and 13 are the inclusive ends of the caves, and 9 and 14 lie just outside. The story
  // word must be set as well: at 0 none of the four is dark.
  for (int32_t map : {9, 10, 13, 14}) {
    world().area = map;
    g_player_state[PS_DARK_CAVES] = 0;
    EXPECT_FALSE(in_dark_cave()) << map;
    g_player_state[PS_DARK_CAVES] = 1;
    EXPECT_EQ(in_dark_cave(), map >= 10 && map <= 13) << map;
  }
}

TEST_F(EncounterRuleTest, slimes_appear_in_the_zones_at_sea_in_the_dark_caves_and_on_the_open_maps_but_never_on_a_hill) {
  struct Case {
    int32_t map;
    char tile;
    bool dark;
    bool allowed;
  };
  // Map 10 passes even without the dark-cave word because it is special zone 1, and map 85 because
  // it is sea zone 2, while map 86 is neither. The last four rows put an 'h' tile on maps that
  // would otherwise pass, and the tile wins.
  const Case cases[] = {
      {0, '.', false, true},   {1, '.', false, true},   {23, '.', false, true},  {40, '.', false, true},
      {43, 'T', false, true},  {54, '.', false, true},  {78, '.', false, true},  {79, '~', false, true},
      {80, '.', false, true},  {2, '.', false, false},  {9, 'T', false, false},  {83, '.', false, false},
      {85, '~', false, true},  {86, '~', false, false}, {10, '.', false, true},  {10, '.', true, true},
      {0, 'h', false, false},  {10, 'h', false, false}, {85, 'h', false, false}, {12, 'h', true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " " + c.tile);
    g_player_state[PS_DARK_CAVES] = c.dark ? 1 : 0;
    stand(c.map, c.tile);
    EXPECT_EQ(encounter_allowed_here(), c.allowed);
  }
  g_world = nullptr;
  EXPECT_FALSE(encounter_allowed_here()) << "no world, no slimes";
}

TEST_F(EncounterRuleTest, a_step_starts_a_battle_on_a_roll_of_n_in_d) {
  struct Case {
    const char* name;
    int32_t map;
    char tile;
    uint32_t gold;
    int32_t escapes;
    bool protection;
    bool dark;
    uint32_t d;  // 0: never, on any roll
    // May be larger than d, which makes every roll succeed.
    int64_t n;
  };
  // On open ground the rows fit n = 1 + escapes * k, where k is 1 below 100 gold, 5 below 1000, 10
  // below 5000 and 20 from there on: 4999 gold after two escapes gives 1 + 2 * 10 = 21. Protection
  // stops these battles below 1000 gold and makes d 1000 above. Woods, dark caves and sea water
  // have fixed odds that gold and escapes do not change.
  const Case cases[] = {
      {"no gold", 0, '.', 0, 5, false, false, 0, 0},
      {"a little gold", 0, '.', 1, 0, false, false, 100, 1},
      {"99 gold after two escapes", 0, '.', 99, 2, false, false, 100, 3},
      {"99 gold under protection", 0, '.', 99, 2, true, false, 0, 0},
      {"100 gold", 0, '.', 100, 0, false, false, 100, 1},
      {"999 gold after three escapes", 0, '.', 999, 3, false, false, 100, 16},
      {"500 gold under protection", 0, '.', 500, 3, true, false, 0, 0},
      {"1000 gold", 0, '.', 1000, 0, false, false, 100, 1},
      {"4999 gold after two escapes", 0, '.', 4999, 2, false, false, 100, 21},
      {"4999 gold under protection", 0, '.', 4999, 2, true, false, 1000, 21},
      {"5000 gold", 0, '.', 5000, 0, false, false, 50, 1},
      {"5000 gold after three escapes: every step", 0, '.', 5000, 3, false, false, 50, 61},
      {"5000 gold after three escapes, protected", 0, '.', 5000, 3, true, false, 1000, 61},
      {"the woods", 0, 'T', 0, 0, false, false, 4, 1},
      {"the woods under protection", 0, 'T', 500, 0, true, false, 32, 1},
      {"the dark caves", 10, '.', 0, 0, false, true, 16, 1},
      {"the dark caves under protection", 11, '.', 0, 0, true, true, 32, 1},
      {"woods in the dark caves", 12, 'T', 0, 0, false, true, 4, 1},
      {"sea water", 85, '~', 0, 0, false, false, 32, 1},
      {"sea water under protection", 97, '~', 5000, 3, true, false, 32, 1},
      {"water elsewhere", 0, '~', 5000, 3, false, false, 0, 0},
      {"a hill", 0, 'h', 5000, 3, false, false, 0, 0},
      {"a town", 2, '.', 5000, 3, false, false, 0, 0},
      {"maps 83 and 153 before the headdress", 83, 'T', 5000, 3, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    g_player_state[PS_GOLD] = c.gold;
    g_player_state[PS_PROTECTION] = c.protection ? 100 : 0;
    g_player_state[PS_DARK_CAVES] = c.dark ? 1 : 0;
    g_escape_count = c.escapes;
    stand(c.map, c.tile);
    if (c.d == 0) {
      // A roll of 1 is the one most likely to start a battle, so it is tried for each denominator
      // in the table, and for 2. If it fails, higher rolls would fail too.
      for (uint32_t d : {2u, 4u, 16u, 32u, 50u, 100u, 1000u}) {
        g_random_seed = seed_giving({{d, 1}});
        EXPECT_FALSE(encounter_check()) << "even a roll of 1 in " << d;
      }
      continue;
    }
    // A roll cannot exceed d, so 61 in 50 is tried at its highest roll, 50. For 21 in 100 the
    // highest roll that still succeeds is 21.
    const uint32_t succeeds = c.n >= c.d ? c.d : static_cast<uint32_t>(c.n);
    g_random_seed = seed_giving({{c.d, succeeds}});
    EXPECT_TRUE(encounter_check()) << "a roll of " << succeeds << " in " << c.d;
    // The next roll up must fail, 22 for 21 in 100. When n reaches d there is no failing roll to
    // try.
    if (c.n < c.d) {
      g_random_seed = seed_giving({{c.d, succeeds + 1}});
      EXPECT_FALSE(encounter_check()) << "a roll of " << succeeds + 1 << " in " << c.d;
    }
  }
  // The escape count is a global of its own, so it is put back by hand for the tests that follow.
  g_escape_count = 0;
}

// On map 10 an 'h' tile makes encounter_allowed_here answer false, yet encounter_check still asks
// the rule and takes its answer as the result.
TEST_F(EncounterRuleTest, the_rule_rolls_in_its_zones_even_on_a_hill) {
  auto rule = std::make_unique<ScriptedRule>();
  // Ownership moves to g_game_rule on the next line, so the test keeps a reference for scripting
  // it. The reference is good until the rule is reset.
  ScriptedRule& r = *rule;
  g_game_rule = std::move(rule);
  stand(10, 'h');
  r.answer = true;
  EXPECT_TRUE(encounter_check());
  r.answer = false;
  EXPECT_FALSE(encounter_check());
  // Two checks on map 10 asked for zone 1 once each.
  EXPECT_EQ(r.asked, (std::vector<int32_t>{1, 1}));

  // The dark caves lie in zones 1..4 but follow their own odds.
  r.asked.clear();
  g_player_state[PS_DARK_CAVES] = 1;
  stand(10, '.');
  // The rule's answer is still false here, so a battle can come only from the caves' own roll of 1
  // in 16.
  g_random_seed = seed_giving({{16, 1}});
  EXPECT_TRUE(encounter_check());
  EXPECT_TRUE(r.asked.empty());

  // With the headdress maps 83 and 153 are the rule's zone 27.
  add_item(ITEM_HEADDRESS);
  r.answer = true;
  stand(153, '.');
  EXPECT_TRUE(encounter_check());
  EXPECT_EQ(r.asked, (std::vector<int32_t>{27}));

  // Destroys the rule, so r must not be used below. The hero still stands in zone 27, which now
  // has nobody to roll for it.
  g_game_rule.reset();
  EXPECT_FALSE(encounter_check()) << "a zone without a rule starts nothing";
}

TEST_F(EncounterRuleTest, the_find_tables_pick_by_weight_at_their_boundaries) {
  struct Case {
    const RandomFind* table;
    int32_t used;
    std::vector<std::pair<uint32_t, int32_t>> rolls;  // roll, item
  };
  // Each item is tried at the first and last roll of its range, so the rolls show the weights:
  // herbs take 1 to 25, 26 to 35, 36 to 40 and 41 to 45, which is 25, 10, 5 and 5, and the
  // cinquefoil takes 46 alone. An item with a single roll has weight 1.
  const Case cases[] = {
      {HERB_FINDS, HERB_FINDS_USED,
       {{1, ITEM_HERB}, {25, ITEM_HERB}, {26, ITEM_TWOLEAF}, {35, ITEM_TWOLEAF}, {36, ITEM_TREFOIL},
        {40, ITEM_TREFOIL}, {41, ITEM_QUATREFOIL}, {45, ITEM_QUATREFOIL}, {46, ITEM_CINQUEFOIL}}},
      {ROCK_FINDS, ROCK_FINDS_USED,
       {{1, ITEM_GREYISH_ROCK}, {25, ITEM_GREYISH_ROCK}, {26, ITEM_SALTY_ROCK}, {35, ITEM_SALTY_ROCK},
        {36, ITEM_SHINY_ROCK}, {40, ITEM_SHINY_ROCK}, {41, ITEM_CRYSTAL_ROCK}, {45, ITEM_CRYSTAL_ROCK},
        {46, ITEM_BLACKISH_ROCK}, {47, ITEM_ANGRY_ROCK}, {48, ITEM_ROCKFISH}}},
      {STICK_FINDS, STICK_FINDS_USED,
       {{1, ITEM_GREEN_STICK}, {10, ITEM_GREEN_STICK}, {11, ITEM_CRACKED_STICK}, {17, ITEM_CRACKED_STICK},
        {18, ITEM_WILLOW_SWITCH}, {22, ITEM_WILLOW_SWITCH}, {23, ITEM_PINE_STAFF}, {25, ITEM_PINE_STAFF},
        {26, ITEM_HISSING_STICK}, {27, ITEM_BLACK_STAFF}}},
      {STONE_FINDS, STONE_FINDS_USED,
       {{1, ITEM_BROWN_STONE}, {5, ITEM_BROWN_STONE}, {6, ITEM_GREY_STONE}, {10, ITEM_GREY_STONE},
        {11, ITEM_STRIPED_STONE}, {13, ITEM_STRIPED_STONE}, {14, ITEM_LUMPY_STONE}, {15, ITEM_LUMPY_STONE},
        {16, ITEM_SQUISHY_STONE}, {17, ITEM_BLACK_STONE}}},
  };
  for (const Case& c : cases) {
    for (const auto& [roll, item] : c.rolls) {
      EXPECT_EQ(random_find_item(c.table, c.used, roll), item) << item_name(item) << " at " << roll;
    }
  }
}

TEST_F(EncounterRuleTest, a_find_is_held_for_a_battle_only_where_slimes_may_appear) {
  // The sickle draws from the first five herbs only: 46 in all, so the
  // highest roll is the cinquefoil, and minodoku never comes.
  stand(0, 'T');
  g_random_seed = seed_giving({{46, 46}});
  find_herbs();
  EXPECT_EQ(g_found_item, ITEM_CINQUEFOIL);
  EXPECT_STREQ(g_found_text, "You found a cinquefoil!");
  EXPECT_EQ(g_battle_pending, 1);

  for (int32_t map : {2, 83}) {
    // Clears what the herb find above left behind, which would otherwise look like a find on these
    // maps. Map 2 is no encounter map, and 83 is none without the headdress.
    g_found_item = 0;
    g_battle_pending = 0;
    stand(map, 'T');
    find_sticks();
    EXPECT_EQ(g_found_item, 0) << map;
    EXPECT_EQ(g_battle_pending, 0) << map;
  }

  const int32_t seed = g_random_seed;
  // With no entries in use the weights add up to 0, so there is no range to roll in.
  random_treasure(ROCK_FINDS, 0);
  EXPECT_EQ(g_random_seed, seed) << "an empty table draws nothing";
}

}  // namespace
}  // namespace world_test
