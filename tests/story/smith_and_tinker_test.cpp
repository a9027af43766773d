// The tinker's house: the tinker or the smith by the errand's words, the
// tinker's branches, the toolbag trade, and the smith's reaction to every
// item he can be given, the four materials in many orders and the glaive.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;
using enum TalkId;

// Plays visits to the house in area 36: a test sets up player state, enters beside a person,
// talks, and compares the rows of text and the state left behind. Who is there is settled on
// entry: the smith if the ingot and toll words are set and the forging word is not, otherwise the
// tinker. The smith's list is answered by a row number, and his reply depends on the item, on the
// toolbag and on what he was given before. Player state is global, so tables that hand out items
// reset it for each case.
const std::string SHOVEL_CHEST = "item 6,3 k60 23";
// Listed in the order the area spawns them, since the rows are compared in order.
const std::string FIRES[] = {"flicker 8,5", "flicker 8,6", "flicker 3,6"};
const std::string BED = "spot 2,4: TalkNowWhyWouldYou TalkStompingOnAStrangers";

// Both ways in end with an ASSERT on objects[0], so a state that brings the wrong person is
// reported there and not just as a puzzling difference in talk. An ASSERT in a helper leaves the
// helper alone; the test itself goes on.
class TinkerHouseTest : public RegionTest {
 protected:
  // The smith at his bench (7,4), faced from the west.
  void face_the_smith() {
    // These two words bring the smith as long as PS_SMITH_FORGING is 0; that word is not touched
    // here, so the caller must not have set it.
    g_player_state[PS_TINKER_INGOT_GIVEN] = 1;
    g_player_state[PS_TINKER_TOLL_PAID] = 1;
    enter(36, 6, 4, DIRECTION_RIGHT);
    // rfind with position 0 asks whether the row starts with this text; the script that follows in
    // the row is not compared.
    ASSERT_EQ(describe(world().objects[0]).rfind("stand 7,4 E 351", 0), 0u) << describe(world().objects[0]);
  }
  // The tinker where he starts (3,7), faced from the east.
  void face_the_tinker() {
    enter(36, 4, 7, DIRECTION_LEFT);
    ASSERT_EQ(describe(world().objects[0]).rfind("wander 3,7 W 351", 0), 0u) << describe(world().objects[0]);
  }

  // The row of the smith's list that holds the item, as the list shows it.
  static int row_of(int32_t item) {
    // Gaps are closed first, so that the index found is also the row the list shows. Of two equal
    // items the upper one is returned.
    compact_inventory();
    for (int row = 0; row < CARRIED_SLOTS; ++row) {
      if (static_cast<int32_t>(g_player_state[PS_CARRIED + row]) == item) return row;
    }
    return -1;
  }

  // Gives the smith the item on its row: the list, then what he does.
  Rows give(int32_t item) {
    const int row = row_of(item);
    // On a missing item the row is -1, which talk plays as Esc, so the rows compared afterwards
    // fail as well.
    EXPECT_GE(row, 0) << "item " << item << " is not in the list";
    return talk({row});
  }
};

// The rows each material's first delivery shows before the smith's word on
// what is still missing.
const Rows WOOD = joined(
    {said({TalkPerfect2, TalkItMightBeA, TalkItsRichDarkColor, TalkGoodJob}), {notice("He put it on his workbench!")}});
const Rows COPPER = joined({said({TalkCopperOre, TalkGreat3}),
                            {notice("He put it in a crucible!")},
                            said({TalkWithTheTinIll, TalkThisShouldBePlenty})});
const Rows SILVER = joined({said({TalkHardToBelieveThis}),
                            {notice("He put it in a box!")},
                            said({TalkThereIsntAnotherSmith, TalkIWontTellYou})});
const Rows COAL = joined({said({TalkOhThisIsThe, TalkItllBurnCleanAnd}), {notice("He took the coal!")}});

