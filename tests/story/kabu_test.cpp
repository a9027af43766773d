// Kabukabu: Kabu City's court before the headdress and its keeper after,
// with the crowd in its blocks; the keeper's hand-over; the crossing and
// the last rest at the ruins; the way in through the city gate.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;
using enum TalkId;

class KabuTest : public RegionTest {};

constexpr int32_t KABU_CITY = 144;

// Ways to each story stage that Kabu City tells apart.
struct StageCase {
  const char* name;
  std::function<void()> set_up;
  bool court_gone;
};

const StageCase STAGES[] = {
    {"a new game", [] {}, false},
    {"the sickle handed over (stage 6)", [] { g_player_state[PS_SICKLE_GIVEN] = 1; }, false},
    {"the headdress in the pack", [] { add_item(ITEM_HEADDRESS); }, true},
    {"the headdress handed over", [] { g_player_state[PS_HEADDRESS_GIVEN] = 1; }, true},
    {"the egg delivered", [] { g_player_state[PS_EGG_DELIVERED] = 1; }, true},
};

const Rows STREETS = {
    "stand 15,29 E 331: TalkHailKabu1",  "stand 21,29 W 331: TalkHailKabu2",  "stand 7,27 N 331: TalkHailKabu3",
    "stand 29,27 N 331: TalkHailKabu4",  "stand 10,15 S 331: TalkHailKabu5",  "stand 26,15 S 331: TalkHailKabu6",
    "stand 15,14 E 331: TalkHailKabu7",  "stand 21,14 W 331: TalkHailKabu8",  "wander 10,10 E 331: TalkHailKabu9",
    "wander 8,13 S 331: TalkHailKabu10",
};

const Rows COURT = {
    "wander 15,25 S 328: TalkISayKabuBurned TalkNoneOfTheseTwits",
    "stand 14,12 N 353: TalkIAmTheLord TalkTheAtticsAndStorerooms TalkWhenThingsAreA",
    "wander 22,12 N 330: TalkExcuseMeSirIm",
    "stand 16,7 S 373: TalkAsGrandVizierTo TalkSuchInformationMightBe TalkIfYouWerePrepared",
    "stand 15,10 S 358: TalkIAmTheVice TalkIveBeenTryingTo TalkIfOnlyTheyHad",
    "stand 21,10 S 309: TalkAsTheArchbaronOf TalkAtLeastUntilThe",
    "stand 16,9 S 316: TalkOurAdoptedDaughterHas TalkATerribleFateHas TalkOnlyTheLegendaryHeaddress TalkItIsSaidTo "
    "TalkIfYouCouldBring",
    "stand 20,9 S 375: TalkThankYouForSaving",
    "stand 17,12 E 331: TalkHailKabu59",
    "stand 19,12 W 331: TalkHailKabu60",
};

const Rows KEEPER = {
    "stand 18,13 S 328: pick_unless_headdress[(TalkYouHaveSomethingFor TalkTheQueenWasPoisoned TalkSomeSortOfHerb "
    "TalkSheHadQuiteSurrounded TalkItSeemsQuiteThe TalkPerhapsIfYouHad TalkPerhaps TalkButToMeThat TalkNoOneGoesNear "
    "action<TakeHeaddress> \"She took the headdress.\" TalkAnObviousFakeBut) | (TalkHaveYouBeenTo "
    "TalkDontWasteMyTimeKabu)]",
    "stand 20,9 S 375: TalkThankYouForSaving",
    "stand 19,10 S 331: TalkHailKabu61",
    "stand 21,10 S 331: TalkHailKabu62",
};

// The farms and the gate quarter, the same at every stage of the story.
TEST_F(KabuTest, the_farms_and_the_gate_quarter_place_what_the_story_lists) {
  const std::map<int32_t, Rows> expected = {
      {143, {"stand 4,4 S 310: TalkIDontFeelLike"}},
      {145, {"stand 3,6 S 310: TalkWhyIsLifeSo"}},
      {146, {"wander 4,6 N 310: TalkMyFarmIsThe TalkKabuIsTheGreatest"}},
      {148, {"stand 4,7 W 310: TalkHoe", "stand 8,8 S 310: TalkUseAHoe"}},
      {147,
       {"stand 64,30 S 331: TalkWeCantLetYou TalkTheCityIsFull TalkTheyHaveFledHere",
        "stand 65,30 S 331: TalkKabuCityIsThe", "wander 65,25 S 310: TalkHowdYouGetIn1",
        "wander 61,28 W 310: TalkHowdYouGetIn2", "stand 67,27 S 310: TalkHowdYouGetIn3",
        "wander 72,28 E 310: TalkHowdYouGetIn4", "stand 57,29 N 337: TalkHowdYouGetIn5",
        "wander 69,29 E 337: TalkHowdYouGetIn6", "stand 57,28 S 337: TalkHowdYouGetIn7",
        "wander 110,17 N 310: TalkHowDidYouGet"}},
  };
  for (const auto& [area, rows] : expected) {
    SCOPED_TRACE(area);
    for (int32_t stage_flag : {0, PS_EGG_DELIVERED}) {
      reset_player_state();
      if (stage_flag != 0) g_player_state[stage_flag] = 1;
      EXPECT_EQ(spawned(area), rows);
    }
  }
}

