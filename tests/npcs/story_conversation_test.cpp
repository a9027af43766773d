// Whole conversations through the story windows: the old man's and the
// pirate captain's menus, and the windows the world's scenes run after the
// rescue and after a defeat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npcs/story_choice_menu.h"
#include "npcs/story_talk_window.h"
#include "story_window_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

using Transcript = std::vector<std::string>;

class StoryConversationTest : public npcs_test::StoryWindowTest {
 protected:
  // What the actors' launchers do: open the greeting over the top screen.
  void talk_to(MessageBox& greeting) { greeting.run(g_top_screen); }
};

TEST_F(StoryConversationTest, old_man_answers_what_was_chosen) {
  OldManTalk old_man;
  const std::string greeting = "Hello, Jenk! What can I do for you?";

  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({0}), (Transcript{greeting, "> amulet",
                                         "So, Jenk, you've decided to make your fortune in the world? // I knew your "
                                         "father, and there was more to him than the townsfolk say. // You're "
                                         "following in his footsteps, and I have something for you that I think "
                                         "you'll need // Look in the chest."}));

  add_item(ITEM_AMULET);
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({0}),
            (Transcript{greeting, "> amulet",
                        "What?! // It's not just a bundle of twigs and mud on a string! // This will ward off slime "
                        "magic!"}));

  g_player_state[PS_RESCUE_DONE] = 1;
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({1}),
            (Transcript{greeting, "> princess", "We haven't heard the last of this, that's for sure."}));

  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({2}),
            (Transcript{greeting, "> nothing", "Kind of you to visit, my boy. // Come back any time."}));

  // TAB past the last row comes round to the first.
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({3}), (Transcript{greeting, "> amulet",
                                         "What?! // It's not just a bundle of twigs and mud on a string! // This "
                                         "will ward off slime magic!"}));

  // Esc leaves the menu, and the greeting closes behind it.
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({-1}), (Transcript{greeting, "> (Esc)"}));
}

TEST_F(StoryConversationTest, a_chosen_window_stands_over_the_world) {
  OldManTalk old_man;
  talk_to(old_man.greeting);
  old_man.greeting.on_key(npcs_test::KEY_SPACE);
  old_man.greeting.update();
  ASSERT_EQ(g_top_screen, &old_man.menu);
  EXPECT_EQ(old_man.menu.parent, &old_man.greeting);
  EXPECT_EQ(old_man.menu.count, 3);
  EXPECT_EQ(old_man.menu.rows, 3);
  EXPECT_EQ(old_man.menu.x, 64);
  EXPECT_EQ(old_man.menu.y, 64);
  EXPECT_EQ(old_man.menu.width, 8);
  old_man.menu.select(1);
  ASSERT_EQ(g_top_screen, &old_man.rumour);
  EXPECT_EQ(old_man.rumour.parent, &world()) << "the greeting is gone";
  EXPECT_EQ(old_man.rumour.listener, nullptr);
  g_top_screen = &world();

  // A row past the options picks the last one.
  for (int32_t row : {3, 7, -1}) {
    SCOPED_TRACE(row);
    talk_to(old_man.greeting);
    old_man.greeting.on_key(npcs_test::KEY_SPACE);
    old_man.greeting.update();
    old_man.menu.select(row);
    EXPECT_EQ(g_top_screen, &old_man.farewell);
    g_top_screen = &world();
  }
}