TEST_F(TinkerHouseTest, smith_stands_at_the_bench_only_while_the_order_is_in_hand) {
  // The whole row of the smith, with his three branches between bars: the toolbag trade, the end
  // of the order, which sets word 66, and the reaction to a chosen item. Which one runs is picked
  // when he is talked to.
  const std::string smith =
      "stand 7,4 E 351: pick_smith_branch[(TalkThis3 TalkYouBroughtHillPotatoes2 TalkIHaventEatenThese2 "
      "TalkLetMeHaveThem2 action<TakeMineFinds> give 22 \"Got toolbag!\" TalkIDoAllOf2 TalkThisShouldHelpYou2) | "
      "(TalkIHaveEverythingINeedNow TalkComeBackInA action<SetWordStep<66>>) | action<SmithItemReaction>]";
  struct Case {
    uint32_t ingot, toll, forging;
    bool smith;
  };
  // All eight combinations of the three words; 1 1 0 is the one that brings the smith.
  const Case cases[] = {
      {0, 0, 0, false}, {1, 0, 0, false}, {0, 1, 0, false}, {1, 1, 0, true},
      {0, 0, 1, false}, {1, 0, 1, false}, {0, 1, 1, false}, {1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("words 60, 61, 66: " + std::to_string(c.ingot) + " " + std::to_string(c.toll) + " " +
                 std::to_string(c.forging));
    g_player_state[PS_TINKER_INGOT_GIVEN] = c.ingot;
    g_player_state[PS_TINKER_TOLL_PAID] = c.toll;
    g_player_state[PS_SMITH_FORGING] = c.forging;
    const Rows rows = spawned(36, 6, 8);
    // The person, the chest, three fires and the bed make six. ASSERT, because the lines below
    // index into the rows.
    ASSERT_EQ(rows.size(), 6u);
    if (c.smith) {
      EXPECT_EQ(rows[0], smith);
    } else {
      EXPECT_EQ(rows[0].rfind("wander 3,7 W 351: pick_tinker_branch[", 0), 0u) << rows[0];
    }
    EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), (Rows{SHOVEL_CHEST, FIRES[0], FIRES[1], FIRES[2], BED}));
  }
}

