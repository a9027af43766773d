// The countryside of the nameless island: the mining camp's hut with its
// mouldy bed, the old couple's house and their hints at the digging tools,
// the ancient mine's chests and its walled-in "Cheater!" chest, and the
// navigation book in the vault.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sleep.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;
using enum TalkId;

// Rows from the transcript join the question and the picked answer, so the tests append " > No" or
// " > Yes" to this text.
const std::string REST_NOW = "?     Rest now?";

class CountrysideTest : public RegionTest {};

TEST_F(CountrysideTest, areas_place_their_beds_chests_couple_and_book) {
  // Rows are compared in order, and that order matters elsewhere: the hut chest test reaches the
  // chest as objects[1], the second row here. Its amount is 0, which is why that chest has nothing
  // to give.
  EXPECT_EQ(spawned(27, 3, 3), (Rows{"bed 6,4 rest 1", "gold 4,3 k62 0"}));
  EXPECT_EQ(spawned(28, 6, 7),
            (Rows{"item 3,2 k61 24", "spot 4,2: TalkThatOnesOurs TalkYouCanSleepIn", "bed 3,5 rest 5",
                  "stand 10,6 W 350: TalkLookSweetheartWeHave pick_by_digging_tools[TalkSoWhatsHappenedOut | "
                  "(TalkToolsForCuttingWood1 TalkSweetheartWhereDidI) | (TalkMining1 TalkSweetheartCanYouThink) | "
                  "TalkNowDontBeA]",
                  "stand 9,4 E 368: TalkHowWonderfulDarlingWe pick_by_digging_tools[TalkWouldYouLikeSomething | "
                  "(TalkToolsForCuttingWood2 TalkDarlingDidntYouHave) | (TalkMining2 TalkDarlingWouldYouGive) | "
                  "TalkYouCanStayAs]",
                  "flicker 9,2: talk<StoryTalkMeal>"}));
  EXPECT_EQ(spawned(31, 29, 21),
            (Rows{"sign 28,29 380: \"Cheater!\"", "gold 8,24 k75 11", "gold 3,10 k76 121", "gold 14,2 k77 1331",
                  "item 25,6 k78 27", "item 43,9 k79 27", "item 38,24 k80 29", "item 45,13 k81 3", "item 46,14 k82 2",
                  "item 14,22 k83 31"}));
  // The book's chest chooses by room in the bag: with room it gives item 53, without room it shows
  // two notices and refills itself, so the book cannot be lost.
  EXPECT_EQ(spawned(32, 2, 3),
            (Rows{"linked 2,2 k84: pick_if_no_room_for_book[(give 53 \"Found navigation book!\" skip) | "
                  "(\"Found navigation book!\" \"But you have no room to carry it.\" refill)]"}));
}

