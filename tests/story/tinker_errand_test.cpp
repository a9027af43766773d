// The mayor's errand from start to end, on the island's own areas: the key
// from the would-be king, the storehouse door, a tin ingot, the tinker with
// too little gold and then enough, his shovel, the four materials at the
// smith's bench, the smith's word that he has everything, and on the next
// visit the glaive.

#include <gtest/gtest.h>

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

class TinkerErrandTest : public RegionTest {
 protected:
  void face_the_would_be_king() { enter(34, 5, 4, DIRECTION_UP); }
  void face_the_tinker() {
    enter(36, 4, 7, DIRECTION_LEFT);
    ASSERT_EQ(describe(world().objects[0]).rfind("wander 3,7 W 351", 0), 0u) << describe(world().objects[0]);
  }
  void face_the_smith() {
    enter(36, 6, 4, DIRECTION_RIGHT);
    ASSERT_EQ(describe(world().objects[0]).rfind("stand 7,4 E 351", 0), 0u) << describe(world().objects[0]);
  }
  // The last row the hero is shown, "" for none.
  static std::string last(const Rows& rows) { return rows.empty() ? "" : rows.back(); }

  Rows give(int32_t item) {
    compact_inventory();
    for (int row = 0; row < CARRIED_SLOTS; ++row) {
      if (static_cast<int32_t>(g_player_state[PS_CARRIED + row]) == item) return talk({row});
    }
    ADD_FAILURE() << item_name(item) << " is not carried";
    return {};
  }
};