TEST_F(TinkerHouseTest, smith_reacts_to_each_item_and_keeps_the_ones_he_takes) {
  struct Case {
    int32_t item;
    Rows reaction;
    bool taken;
    // What he says instead while the hero has the toolbag; empty: the same.
    Rows with_toolbag = {};
  };
  const Rows no_interest = said({TalkIHaveNoInterest});
  const Case cases[] = {
      {ITEM_NONE, said({TalkDontWasteMyTimeIsland}), false},
      {ITEM_GREEN_STICK,
       joined({said({TalkThatsNoGoodIts}), {notice("He threw it away!")}, said({TalkYouNeedGoodSeasoned})}), true},
      {ITEM_CRACKED_STICK, said({TalkSilence13}), false},
      {ITEM_WILLOW_SWITCH, said({TalkAJoke, TalkBringAnotherOneOf}), false},
      {ITEM_PINE_STAFF, joined({said({TalkFirewood}), {notice("He tossed it in the fire!")}}), true},
      {ITEM_HISSING_STICK, said({TalkAAAAAAAGetItAway}), false},
      {ITEM_BLACK_STAFF, joined({WOOD, said({TalkAppropriateAsTheImage, TalkWellLetsJustSay})}), true},
      {ITEM_LUMPY_STONE, said({TalkIHaventSeenHill}), false, said({TalkEvenIfYouBring2})},
      {ITEM_BROWN_STONE, said({TalkHmm, TalkWellItsCoal, TalkButItsTerribleCoal, TalkICantUseIt}), false},
      {ITEM_SQUISHY_STONE,
       joined({said({TalkClod}), {notice("Description or insult?!"), notice("Anyway, it broke up.")}}), true},
      {ITEM_GREY_STONE, said({TalkSurentisAFineStone}), false},
      {ITEM_STRIPED_STONE,
       joined({said({TalkPretty}), {notice("He put it on his mantle!")}, said({TalkButNotUseful})}), true},
      {ITEM_BLACK_STONE, joined({COAL, said({TalkOfCourseThisIs})}), true},
      {ITEM_GREYISH_ROCK,
       joined({said({TalkThisIsThePlainest, TalkICouldntEvenCall, TalkARock}),
               {notice("He was bored right to sleep!")},
               said({TalkZZZZZZZ}),
               {notice("It was a very boring rock!")}}),
       true},
      {ITEM_CRYSTAL_ROCK,
       said({TalkFromAncientTimesA, TalkItIsSaidThat, TalkSoTooWillHe, TalkTheirTriumphWouldCreate, TalkIfHeFailsThe,
             TalkThis2, TalkThisIs, TalkQuartz}),
       false},
      {ITEM_SALTY_ROCK, said({TalkAhRockSalt, TalkBringsBackMemoriesOf, TalkNowWeJustEat}), false,
       said({TalkEvenIfYouBring3})},
      {ITEM_ANGRY_ROCK,
       joined({said({TalkSilence11, TalkPutItDownGently, TalkNowWeJustSlowly}), {notice("What you do!")}}), true},
      {ITEM_SHINY_ROCK, joined({COPPER, said({TalkYouveGotToBring, TalkMindYouTheGood})}), true},
      {ITEM_BLACKISH_ROCK, joined({SILVER, said({TalkImStillGoingTo})}), true},
      {ITEM_ROCKFISH, said({TalkWowTheMinersUsed, TalkTheyreOurLocalDelicacy, TalkIfOnlyYouBrought}), false,
       said({TalkEvenIfYouBring1})},
      // Anything else stays with the hero: a herb, a key, a tool, the bag.
      {ITEM_HERB, no_interest, false},
      {ITEM_STOREHOUSE_KEY, no_interest, false},
      {ITEM_SHOVEL, no_interest, false},
      {ITEM_TOOLBAG, no_interest, false},
  };
  // The table runs twice. The toolbag changes the reaction to the three foods of the trade,
  // ITEM_LUMPY_STONE, ITEM_SALTY_ROCK and ITEM_ROCKFISH, and to nothing else in the table.
  for (bool toolbag : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(item_name(c.item)) + (toolbag ? ", with the toolbag" : ""));
      reset_player_state();
      // The bag goes in before the item, because with it in hand the first copy of a tool does not
      // reach the carried rows. When the bag is itself the item, one is added in either pass.
      if (toolbag || c.item == ITEM_TOOLBAG) add_item(ITEM_TOOLBAG);
      if (c.item != ITEM_NONE && c.item != ITEM_TOOLBAG) {
        add_item(c.item);
        if (toolbag && item_is_tool(c.item)) {
          // The toolbag takes one of each tool (the willow switch, the
          // shovel): the smith's list never shows that one.
          EXPECT_EQ(row_of(c.item), -1);
        }
        // A second copy: only one is ever taken (a second tool stays among
        // the carried items, where the smith sees it).
        add_item(c.item);
      }
      face_the_smith();
      // Two black staffs give 2 before and 1 after, since he takes them one at a time; two herbs
      // stay 2. An empty slot is not an item to count, so ITEM_NONE gets 0.
      const int32_t before = c.item != ITEM_NONE ? count_item(c.item) : 0;
      const uint32_t gold = g_player_state[PS_GOLD];
      // The item's row; for ITEM_NONE the first empty one.
      const int row = row_of(c.item);
      ASSERT_GE(row, 0);
      const Rows& reaction = toolbag && !c.with_toolbag.empty() ? c.with_toolbag : c.reaction;
      EXPECT_EQ(talk({row}), joined({{std::string("> ") + item_name(c.item)}, reaction}));
      if (c.item != ITEM_NONE) {
        EXPECT_EQ(count_item(c.item), before - (c.taken ? 1 : 0));
      }
      // The bag he is offered is not kept, and one kind of food alone, even two of it, does not
      // earn one.
      EXPECT_EQ(count_item(ITEM_TOOLBAG), toolbag || c.item == ITEM_TOOLBAG ? 1 : 0);
      EXPECT_EQ(g_player_state[PS_GOLD], gold);
      EXPECT_TRUE(world_on_top());
    }
  }
}

TEST_F(TinkerHouseTest, escape_on_the_smith_s_list_gives_nothing_and_changes_nothing) {
  add_item(ITEM_BLACK_STAFF);
  add_item(ITEM_SHINY_ROCK);
  face_the_smith();
  PlayerState before;
  // The copy is made after entering, since face_the_smith sets two words itself. Comparing the
  // whole state catches a change in any word, not just in the items.
  std::copy(std::begin(g_player_state), std::end(g_player_state), before);
  EXPECT_EQ(talk({-1}), (Rows{"> (Esc)"}));
  EXPECT_TRUE(std::equal(std::begin(g_player_state), std::end(g_player_state), before));
  // The next talk opens the list again, on its first row.
  press_space();
  auto* list = dynamic_cast<MenuScreen*>(g_top_screen);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cursor, 0);
  // One row for each carried slot, empty ones included; that is how nothing can be chosen and
  // offered.
  EXPECT_EQ(list->count, CARRIED_SLOTS);
  EXPECT_STREQ(list->texts[0], "black staff");
  EXPECT_STREQ(list->texts[1], "shiny rock");
  EXPECT_STREQ(list->texts[2], "");
}

