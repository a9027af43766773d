// The slime cave: the cells before and after the rescue, the rescue without
// the ring, the captives who only talk, and the gas chest.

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

class SlimeCaveTest : public RegionTest {};

TEST_F(SlimeCaveTest, captives_are_in_the_cells_until_they_are_rescued) {
  const Rows always = {"prop 6,6", "gas 38,27 k51"};
  Rows captives = always;
  captives.insert(captives.end(), {"wander 24,15 S 360: TalkPleaseHelpUs", "wander 21,14 E 337: TalkIDontWantToBe",
                                   "stand 22,13 S 318: window<StoryTalkCaptives>"});
  EXPECT_EQ(spawned(21, 35, 3), captives);
  g_player_state[PS_RESCUE_DONE] = 1;
  EXPECT_EQ(spawned(21, 35, 3), always);
}

TEST_F(SlimeCaveTest, princess_is_rescued_without_her_ring_too) {
  // The princess stands at 22,13; the hero faces her from below.
  enter(21, 22, 14, DIRECTION_UP);
  const Rows said = talk();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0],
            "Help! Please you've got to get us out of here! // . . . // My ring? Please give it to me! // "
            "Everyone gather close!");
  EXPECT_EQ(g_player_state[PS_RESCUE_DONE], 1u);
  // The world takes everyone to the throne room on its next update, the
  // hero facing the king, and the knighting begins there.
  world().update();
  EXPECT_EQ(world().area, 15);
  EXPECT_EQ(world().hero_x(), 4);
  EXPECT_EQ(world().hero_y(), 5);
  EXPECT_EQ(world().hero_facing(), DIRECTION_UP);
  const Rows knighting = transcript({});
  ASSERT_EQ(knighting.size(), 1u);
  world().update();
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_ROYAL_PANTS);
}

TEST_F(SlimeCaveTest, the_other_captives_only_talk) {
  const Rows captive_rows = {"wander 24,15 S 360: TalkPleaseHelpUs", "wander 21,14 E 337: TalkIDontWantToBe"};
  struct Case {
    int32_t x, y;
    const char* said;
  };
  const Case cases[] = {{24, 16, "Please! Help us!"}, {21, 15, "I don't want to be slime food! Get us out of here!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    enter(21, c.x, c.y, DIRECTION_UP);
    EXPECT_EQ(talk(), (Rows{c.said}));
    world().update();
    EXPECT_EQ(world().area, 21);
    EXPECT_EQ(g_player_state[PS_RESCUE_DONE], 0u);
  }
}

TEST_F(SlimeCaveTest, gas_chest_leaves_one_hit_point_once) {
  g_player_state[PS_HP] = 80;
  // The chest at 38,27, faced from the west.
  enter(21, 37, 27, DIRECTION_RIGHT);
  EXPECT_EQ(talk(), (Rows{"[You inhale a cloud of poisonous gas!]"}));
  EXPECT_EQ(g_player_state[PS_HP], 1u);
  g_player_state[PS_HP] = 80;
  EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
  EXPECT_EQ(g_player_state[PS_HP], 80u);
}

}  // namespace
}  // namespace story_test