TEST_F(TinkerErrandTest, key_door_ingot_gold_shovel_materials_smith_and_glaive) {
  g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
  g_player_state[PS_GOLD] = 76;

  // The would-be king proclaims his monarchy and hands over the key.
  face_the_would_be_king();
  const Rows proclaimed = talk();
  ASSERT_FALSE(proclaimed.empty());
  EXPECT_EQ(proclaimed.front(), said(TalkAh));
  EXPECT_EQ(last(proclaimed), said(TalkHeWillCraftYou));
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 1);
  face_the_would_be_king();
  EXPECT_EQ(talk(), said({TalkWell1, TalkUseThatKeyGet, TalkItIsMyRoyal}));

  // The key opens the storehouse door, and is used up.
  enter(33, 48, 25, DIRECTION_UP);
  EXPECT_EQ(talk(), Rows{});
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 0);
  hold(DIRECTION_UP);
  for (int i = 0; i < 400 && world().area == 33; ++i) world().update();
  release();
  ASSERT_EQ(world().area, 37);
  // An ingot of the storehouse's.
  add_item(ITEM_TIN_INGOT);
  face_the_would_be_king();
  EXPECT_EQ(talk(), said({TalkWell2, TalkTakeThatIngotTo, TalkOrFaceMyRoyal}));

  // The tinker takes the ingot, but 76 gold are not enough.
  face_the_tinker();
  EXPECT_EQ(talk(), joined({said({TalkTheMayorWantsMe, TalkWithTHAT, TalkImGoingToNeed}),
                            {notice("He took the ingot.")},
                            said({TalkWellItsAStart, TalkHmmYouDontSeem2, TalkBringMe77Pieces2, TalkAsForTheOther,
                                  TalkIfYouBringMe, TalkYoullNeedSomeToolsYouCanHaveMy1, TalkYouCanUseIt,
                                  TalkThereAreOnlyA, TalkAsForTheRest1, TalkWellICantSpare})}));
  EXPECT_EQ(g_player_state[PS_TINKER_INGOT_GIVEN], 1u);
  EXPECT_EQ(g_player_state[PS_TINKER_TOLL_PAID], 0u);
  EXPECT_EQ(g_player_state[PS_GOLD], 76u);
  EXPECT_EQ(count_item(ITEM_TIN_INGOT), 0);
  EXPECT_EQ(talk(), said({TalkHmmYouDontSeem1, TalkBringMe77Pieces1}));
  face_the_would_be_king();
  EXPECT_EQ(talk(), said({TalkSoHeTookThe, TalkExcellent}));

  // With 77 gold the toll is paid; he goes on wandering this visit.
  g_player_state[PS_GOLD] = 77;
  face_the_tinker();
  EXPECT_EQ(talk(), joined({said({TalkAhYouGotThe}), {notice("He took 77 pieces!")}, said({TalkWellICanGet})}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_TINKER_TOLL_PAID], 1u);
  EXPECT_EQ(talk(), said({TalkWellWedBothBetter}));
  // Next visit: his shovel, from the chest at 6,3.
  enter(36, 6, 4, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{notice("Found shovel!")}));
  EXPECT_EQ(count_item(ITEM_SHOVEL), 1);

  // The smith, at his bench, takes the four materials.
  for (int32_t material : {ITEM_BLACK_STONE, ITEM_BLACK_STAFF, ITEM_BLACKISH_ROCK, ITEM_SHINY_ROCK}) add_item(material);
  face_the_smith();
  EXPECT_EQ(last(give(ITEM_BLACK_STONE)), said(TalkOfCourseThisIs));
  EXPECT_EQ(last(give(ITEM_BLACK_STAFF)), said(TalkWellLetsJustSay));
  EXPECT_EQ(last(give(ITEM_BLACKISH_ROCK)), said(TalkOfCourseICant));
  EXPECT_EQ(last(give(ITEM_SHINY_ROCK)), said(TalkICanMakeIt));
  // He has everything: the order is done, and he stays at the bench.
  EXPECT_EQ(g_player_state[PS_SMITH_FORGING], 0u);
  EXPECT_EQ(talk(), said({TalkIHaveEverythingINeedNow, TalkComeBackInA}));
  EXPECT_EQ(g_player_state[PS_SMITH_FORGING], 1u);
  EXPECT_EQ(talk(), said({TalkIHaveEverythingINeedNow, TalkComeBackInA}));
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_BATTLE_AXE);

  // Next visit: the tinker again, with the glaive.
  face_the_tinker();
  EXPECT_EQ(talk(), joined({said({TalkItIsComplete}),
                            {notice("Got Ceremonial Glaive!")},
                            said({TalkGoodLuckOutThere, TalkSilence10, TalkIGuessMyJob})}));
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_CEREMONIAL_GLAIVE);
  EXPECT_EQ(g_player_state[PS_GLAIVE_GIVEN], 1u);
  EXPECT_EQ(talk(), said({TalkWellWedBothBetter}));

  // The monarchy is over: a new mayor in the hall, the would-be king out in
  // the village.
  EXPECT_EQ(spawned(34, 5, 6).at(3), "wander 5,3 S 326 3..7,3..3: TalkILoveBeingMayor");
  EXPECT_EQ(spawned(33, 47, 44).at(10), "wander 44,4 E 335: TalkAhMyFriendAnd TalkButSadlyYouAre TalkJustLetThemWait");
}

TEST_F(TinkerErrandTest, glaive_with_the_toolbag_in_hand_ends_on_good_luck) {
  for (int w : {PS_TINKER_INGOT_GIVEN, PS_TINKER_TOLL_PAID, PS_SMITH_SILVER_ORE, PS_SMITH_COPPER_ORE, PS_SMITH_WOOD,
                PS_SMITH_COAL, PS_SMITH_FORGING})
    g_player_state[w] = 1;
  g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
  add_item(ITEM_TOOLBAG);
  face_the_tinker();
  EXPECT_EQ(talk(),
            joined({said({TalkItIsComplete}), {notice("Got Ceremonial Glaive!")}, said({TalkGoodLuckOutThere})}));
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_CEREMONIAL_GLAIVE);
  EXPECT_EQ(g_player_state[PS_GLAIVE_GIVEN], 1u);
}

}  // namespace
}  // namespace story_test