TEST_F(TinkerHouseTest, materials_in_any_order_each_name_one_still_missing) {
  struct Delivery {
    int32_t item;
    Rows first;
  };
  // These rows are the same whenever the material is first given. What he says next depends on the
  // order, so it is written out in each case.
  const Delivery wood{ITEM_BLACK_STAFF, WOOD}, copper{ITEM_SHINY_ROCK, COPPER}, silver{ITEM_BLACKISH_ROCK, SILVER},
      coal{ITEM_BLACK_STONE, COAL};
  struct Case {
    const char* order;
    std::vector<std::pair<Delivery, Rows>> steps;  // each material with the status that follows it
  };
  // Eight of the 24 orders. The status depends on what he just got as well as on what is missing:
  // with coal, copper and silver delivered, he says TalkItllEndUpPretty if copper came last,
  // TalkICanDoAll if silver did and TalkItStillNeedsA if coal did. The fourth delivery has a
  // closing talk of its own for each last material.
  const Case cases[] = {
      {"wood copper silver coal",
       {{wood, said({TalkAppropriateAsTheImage, TalkWellLetsJustSay})},
        {copper, said({TalkYouveGotToBring, TalkMindYouTheGood})},
        {silver, said({TalkImStillGoingTo})},
        {coal, said({TalkGreat1, TalkICanGetTo})}}},
      {"coal silver copper wood",
       {{coal, said({TalkOfCourseThisIs})},
        {silver, said({TalkOfCourseICant})},
        {copper, said({TalkItllEndUpPretty})},
        {wood, said({TalkGreat4, TalkIllGetRightTo})}}},
      {"copper coal wood silver",
       {{copper, said({TalkYouveGotToBring, TalkMindYouTheGood})},
        {coal, said({TalkIAmGoingTo})},
        {wood, said({TalkAndBringAsMuch})},
        {silver, said({TalkGreat2, TalkIHaveEverythingINeed})}}},
      {"silver wood coal copper",
       {{silver, said({TalkImStillGoingTo})},
        {wood, said({TalkAppropriateAsTheImage, TalkWellLetsJustSay})},
        {coal, said({TalkAsForTheRest2, TalkCopperIsTheMain, TalkINeedThatOre})},
        {copper, said({TalkPerfect1, TalkICanMakeIt})}}},
      {"copper silver wood coal",
       {{copper, said({TalkYouveGotToBring, TalkMindYouTheGood})},
        {silver, said({TalkImStillGoingTo})},
        {wood, said({TalkIveGotEverythingNow})},
        {coal, said({TalkGreat1, TalkICanGetTo})}}},
      {"coal wood copper silver",
       {{coal, said({TalkOfCourseThisIs})},
        {wood, said({TalkAppropriateAsTheImage, TalkWellLetsJustSay})},
        {copper, said({TalkButIMakeA, TalkSilence12, TalkNoItsTheOnly, TalkTrustMeItllBe, TalkJustGoGetThe})},
        {silver, said({TalkGreat2, TalkIHaveEverythingINeed})}}},
      {"silver copper coal wood",
       {{silver, said({TalkImStillGoingTo})},
        {copper, said({TalkYouveGotToBring, TalkMindYouTheGood})},
        {coal, said({TalkItStillNeedsA})},
        {wood, said({TalkGreat4, TalkIllGetRightTo})}}},
      {"coal copper silver wood",
       {{coal, said({TalkOfCourseThisIs})},
        {copper, said({TalkItllEndUpPretty})},
        {silver, said({TalkICanDoAll})},
        {wood, said({TalkGreat4, TalkIllGetRightTo})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    reset_player_state();
    // All four are carried from the start, so rows can shift as he takes them; give looks each row
    // up afresh.
    for (const auto& step : c.steps) add_item(step.first.item);
    face_the_smith();
    const int words[] = {PS_SMITH_SILVER_ORE, PS_SMITH_COPPER_ORE, PS_SMITH_WOOD, PS_SMITH_COAL};
    int delivered = 0;
    for (const auto& [delivery, status] : c.steps) {
      EXPECT_EQ(give(delivery.item), joined({{std::string("> ") + item_name(delivery.item)}, delivery.first, status}));
      EXPECT_EQ(count_item(delivery.item), 0);
      ++delivered;
      // Counts the words instead of naming one: after the third delivery exactly 3 must be set, so
      // a delivery that sets none, or two, fails.
      int set = 0;
      for (int w : words) set += g_player_state[w] != 0 ? 1 : 0;
      EXPECT_EQ(set, delivered);
    }
    EXPECT_EQ(g_player_state[PS_SMITH_FORGING], 0u) << "the order completes on the next talk";
  }
}

TEST_F(TinkerHouseTest, a_material_given_again_is_taken_and_its_word_stays_set) {
  struct Case {
    int32_t item;
    int word;
    Rows again;
  };
  const Case cases[] = {
      {ITEM_BLACK_STAFF, PS_SMITH_WOOD, joined({said({TalkWellICanAlways}), {notice("He didn't even pay for it!")}})},
      {ITEM_SHINY_ROCK, PS_SMITH_COPPER_ORE,
       joined({said({TalkEh, TalkWeDontReallyNeed}), {notice("He took it anyway!")}})},
      {ITEM_BLACKISH_ROCK, PS_SMITH_SILVER_ORE,
       joined({said({TalkUm}),
               {notice("He slipped it into his pocket.")},
               said({TalkYeahKeepBringingSilver}),
               {notice("Shifty eyes!")}})},
      {ITEM_BLACK_STONE, PS_SMITH_COAL, joined({said({TalkWellNoPointIn}), {notice("He tossed it in a bucket!")}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(item_name(c.item));
    reset_player_state();
    add_item(c.item);
    add_item(c.item);
    face_the_smith();
    // The rows of a first delivery are compared in the tests above, so they are dropped here. The
    // ASSERT that follows makes sure the next give is a true repeat.
    give(c.item);
    ASSERT_EQ(g_player_state[c.word], 1u);
    // No status comes after these rows, though three materials are still missing.
    EXPECT_EQ(give(c.item), joined({{std::string("> ") + item_name(c.item)}, c.again}));
    EXPECT_EQ(g_player_state[c.word], 1u);
    EXPECT_EQ(count_item(c.item), 0);
  }
}

TEST_F(TinkerHouseTest, tinker_and_smith_trade_the_three_foods_for_the_toolbag_before_anything_else) {
  const Rows tinker_trade =
      joined({said({TalkThis1, TalkYouBroughtHillPotatoes1, TalkIHaventEatenThese1, TalkLetMeHaveThem1}),
              {notice("Got toolbag!")},
              said({TalkIDoAllOf1, TalkThisShouldHelpYou1})});
  const Rows smith_trade =
      joined({said({TalkThis3, TalkYouBroughtHillPotatoes2, TalkIHaventEatenThese2, TalkLetMeHaveThem2}),
              {notice("Got toolbag!")},
              said({TalkIDoAllOf2, TalkThisShouldHelpYou2})});
  struct Case {
    const char* state;
    uint32_t ingot, toll, forging, glaive;
    bool smith;
  };
  // One case for each stage of the errand, and the smith is there in just one. In all five the
  // trade must win over whatever that stage would say.
  const Case cases[] = {
      {"start", 0, 0, 0, 0, false},        {"toll owed", 1, 0, 0, 0, false},   {"order in hand", 1, 1, 0, 0, true},
      {"glaive ready", 1, 1, 1, 0, false}, {"errand done", 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    reset_player_state();
    g_player_state[PS_TINKER_INGOT_GIVEN] = c.ingot;
    g_player_state[PS_TINKER_TOLL_PAID] = c.toll;
    g_player_state[PS_SMITH_FORGING] = c.forging;
    g_player_state[PS_GLAIVE_GIVEN] = c.glaive;
    // At the start of the errand the tinker would take this ingot if no trade were due. One left
    // at the end shows that the trade came first and ended the talk.
    add_item(ITEM_TIN_INGOT);
    for (int32_t food : {ITEM_LUMPY_STONE, ITEM_SALTY_ROCK, ITEM_ROCKFISH, ITEM_ROCKFISH}) add_item(food);
    if (c.smith) {
      enter(36, 6, 4, DIRECTION_RIGHT);
    } else {
      enter(36, 4, 7, DIRECTION_LEFT);
    }
    EXPECT_EQ(talk(), c.smith ? smith_trade : tinker_trade);
    EXPECT_EQ(count_item(ITEM_TOOLBAG), 1);
    EXPECT_EQ(count_item(ITEM_LUMPY_STONE), 0);
    EXPECT_EQ(count_item(ITEM_SALTY_ROCK), 0);
    EXPECT_EQ(count_item(ITEM_ROCKFISH), 1) << "one of each is taken";
    EXPECT_EQ(count_item(ITEM_TIN_INGOT), 1);
    EXPECT_EQ(g_player_state[PS_GLAIVE_GIVEN], c.glaive);
  }
  // Two of the foods are nothing special while the glaive is still to come.
  reset_player_state();
  add_item(ITEM_LUMPY_STONE);
  add_item(ITEM_ROCKFISH);
  face_the_tinker();
  EXPECT_EQ(talk(), said({TalkOhATraveller, TalkLetMeKnowIfYouHaveSome}));
  EXPECT_EQ(count_item(ITEM_LUMPY_STONE), 1);
}

TEST_F(TinkerHouseTest, after_the_glaive_the_tinker_talks_of_the_toolbag_and_the_foods) {
  struct Case {
    const char* state;
    std::vector<int32_t> items;
    Rows said_then;
  };
  // The first case carries a food as well, so it also shows that the toolbag counts before the
  // foods.
  const Case cases[] = {
      {"with the toolbag", {ITEM_TOOLBAG, ITEM_ROCKFISH}, said({TalkLetMeKnowIfYouHaveAny})},
      {"with one of the foods", {ITEM_SALTY_ROCK}, said({TalkHeyYouFoundSome, TalkTooBadItDoesnt})},
      {"with nothing", {}, said({TalkWellWedBothBetter})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    reset_player_state();
    // Fills the whole block of PS_TINKER_COUNT words, so the errand counts as finished.
    // face_the_tinker then checks that this state brings the tinker.
    for (int w = PS_TINKER_FIRST; w < PS_TINKER_FIRST + PS_TINKER_COUNT; ++w) g_player_state[w] = 1;
    g_player_state[PS_WEAPON] = WEAPON_CEREMONIAL_GLAIVE;
    for (int32_t item : c.items) add_item(item);
    face_the_tinker();
    EXPECT_EQ(talk(), c.said_then);
  }
}

TEST_F(TinkerHouseTest, the_shovel_already_taken_makes_the_tinker_cry_out) {
  // More than the toll of 77, so it can be paid in the same talk: 500 - 77 = 423.
  g_player_state[PS_GOLD] = 500;
  add_item(ITEM_TIN_INGOT);
  // The chest at 6,3, faced from the south.
  enter(36, 6, 4, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{notice("Found shovel!")}));
  // 0 means the chest has been emptied. Checked first, because the outcry below rests on it.
  EXPECT_EQ(g_object_states[OS_TINKER_SHOVEL], 0u);
  face_the_tinker();
  EXPECT_EQ(
      talk(),
      joined({said({TalkTheMayorWantsMe, TalkWithTHAT, TalkImGoingToNeed}),
              {notice("He took the ingot.")},
              said({TalkWellItsAStart}),
              {notice("He took 77 gold!")},
              said({TalkThatShouldBeEnough, TalkAsForTheOther, TalkIfYouBringMe, TalkYoullNeedSomeToolsYouCanHaveMy2,
                    TalkMYSHOVEL, TalkDoYouAlwaysJust, TalkThereAreOnlyA, TalkAsForTheRest1, TalkWellICantSpare})}));
  EXPECT_EQ(g_player_state[PS_GOLD], 423u);
  // Ingot and toll are settled in one talk because the hero had both. These words now call for the
  // smith, who comes at the next entry.
  EXPECT_EQ(g_player_state[PS_TINKER_INGOT_GIVEN], 1u);
  EXPECT_EQ(g_player_state[PS_TINKER_TOLL_PAID], 1u);
  EXPECT_EQ(count_item(ITEM_TIN_INGOT), 0);
  // Order in hand, the same visit: he still wanders.
  EXPECT_EQ(talk(), said({TalkWellWedBothBetter}));
}

TEST_F(TinkerHouseTest, his_bed_speaks_on_every_step_onto_it) {
  // One cell east of the bed at 2,4, so the first step left lands on it.
  enter(36, 3, 4, DIRECTION_LEFT);
  // A second visit shows that the spot is not used up by the first.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    walk(DIRECTION_LEFT, 2, 4);
    EXPECT_EQ(transcript({}), said({TalkNowWhyWouldYou, TalkStompingOnAStrangers}));
    walk(DIRECTION_RIGHT, 3, 4);
    EXPECT_TRUE(world_on_top());
  }
}

}  // namespace
}  // namespace story_test