// The couple check shovel, then woodaxe, then pick, and speak of the first one not carried. A hero
// with woodaxe and pick but no shovel therefore still hears the shovel talk. All eight
// combinations are listed, so a change in the order of the checks shows.
TEST_F(CountrysideTest, couple_greet_then_point_to_the_first_digging_tool_missing) {
  struct Case {
    bool shovel, woodaxe, pick;
    Rows husband, wife;
  };
  const Rows shovel_talk_h = said({TalkSoWhatsHappenedOut}), shovel_talk_w = said({TalkWouldYouLikeSomething});
  const Rows axe_h = said({TalkToolsForCuttingWood1, TalkSweetheartWhereDidI});
  const Rows axe_w = said({TalkToolsForCuttingWood2, TalkDarlingDidntYouHave});
  const Rows pick_h = said({TalkMining1, TalkSweetheartCanYouThink});
  const Rows pick_w = said({TalkMining2, TalkDarlingWouldYouGive});
  const Case cases[] = {
      {false, false, false, shovel_talk_h, shovel_talk_w},
      {false, true, true, shovel_talk_h, shovel_talk_w},
      {false, true, false, shovel_talk_h, shovel_talk_w},
      {false, false, true, shovel_talk_h, shovel_talk_w},
      {true, false, false, axe_h, axe_w},
      {true, false, true, axe_h, axe_w},
      {true, true, false, pick_h, pick_w},
      {true, true, true, said({TalkNowDontBeA}), said({TalkYouCanStayAs})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shovel ? "shovel " : "") + (c.woodaxe ? "woodaxe " : "") + (c.pick ? "pick" : ""));
    // Items carried over from the previous case would hide a missing tool, so each case starts
    // from a fresh state.
    reset_player_state();
    if (c.shovel) add_item(ITEM_SHOVEL);
    if (c.woodaxe) add_item(ITEM_WOODAXE);
    if (c.pick) add_item(ITEM_PICK);
    // The husband at 10,6 from the west, the wife at 9,4 from the east.
    enter(28, 9, 6, DIRECTION_RIGHT);
    // The greeting comes first in every case; only the rows after it depend on the tools.
    Rows husband = said({TalkLookSweetheartWeHave});
    husband.insert(husband.end(), c.husband.begin(), c.husband.end());
    EXPECT_EQ(talk(), husband);
    enter(28, 10, 4, DIRECTION_LEFT);
    Rows wife = said({TalkHowWonderfulDarlingWe});
    wife.insert(wife.end(), c.wife.begin(), c.wife.end());
    EXPECT_EQ(talk(), wife);
  }
}

// Both spots react to being stepped on, so the hero steps off and back on between visits. The
// second visit shows that neither is used up by the first.
TEST_F(CountrysideTest, couple_s_bed_speaks_and_the_guest_bed_asks_on_every_step) {
  enter(28, 5, 2, DIRECTION_LEFT);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    walk(DIRECTION_LEFT, 4, 2);
    EXPECT_EQ(transcript({}), said({TalkThatOnesOurs, TalkYouCanSleepIn}));
    walk(DIRECTION_RIGHT, 5, 2);
  }
  enter(28, 3, 6, DIRECTION_UP);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    walk(DIRECTION_UP, 3, 5);
    // The number picks the answer by its position: 1 is No here, and 0 is Yes in the mouldy bed's
    // test.
    EXPECT_EQ(transcript({1}), (Rows{REST_NOW + " > No"}));
    walk(DIRECTION_DOWN, 3, 6);
  }
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_NONE));
}

TEST_F(CountrysideTest, mouldy_bed_says_so_before_every_question) {
  enter(27, 5, 4, DIRECTION_RIGHT);
  walk(DIRECTION_RIGHT, 6, 4);
  EXPECT_EQ(transcript({1}), (Rows{notice("It is mouldy and disgusting!"), REST_NOW + " > No"}));
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_NONE)) << "No leaves the hero awake";
  walk(DIRECTION_LEFT, 5, 4);
  walk(DIRECTION_RIGHT, 6, 4);
  // A night saves the game; here the save always succeeds.
  g_game_saver = [] { return 1; };
  const Rows slept = transcript({0});
  g_game_saver = nullptr;
  // The checks below index three rows, so a shorter transcript must stop the test here.
  ASSERT_EQ(slept.size(), 3u);
  EXPECT_EQ(slept[0], notice("It is mouldy and disgusting!"));
  EXPECT_EQ(slept[1], REST_NOW + " > Yes");
  // Only the start of the row is compared, which leaves the wording after the night open.
  EXPECT_EQ(slept[2].rfind("! ", 0), 0u) << slept[2];
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_BED));
  // The night records where the hero slept: area 27 and the bed's own tile 6,4, not the tile he
  // came from.
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 27u);
  EXPECT_EQ(g_player_state[PS_SLEEP_X], 6u);
  EXPECT_EQ(g_player_state[PS_SLEEP_Y], 4u);
}

