// Losing a battle in the story game: the outcome sends the hero home, and
// the waking window tells him what the defeat cost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_outcome.h"
#include "npcs/story_talk_window.h"
#include "story_window_fixture.h"
#include "world/player_state.h"

namespace {

// A story battle lost with gold in the purse: the outcome takes the gold,
// the quips pass, and the hero wakes at home told that his gold is gone;
// lost with none, it was only a dream.
using Transcript = std::vector<std::string>;

class StoryDefeatTest : public npcs_test::StoryWindowTest {};

TEST_F(StoryDefeatTest, a_battle_lost_ends_in_the_waking_window) {
  install_story_windows();
  const Transcript robbed = {
      "What a strange dream! // No, wait... // My gold is gone. // Why would those monsters spare me? // ...and how "
      "did I get home? // Ugh! I feel terrible!"};
  const Transcript dreamt = {"What a strange dream! // Ugh! I feel terrible!"};
  for (const uint32_t gold : {320u, 0u}) {
    SCOPED_TRACE(gold);
    enter(10, 5, 5);
    g_top_screen = &world();
    g_player_state[PS_GOLD] = gold;
    g_player_state[PS_MAX_HP] = 118;
    StoryBattleOutcome outcome;
    outcome.on_player_died(nullptr);
    for (int i = 0; i < 1000 && g_top_screen != &outcome.death_screen; ++i) g_top_screen->update();
    ASSERT_EQ(g_top_screen, &outcome.death_screen);
    outcome.death_screen.on_key('x');  // "You died." gives way to a quip
    outcome.death_screen.on_key('x');
    outcome.death_screen.update();
    EXPECT_EQ(world().area, 9);
    EXPECT_EQ(transcript({}), gold != 0 ? robbed : dreamt);
    EXPECT_EQ(g_player_state[PS_GOLD], 0u);
    EXPECT_EQ(g_player_state[PS_HP], 1u);
    EXPECT_EQ(g_player_state[PS_MAX_HP], 100u);
    EXPECT_EQ(g_gold_lost_at_defeat, 0u) << "told once";
  }
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

}  // namespace
