// The first arc from a new story game, on the story's own areas: the ring
// from the woods, the battle axe from the king, the rescue in the cells,
// the knighting in the throne room, and the castle town as it is after the
// rescue. The hero is put beside each place and acts with the game's keys.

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

class FirstArcTest : public RegionTest {
 protected:
  int count_rows_starting(const Rows& rows, const std::string& start) {
    int n = 0;
    for (const std::string& row : rows) n += row.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(FirstArcTest, ring_axe_rescue_knighting_and_the_castle_town_after) {
  // A new story game wakes the hero at home.
  EXPECT_EQ(world().area, 9);
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_FARM_HOE);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_FARM_CLOTHES);

  // Without the ring the king only mourns.
  enter(15, 4, 5, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"The princess was abducted by slimes in the dead of night. // Whoever you are, please "
                          "find her. // I'd give anything to have my daughter safely back."}));
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_FARM_HOE);

  // The princess's ring lies in a chest of the second woods, at 34,11.
  enter(11, 34, 12, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"[Found princess ring!]"}));
  EXPECT_EQ(count_item(ITEM_PRINCESS_RING), 1);

  // Shown the ring, the king gives the battle axe.
  enter(15, 4, 5, DIRECTION_UP);
  const Rows armed = talk();
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_BATTLE_AXE);
  EXPECT_EQ(count_item(ITEM_PRINCESS_RING), 1) << "the ring is for the princess";
  EXPECT_EQ(talk(), (Rows{"You are my only hope! // Please find my daughter!"}));

  // Before the rescue the castle town has its pacing man.
  const Rows before = spawned(14, 18, 36);
  EXPECT_EQ(before.size(), 48u);
  EXPECT_EQ(count_rows_starting(before, "wander 10,24 E 350"), 1);

  // In the cells the princess takes her ring and everyone is freed.
  enter(21, 22, 14, DIRECTION_UP);
  EXPECT_EQ(talk().size(), 1u);
  EXPECT_EQ(g_player_state[PS_RESCUE_DONE], 1u);
  EXPECT_EQ(count_item(ITEM_PRINCESS_RING), 0);
  world().update();
  ASSERT_EQ(world().area, 15);
  EXPECT_EQ(world().hero_x(), 4);
  EXPECT_EQ(world().hero_y(), 5);
  EXPECT_EQ(world().hero_facing(), DIRECTION_UP);
  // The throne room as it is after the rescue: the princess beside the king.
  EXPECT_EQ(describe(world().objects[1]), "stand 6,4 S 318: TalkItsGoodToBe TalkYesIGrewUp TalkEverythingIsAsIt");
  const Rows knighting = transcript({});
  ASSERT_EQ(knighting.size(), 1u);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_FARM_CLOTHES) << "the pants come with the next update";
  world().update();
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_ROYAL_PANTS);

  // Out through the throne room's gate at 5,13, to the castle town.
  walk(DIRECTION_RIGHT, 5, 5);
  hold(DIRECTION_DOWN);
  for (int i = 0; i < 2000 && world().area == 15; ++i) world().update();
  release();
  ASSERT_EQ(world().area, 14);
  EXPECT_EQ(world().hero_x(), 22);
  EXPECT_EQ(world().hero_y(), 14);
  Rows after;
  for (int32_t i = 0; i < world().object_total; ++i) after.push_back(describe(world().objects[i]));
  EXPECT_EQ(after.size(), 47u);
  EXPECT_EQ(count_rows_starting(after, "wander 10,24 E 350"), 0) << "he went in";
  // A knight in the story game: the tower's guard lets him by.
  EXPECT_EQ(after[3], "stand 28,26 W 313: TalkIJustKeepNormal TalkNobodySaidAnythingAbout TalkWeveNeverEvenHadOne");
  // The guard at the throne room's door, at 21,15, greets the knight.
  walk(DIRECTION_DOWN, 22, 15);
  walk(DIRECTION_DOWN, 22, 16);
  walk(DIRECTION_LEFT, 21, 16);
  hold(DIRECTION_UP);
  world().update();
  release();
  ASSERT_EQ(world().hero_facing(), DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{"Welcome, Sir Jenk!"}));
}

}  // namespace
}  // namespace story_test