// The chest's word starts at 1 like a full one, although it holds 0 gold. The first look clears
// the word and opens the lid, yet already says "Empty!".
TEST_F(CountrysideTest, hut_chest_is_empty_from_the_first_look) {
  enter(27, 4, 4, DIRECTION_UP);
  EXPECT_EQ(g_object_states[OS_MINING_HUT_EMPTY], 1u);
  EXPECT_EQ(talk(), (Rows{notice("Empty!")}));
  EXPECT_EQ(g_object_states[OS_MINING_HUT_EMPTY], 0u);
  EXPECT_EQ(dynamic_cast<const PlacedObject*>(world().objects[1])->frame(), 1) << "shown open";
  EXPECT_EQ(talk(), (Rows{notice("Empty!")}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
}

TEST_F(CountrysideTest, mine_chests_give_their_gold_and_the_walled_in_chest_calls_out_cheaters) {
  // Each chest (at 8,24, 3,10 and 14,2) from a tile beside it.
  struct Case {
    int32_t x, y, facing;
    uint32_t gold;
  };
  const Case cases[] = {{7, 24, DIRECTION_RIGHT, 11}, {4, 10, DIRECTION_LEFT, 121}, {15, 2, DIRECTION_LEFT, 1331}};
  uint32_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    enter(31, c.x, c.y, c.facing);
    const Rows found = talk();
    ASSERT_EQ(found.size(), 1u);
    // Gold adds up across the three chests, since the state is not reset between them: 11, then
    // 132, then 1463.
    total += c.gold;
    EXPECT_EQ(g_player_state[PS_GOLD], total);
  }
  // Only a hero put into the chamber faces it; nothing changes.
  enter(31, 28, 30, DIRECTION_UP);
  PlayerState before;
  // The whole player state is copied, so a change to any word by the two talks would be caught.
  std::copy(std::begin(g_player_state), std::end(g_player_state), before);
  EXPECT_EQ(talk(), (Rows{notice("Cheater!")}));
  EXPECT_EQ(talk(), (Rows{notice("Cheater!")}));
  EXPECT_TRUE(std::equal(std::begin(g_player_state), std::end(g_player_state), before));
}

TEST_F(CountrysideTest, vault_gives_the_book_with_room_and_keeps_it_without) {
  // Every slot full: the book stays in the chest, which is full again.
  for (int i = 0; i < CARRIED_SLOTS; ++i) add_item(ITEM_HERB);
  enter(32, 2, 3, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{notice("Found navigation book!"), notice("But you have no room to carry it.")}));
  EXPECT_EQ(count_item(ITEM_BOOK), 0);
  // The word is back at 1 after the refused book, so the same chest can be tried again below
  // without entering anew.
  EXPECT_EQ(g_object_states[OS_NAVIGATION_BOOK], 1u);
  EXPECT_EQ(dynamic_cast<const PlacedObject*>(world().objects[0])->frame(), 0) << "shown closed";

  // With room the book is in the bag before its notice shows.
  remove_item(ITEM_HERB);
  // A single key press leaves the notice open, which lets the test count the book before the talk
  // has run to its end.
  press_space();
  ASSERT_NE(dynamic_cast<NoticeBox*>(g_top_screen), nullptr);
  EXPECT_EQ(count_item(ITEM_BOOK), 1);
  EXPECT_EQ(transcript({}), (Rows{notice("Found navigation book!")}));
  EXPECT_EQ(g_object_states[OS_NAVIGATION_BOOK], 0u);
  EXPECT_EQ(talk(), (Rows{notice("Empty!")}));
  // The emptied chest gives no second copy.
  EXPECT_EQ(count_item(ITEM_BOOK), 1);
}

TEST_F(CountrysideTest, stove_serves_the_day_s_meal) {
  g_player_state[PS_HP] = 10;
  g_player_state[PS_MAX_HP] = 100;
  enter(28, 9, 3, DIRECTION_UP);
  EXPECT_EQ(talk().size(), 1u);
  EXPECT_EQ(g_player_state[PS_MEALS_TODAY], 1u);
  // The meal takes HP from 10 to 101, one above the maximum of 100, so the result is not capped at
  // PS_MAX_HP.
  EXPECT_EQ(g_player_state[PS_HP], 101u);
}

}  // namespace
}  // namespace story_test
