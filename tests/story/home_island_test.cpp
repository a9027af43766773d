// The home island: the village's two states of the wall and the pirate's
// ship, the inn's guests, and the scenes of the herb chest, the inn keeper,
// the pirate captain and the shop, played on the test world.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_battle.h"
#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/shop_menu.h"
#include "world/sleep.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;

Rows markers(const std::vector<std::pair<int, int>>& tiles) {
  Rows rows;
  for (auto [x, y] : tiles) rows.push_back("marker " + std::to_string(x) + "," + std::to_string(y) + " 226");
  return rows;
}

class HomeIslandTest : public RegionTest {};

TEST_F(HomeIslandTest, village_follows_the_rescue_and_the_pirate_s_ship) {
  const Rows site = markers({{44, 5},
                             {45, 4},
                             {47, 5},
                             {50, 4},
                             {52, 4},
                             {49, 6},
                             {52, 6},
                             {51, 9},
                             {54, 9},
                             {53, 11},
                             {57, 11},
                             {60, 12},
                             {61, 12},
                             {62, 12},
                             {63, 12}});
  const Rows wall = markers({{42, 2},
                             {44, 2},
                             {45, 2},
                             {46, 2},
                             {48, 2},
                             {49, 2},
                             {50, 2},
                             {51, 2},
                             {52, 2},
                             {53, 2},
                             {54, 2},
                             {64, 8},
                             {64, 9},
                             {64, 10},
                             {64, 11}});
  const Rows couple = {"wander 59,8 S 319 57..61,8..8: window<StoryTalkPirateGreeting>",
                       "stand 6,20 S 362: TalkHaveYouMetMyWife", "stand 7,20 S 357: TalkHaveYouMetMyHusband"};
  const std::string lunch = "wander 50,3 E 362: TalkIDoAllThe TalkSilence6 TalkSometimesHeStealsMy";
  const Rows crowd = {
      "wander 33,13 S 362: TalkSlimesAreRareOn TalkTheyKnowSomehow TalkIdNeverCarryGold",
      "wander 36,11 S 345: TalkIfYouReallyWant TalkItsJustCrawlingWith",
      "wander 33,10 S 350: pick_by_outfit[(TalkWhatIsThat TalkSomeKindOfCostume) | (TalkYouLookRidiculous2 "
      "TalkWhoWearsPurplePants) | (TalkYouLookRidiculous1 TalkGetAHaircut)]",
      "wander 30,11 E 362: TalkHowCanYouWorry",
      "wander 36,14 W 357: TalkSorryIDontNeed",
      "wander 34,16 N 325: TalkDontYouHaveAnything",
  };
  const std::string gardener = "stand 52,11 E 362: TalkLookAtThis TalkThoseWallBuildingTwits";
  const std::string distrust =
      "stand 52,12 N 357: TalkWeNeedThatWall TalkHeTalksOnAnd TalkButIThinkHes TalkEvilMenLikeThat";
  const std::string pirate_gone = "stand 52,12 E 357: TalkIWonderWhatThat TalkIDontBelieveFor";
  const std::string kid =
      "stand 43,22 S 357: pick_by_rescue_or_setting_8[(TalkDidYouReallyRescue TalkYoureMyHero) | "
      "(TalkDoYouReallyFight TalkYoureSoBrave) | (TalkDoYouReallyThink TalkDontBugMeKid)]";
  const Rows before = joined({{"stand 31,25 W 362: TalkWelcomeToJagaimoVillage TalkSilence5 TalkOhHiJenkBringing"},
                              couple,
                              {"stand 46,5 S 345: TalkTheSlimesAreGetting", lunch},
                              site,
                              crowd,
                              {gardener}});
  const Rows after = joined({{"stand 31,25 W 313: TalkHiJenk TalkLookTheyRecruitedMe"},
                             couple,
                             {lunch, "stand 46,5 S 345: TalkWellItsAllDone", "stand 48,5 S 362: TalkIHopeWeFind"},
                             wall,
                             crowd});
  struct Case {
    uint32_t rescued, ship;
    Rows expected;
  };
  const Case cases[] = {
      {0, 0, joined({before, {distrust, kid}})},
      {0, 1, joined({before, {pirate_gone, kid}})},
      {1, 0, joined({after, {distrust, kid}})},
      {1, 1, joined({after, {pirate_gone, kid}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rescued " + std::to_string(c.rescued) + ", ship " + std::to_string(c.ship));
    g_player_state[PS_RESCUE_DONE] = c.rescued;
    g_player_state[PS_SHIP_OWNED] = c.ship;
    const Rows rows = spawned(2, 30, 26);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows, c.expected);
    // The first wall block is the seventh object before the rescue, the
    // eighth after it.
    EXPECT_EQ(rows[c.rescued != 0 ? 7 : 6], c.rescued != 0 ? "marker 42,2 226" : "marker 44,5 226");
  }
}

TEST_F(HomeIslandTest, inn_guest_who_tells_the_news_is_there_only_before_the_rescue) {
  const std::string fire = "flicker 16,5";
  const std::string keeper = "wander 14,1 S 325: talk<StoryTalkVillageInn>";
  const std::string guest = "wander 14,4 E 357: TalkIHearTheSlimes TalkNobodyWhosGoneIn";
  const std::string news = "wander 15,6 N 357: pick_after_rescue[TalkDidYouHearThe | TalkIWonderWhatThe]";
  const std::string traveller = "wander 12,5 E 362: TalkTheSlimesAreMuch";
  EXPECT_EQ(spawned(6, 13, 8), (Rows{fire, keeper, guest, news, traveller}));
  // He tells the news; and were the princess rescued while he is there,
  // he would wonder about her rescuer's reward.
  enter(6, 15, 7, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"Did you hear the news? The princess has been carried off by slimes!"}));
  g_player_state[PS_RESCUE_DONE] = 1;
  EXPECT_EQ(talk(), (Rows{"I wonder what the king will give the one who saved her."}));
  EXPECT_EQ(spawned(6, 13, 8), (Rows{fire, keeper, guest, traveller}));
}