TEST_F(KabuTest, kabu_city_holds_the_court_until_stage_7_and_then_the_keeper) {
  for (const StageCase& stage : STAGES) {
    SCOPED_TRACE(stage.name);
    reset_player_state();
    stage.set_up();
    const Rows rows = spawned(KABU_CITY, 18, 37);
    ASSERT_EQ(rows.size(), stage.court_gone ? 62u : 68u);
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 10), STREETS);
    EXPECT_EQ(Rows(rows.begin() + 58, rows.end()), stage.court_gone ? KEEPER : COURT);
  }
}

TEST_F(KabuTest, the_crowd_stands_in_two_blocks_of_three_rows_filled_row_by_row) {
  const Rows rows = spawned(KABU_CITY, 18, 37);
  // Object index: the first and last of every row of each block.
  const std::pair<int, const char*> corners[] = {
      {10, "stand 9,19 S 331: TalkHailKabu11"},  {17, "stand 16,19 S 331: TalkHailKabu18"},
      {18, "stand 9,21 S 331: TalkHailKabu19"},  {25, "stand 16,21 S 331: TalkHailKabu26"},
      {26, "stand 9,23 S 331: TalkHailKabu27"},  {33, "stand 16,23 S 331: TalkHailKabu34"},
      {34, "stand 20,19 S 331: TalkHailKabu35"}, {41, "stand 27,19 S 331: TalkHailKabu42"},
      {42, "stand 20,21 S 331: TalkHailKabu43"}, {49, "stand 27,21 S 331: TalkHailKabu50"},
      {50, "stand 20,23 S 331: TalkHailKabu51"}, {57, "stand 27,23 S 331: TalkHailKabu58"},
  };
  for (const auto& [index, row] : corners) EXPECT_EQ(rows.at(static_cast<size_t>(index)), row) << index;

  // Everyone between stands in a block, facing south, calling out with his
  // own talk; no two on one tile.
  std::set<std::pair<int32_t, int32_t>> tiles;
  for (int i = 10; i <= 57; ++i) {
    auto* actor = dynamic_cast<const StandingMover*>(world().objects[i]);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(dynamic_cast<const WanderingMover*>(actor), nullptr) << i;
    EXPECT_EQ(actor->facing, DIRECTION_DOWN) << i;
    const bool west = actor->x >= 9 && actor->x <= 16;
    const bool east = actor->x >= 20 && actor->x <= 27;
    EXPECT_TRUE(west || east) << i;
    EXPECT_TRUE(actor->y == 19 || actor->y == 21 || actor->y == 23) << i;
    tiles.insert({actor->x, actor->y});
    EXPECT_NE(rows[static_cast<size_t>(i)].find(": TalkHailKabu" + std::to_string(i + 1)), std::string::npos)
        << rows[static_cast<size_t>(i)];
  }
  EXPECT_EQ(tiles.size(), 48u);
}

TEST_F(KabuTest, the_keeper_takes_the_headdress_and_afterwards_only_sends_the_hero_away) {
  add_item(ITEM_HEADDRESS);
  enter(KABU_CITY, 18, 14, DIRECTION_UP);
  EXPECT_EQ(talk(), joined({said({TalkYouHaveSomethingFor, TalkTheQueenWasPoisoned, TalkSomeSortOfHerb,
                                   TalkSheHadQuiteSurrounded, TalkItSeemsQuiteThe, TalkPerhapsIfYouHad, TalkPerhaps,
                                   TalkButToMeThat, TalkNoOneGoesNear}),
                            {notice("She took the headdress.")},
                            said({TalkAnObviousFakeBut})}));
  EXPECT_EQ(count_item(ITEM_HEADDRESS), 0);
  EXPECT_EQ(g_player_state[PS_HEADDRESS_GIVEN], 1u);
  EXPECT_EQ(story_stage(), 7);

  // The same visit: the choice is made afresh at the next talk.
  const Rows sent_away = said({TalkHaveYouBeenTo, TalkDontWasteMyTimeKabu});
  EXPECT_EQ(sent_away, (Rows{"Have you been to Kabu?", "Don't waste my time."}));
  EXPECT_EQ(talk(), sent_away);
  // Entered again, she still stands where the court stood.
  EXPECT_EQ(spawned(KABU_CITY, 18, 14)[58], KEEPER[0]);
}