TEST_F(StoryConversationTest, pirate_sells_his_ship_once) {
  PirateTalk pirate;
  const std::string greeting = "Yarrr! I be Silvebeard II, scourge of the high seas! What do ye want?";

  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({3}),
            (Transcript{greeting, "> nothing", "Arrrr! // Don't bother me if ye don't want to talk!"}));

  talk_to(pirate.greeting);
  const Transcript voyage = transcript({1});
  ASSERT_EQ(voyage.size(), 3u);
  EXPECT_EQ(voyage[1], "> sea");
  EXPECT_EQ(voyage[2].rfind("Be ye wantin the Island of Slimes? // ", 0), 0u) << voyage[2];

  g_player_state[PS_GOLD] = 99999;
  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({2}), (Transcript{greeting, "> ship",
                                         "Well, shiver me timbers! Ye brought it all! // I'll take that! // The deal "
                                         "be done, lad. // The ship be waiting at harbor. // Now be troubling me no "
                                         "more."}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_SHIP_OWNED], 1u);

  g_player_state[PS_GOLD] = 99999;
  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({2}), (Transcript{greeting, "> ship", "The ship be waiting at harbor."}));
  EXPECT_EQ(g_player_state[PS_GOLD], 99999u);

  // Row 2 is the deal, and every row past it the last option.
  for (int32_t row : {4, 9}) {
    talk_to(pirate.greeting);
    pirate.greeting.on_key(npcs_test::KEY_SPACE);
    pirate.greeting.update();
    pirate.menu.select(row);
    EXPECT_EQ(g_top_screen, &pirate.bother) << row;
    g_top_screen = &world();
  }
}

TEST_F(StoryConversationTest, rescue_ends_in_the_throne_room_in_royal_pants) {
  install_story_windows();
  enter(21, 22, 14, DIRECTION_UP);
  add_item(ITEM_PRINCESS_RING);
  StoryTalkCaptives captives;
  talk_to(captives);
  const Transcript cell = transcript({});
  ASSERT_EQ(cell.size(), 1u);
  EXPECT_EQ(cell[0].rfind("Help!", 0), 0u);
  EXPECT_EQ(count_item(ITEM_PRINCESS_RING), 0);

  // The world's next update takes the hero to the throne room and the
  // knighting window opens there, behind the fade.
  ticks(1);
  EXPECT_EQ(world().area, 15);
  EXPECT_EQ(world().hero.x, 4);
  EXPECT_EQ(world().hero.y, 5);
  EXPECT_EQ(world().hero.facing, DIRECTION_UP);
  EXPECT_EQ(g_knighting_story_window.parent, &world());
  for (int i = 0; i < 1000 && g_top_screen != &g_knighting_story_window; ++i) g_top_screen->update();
  ASSERT_EQ(g_top_screen, &g_knighting_story_window);
  const std::vector<std::string> rows = [] {
    std::vector<std::string> all;
    g_knighting_story_window.on_key(npcs_test::KEY_SPACE);
    g_knighting_story_window.on_key(npcs_test::KEY_SPACE);  // the second page
    for (const std::string& row : npcs_test::rows_of_page(g_knighting_story_window)) all.push_back(row);
    return all;
  }();
  bool named = false;
  for (const std::string& row : rows) named = named || row.find("Jagaimo  Island") != std::string::npos;
  EXPECT_TRUE(named) << "the title keeps its two blanks within a row";
  const Transcript hall = transcript({});
  ASSERT_EQ(hall.size(), 1u);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_FARM_CLOTHES) << "not while the window is up";
  ticks(1);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_ROYAL_PANTS);
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

TEST_F(StoryConversationTest, defeat_wakes_the_hero_at_home_without_his_gold) {
  install_story_windows();
  enter(0, 3, 3);
  g_player_state[PS_GOLD] = 320;
  g_player_state[PS_HP] = 0;
  g_player_state[PS_SHIP_OWNED] = 1;
  g_player_state[PS_SHIP_MAP] = 33;
  world().request_go_home();
  ticks(1);
  EXPECT_EQ(world().area, 9);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(world().hero.y, 2);
  EXPECT_EQ(world().hero.facing, DIRECTION_DOWN);
  for (int i = 0; i < 1000 && g_top_screen != &g_wake_at_home_story_window; ++i) g_top_screen->update();
  ASSERT_EQ(g_top_screen, &g_wake_at_home_story_window);
  EXPECT_EQ(g_wake_at_home_story_window.parent, &world());
  EXPECT_EQ(transcript({}), (Transcript{"What a strange dream! // No, wait... // My gold is gone. // Why would those "
                                        "monsters spare me? // ...and how did I get home? // Ugh! I feel terrible!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_HP], 1u);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 0u);
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

}  // namespace