TEST_F(HomeIslandTest, herb_waits_in_its_chest_until_there_is_room) {
  for (int32_t i = 0; i < CARRIED_SLOTS; ++i) add_item(ITEM_SLIME_SHAKER);
  uint32_t& herb_chest = g_object_states[OS_WOODS1_HERB];
  // The chest stands at 31,9; the hero faces it from the south.
  enter(10, 31, 10, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[An herb, but no room to carry it!]"}));
  EXPECT_EQ(herb_chest, 1u) << "the herb is still there";
  EXPECT_EQ(count_item(ITEM_HERB), 0);

  remove_item(ITEM_SLIME_SHAKER);
  EXPECT_EQ(talk(),
            (Rows{"Fortune smiles upon thee and laughs at something that's not really funny. Thou hast found the herb!"}));
  EXPECT_EQ(count_item(ITEM_HERB), 1);
  EXPECT_EQ(herb_chest, 0u);
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
  EXPECT_EQ(count_item(ITEM_HERB), 1);

  // Emptied for good, also on the next visit.
  enter(10, 31, 10, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
}

TEST_F(HomeIslandTest, inn_keeper_across_the_counter) {
  const std::string welcome = "Welcome to Jagaimo Village Inn!";
  const std::string question = "? " + std::string("   Rest?  (20 GP)");
  // The keeper stands at 14,1 behind the counter of row 2; the hero
  // speaks to him from 14,3.
  g_player_state[PS_GOLD] = 19;
  enter(6, 14, 3, DIRECTION_UP);
  EXPECT_EQ(talk({0}), (Rows{welcome, question + " > Yes", "Hey! You haven't got enough!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 19u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], 0u);

  // At the cap with no ship: the remark, and no rest is offered.
  g_player_state[PS_GOLD] = g_player_state[PS_GOLD_CAP];
  EXPECT_EQ(talk(), (Rows{"Wow! That's a lot of money! Where are you taking it all?"}));

  // A night saves the game; here the save always succeeds.
  g_game_saver = [] { return 1; };
  g_player_state[PS_GOLD] = 20;
  const Rows night = talk({0});
  g_game_saver = nullptr;
  ASSERT_EQ(night.size(), 3u);
  EXPECT_EQ(night[1], question + " > Yes");
  EXPECT_EQ(night[2].rfind("! ", 0), 0u) << night[2];
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_INN));
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 6u);
}

TEST_F(HomeIslandTest, pirate_captain_sells_his_ship_for_all_the_gold_there_is) {
  // The captain walks row 8 from x 57 to 61; the hero waits south of his
  // first tile.
  auto talk_to_captain = [&](uint32_t gold) {
    g_player_state[PS_GOLD] = gold;
    enter(2, 59, 9, DIRECTION_UP);
    return talk({2});
  };
  const Rows refused = talk_to_captain(99998);
  ASSERT_EQ(refused.size(), 3u);
  EXPECT_EQ(refused[1], "> ship");
  EXPECT_EQ(g_player_state[PS_GOLD], 99998u);
  EXPECT_EQ(g_player_state[PS_SHIP_OWNED], 0u);

  const Rows sold = talk_to_captain(99999);
  ASSERT_EQ(sold.size(), 3u);
  EXPECT_EQ(sold[1], "> ship");
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_SHIP_OWNED], 1u);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 0u);
  EXPECT_EQ(g_player_state[PS_SHIP_X], 4u);
  EXPECT_EQ(g_player_state[PS_SHIP_Y], 5u);
  EXPECT_EQ(g_player_state[PS_SHIP_FACING], static_cast<uint32_t>(DIRECTION_RIGHT));
  // The villager who distrusted him speaks of him as gone, from the next visit on.
  EXPECT_EQ(describe(world().objects[28]),
            "stand 52,12 N 357: TalkWeNeedThatWall TalkHeTalksOnAnd TalkButIThinkHes "
            "TalkEvilMenLikeThat");
  enter(2, 30, 26);
  EXPECT_EQ(describe(world().objects[28]), "stand 52,12 E 357: TalkIWonderWhatThat TalkIDontBelieveFor");
}