TEST_F(KabuTest, without_the_headdress_the_keeper_changes_nothing) {
  g_player_state[PS_EGG_DELIVERED] = 1;
  add_item(ITEM_SICKLE);
  enter(KABU_CITY, 18, 14, DIRECTION_UP);
  EXPECT_EQ(talk(), said({TalkHaveYouBeenTo, TalkDontWasteMyTimeKabu}));
  EXPECT_EQ(g_player_state[PS_HEADDRESS_GIVEN], 0u);
  EXPECT_EQ(count_item(ITEM_SICKLE), 1);
}

TEST_F(KabuTest, the_overworld_lays_the_sleeping_spot_on_the_crossing_only_with_the_egg) {
  EXPECT_EQ(spawned(78, 3, 26), (Rows{"crossing 46,36"}));
  add_item(ITEM_EGG);
  EXPECT_EQ(spawned(78, 3, 26), (Rows{"crossing 46,36", "sleep 46,36"}));
}

TEST_F(KabuTest, the_crossing_opens_with_the_headdress_and_the_egg_is_laid_down_there) {
  SaveCounter counter;
  add_item(ITEM_EGG);

  // Shut: the river stops the hero on its north bank.
  enter(78, 46, 35, DIRECTION_DOWN);
  hold(DIRECTION_DOWN);
  ticks(120);
  release();
  EXPECT_EQ(world().hero_x(), 46);
  EXPECT_EQ(world().hero_y(), 35);
  EXPECT_EQ(counter.saves(), 0);

  // Open: the first step onto the water is the last rest.
  g_player_state[PS_HEADDRESS_GIVEN] = 1;
  enter(78, 46, 35, DIRECTION_DOWN);
  walk(DIRECTION_DOWN, 46, 36);
  EXPECT_EQ(counter.saves(), 1);
  EXPECT_EQ(count_item(ITEM_EGG), 0);
  EXPECT_EQ(g_player_state[PS_EGG_DELIVERED], 1u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_ENDING));
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 78u);

  // The spot was laid for this visit, but the egg is gone: another step
  // onto it (the closing scene aside) rests and saves nothing.
  auto* spot = dynamic_cast<SleepSpot*>(world().objects[1]);
  ASSERT_NE(spot, nullptr);
  spot->on_touch(world());
  EXPECT_EQ(counter.saves(), 1);
  EXPECT_EQ(g_player_state[PS_EGG_DELIVERED], 1u);
}

TEST_F(KabuTest, the_crossing_without_the_egg_is_only_a_way_over_the_river) {
  SaveCounter counter;
  g_player_state[PS_HEADDRESS_GIVEN] = 1;
  enter(78, 46, 35, DIRECTION_DOWN);
  walk(DIRECTION_DOWN, 46, 36);
  walk(DIRECTION_DOWN, 46, 37);
  EXPECT_EQ(counter.saves(), 0);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_NONE));
  EXPECT_EQ(g_player_state[PS_EGG_DELIVERED], 0u);
}

TEST_F(KabuTest, the_city_gate_is_entered_inside_its_grid_in_front_of_the_guards) {
  enter(78, 4, 21, DIRECTION_UP);
  hold(DIRECTION_UP);
  // The step onto the gate, then the cross-fade into the quarter.
  for (int i = 0; i < 2000 && !(world().area == 147 && world_on_top()); ++i) {
    if (world().area == 147) release();
    g_top_screen->update();
  }
  release();
  ASSERT_EQ(world().area, 147);
  ASSERT_TRUE(world_on_top());
  // The last row of the gate's grid, just south of the gateway.
  EXPECT_EQ(world().hero_x(), 64);
  EXPECT_EQ(world().hero_y(), 31);
  world().hero.facing = DIRECTION_UP;
  EXPECT_EQ(talk(), said({TalkWeCantLetYou, TalkTheCityIsFull, TalkTheyHaveFledHere}));
  EXPECT_EQ(world().hero_y(), 31) << "the guards let nobody by";
}

}  // namespace
}  // namespace story_test