TEST_F(HomeIslandTest, pirate_captain_keeps_to_his_five_tiles) {
  enter(2, 30, 26);
  auto* captain = dynamic_cast<WanderingMover*>(world().objects[1]);
  ASSERT_NE(captain, nullptr);
  std::set<int32_t> visited;
  for (int i = 0; i < 20000; ++i) {
    world().update();
    EXPECT_EQ(captain->y, 8);
    ASSERT_TRUE(captain->x >= 57 && captain->x <= 61) << captain->x;
    visited.insert(captain->x);
  }
  EXPECT_EQ(visited.size(), 5u) << "he walks the whole stretch";
}

TEST_F(HomeIslandTest, shop_keeper_sells_across_the_counter_until_exit) {
  g_player_state[PS_GOLD] = 100;
  // The keeper stands at 3,1 behind the counter; the hero faces him from 3,3.
  enter(8, 3, 3, DIRECTION_UP);
  press_space();
  auto* shop = dynamic_cast<ShopMenu*>(g_top_screen);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->cursor, 0);
  EXPECT_STREQ(shop->texts[1], "herb 30");
  shop->select(1);
  EXPECT_EQ(count_item(ITEM_HERB), 1);
  EXPECT_EQ(g_player_state[PS_GOLD], 70u);
  EXPECT_EQ(g_top_screen, shop) << "the shop stays open";
  shop->select(shop->count - 1);
  EXPECT_TRUE(world_on_top());
}

TEST_F(HomeIslandTest, home_table_and_brother) {
  // The table at 3,2, faced from 3,3.
  g_player_state[PS_HP] = 5;
  enter(9, 3, 3, DIRECTION_UP);
  const Rows meal = talk();
  ASSERT_FALSE(meal.empty());
  EXPECT_EQ(g_player_state[PS_MEALS_TODAY], 1u);
  EXPECT_EQ(g_player_state[PS_HP], g_player_state[PS_MAX_HP]);

  // The brother takes the oil he asked for.
  add_item(ITEM_KITCHEN_OIL);
  enter(9, 4, 3, DIRECTION_RIGHT);
  EXPECT_FALSE(talk().empty());
  EXPECT_EQ(count_item(ITEM_KITCHEN_OIL), 0);
  EXPECT_EQ(g_player_state[PS_ERRAND_STAGE], 1u);
}


TEST_F(HomeIslandTest, woods_chests_of_nothing_of_a_battle_and_of_lost_gold) {
  // The chest at 26,27 of the first woods is empty from the first look.
  enter(10, 25, 27, DIRECTION_RIGHT);
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);

  // The chest north of the coin grid of the third woods holds a battle: it
  // is empty before the battle starts, and stays so however it ends.
  FakeBattle battle;
  uint32_t& battle_chest = g_object_states[OS_WOODS3_BATTLE];
  enter(12, 11, 41, DIRECTION_UP);
  press_space();
  ASSERT_TRUE(battle.running());
  EXPECT_EQ(battle_chest, 0u);
  battle.fled();
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
  EXPECT_EQ(battle.battles, 1);

  // The stash of the second woods pays out pool 42 only, that of the
  // fourth woods pool 41 only.
  g_player_state[PS_LOST_GOLD] = 300;
  g_player_state[PS_LOST_GOLD_OVERFLOW] = 0;
  g_player_state[PS_GOLD] = 0;
  enter(11, 51, 12, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
  enter(13, 2, 2, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[Found 300 gold!]"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 300u);
  EXPECT_EQ(g_player_state[PS_LOST_GOLD], 0u);
  g_player_state[PS_LOST_GOLD_OVERFLOW] = 7;
  enter(11, 51, 12, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[Found 7 gold!]"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 307u);
}

}  // namespace
}  // namespace story_test
