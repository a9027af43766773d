// Whole conversations through the story windows: the old man's and the
// pirate captain's menus, and the windows the world's scenes run after the
// rescue and after a defeat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npcs/story_choice_menu.h"
#include "npcs/talk.h"
#include "npcs/story_talk_window.h"
#include "story_window_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sleep.h"

namespace {

using Transcript = std::vector<std::string>;

// Each test drives talks through shared globals: talk_to opens a window over g_top_screen,
// transcript plays it to its end with the given answers and returns what was said and chosen, and
// the test then checks the words and the g_player_state left behind. Gold, items and flags carry
// over from talk to talk within a test, so the order of the talks is part of what is tested.
class StoryConversationTest : public npcs_test::StoryWindowTest {
 protected:
  // What the actors' launchers do: open the greeting over the top screen.
  void talk_to(MessageBox& greeting) { greeting.run(g_top_screen); }
};

// One OldManTalk serves all six talks and only the player state changes between them, so a speech
// that differs for the same row was chosen when the talk ran, not when the object was built.
TEST_F(StoryConversationTest, old_man_answers_what_was_chosen) {
  OldManTalk old_man;
  const std::string greeting = "Hello, Jenk! What can I do for you?";

  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({0}), (Transcript{greeting, "> amulet",
                                         "So, Jenk, you've decided to make your fortune in the world? // I knew your "
                                         "father, and there was more to him than the townsfolk say. // You're "
                                         "following in his footsteps, and I have something for you that I think "
                                         "you'll need // Look in the chest."}));

  // The same row 0 is asked before and after this, so the amulet alone accounts for the change
  // from the chest speech to the one about slime magic.
  add_item(ITEM_AMULET);
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({0}),
            (Transcript{greeting, "> amulet",
                        "What?! // It's not just a bundle of twigs and mud on a string! // This will ward off slime "
                        "magic!"}));

  // The flag stays set for the rest of the test. The later amulet talk still gives the same
  // speech, so row 0 goes by the amulet here and not by the rescue.
  g_player_state[PS_RESCUE_DONE] = 1;
  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({1}),
            (Transcript{greeting, "> princess", "We haven't heard the last of this, that's for sure."}));

  talk_to(old_man.greeting);
  EXPECT_EQ(transcript({2}),
            (Transcript{greeting, "> nothing", "Kind of you to visit, my boy. // Come back any time."}));

  // TAB past the last row comes round to the first.
  talk_to(old_man.greeting);
  // The rows are 0 to 2, so three steps down from row 0 go 1, 2, 0 and the answer 3 lands on the
  // amulet. Only the keys wrap like this: select(3), in the next test, picks the last row instead.
  EXPECT_EQ(transcript({3}), (Transcript{greeting, "> amulet",
                                         "What?! // It's not just a bundle of twigs and mud on a string! // This "
                                         "will ward off slime magic!"}));

  // Esc leaves the menu, and the greeting closes behind it.
  talk_to(old_man.greeting);
  // An answer of -1 stands for Esc. The transcript has two entries instead of three because no
  // option's window opened.
  EXPECT_EQ(transcript({-1}), (Transcript{greeting, "> (Esc)"}));
}

// Steps through the windows by hand, since a transcript shows the words but not which screen is on
// top, what its parent is or who listens to it.
TEST_F(StoryConversationTest, a_chosen_window_stands_over_the_world) {
  OldManTalk old_man;
  talk_to(old_man.greeting);
  old_man.greeting.on_key(npcs_test::KEY_SPACE);
  old_man.greeting.update();
  ASSERT_EQ(g_top_screen, &old_man.menu);
  // While the menu is up the greeting still lies beneath it; only a choice takes both away.
  EXPECT_EQ(old_man.menu.parent, &old_man.greeting);
  EXPECT_EQ(old_man.menu.count, 3);
  EXPECT_EQ(old_man.menu.rows, 3);
  EXPECT_EQ(old_man.menu.x, 64);
  EXPECT_EQ(old_man.menu.y, 64);
  EXPECT_EQ(old_man.menu.width, 8);
  old_man.menu.select(1);
  // The chosen window hangs directly from the world, so closing it returns to the world and not to
  // the menu or the greeting. With no listener, nobody is told when it closes.
  ASSERT_EQ(g_top_screen, &old_man.rumour);
  EXPECT_EQ(old_man.rumour.parent, &world()) << "the greeting is gone";
  EXPECT_EQ(old_man.rumour.listener, nullptr);
  // The rumour is dropped without being closed. talk_to opens over whatever is on top, so the
  // world has to be put back first or the next greeting would stand over the rumour.
  g_top_screen = &world();

  // A row past the options picks the last one.
  for (int32_t row : {3, 7, -1}) {
    SCOPED_TRACE(row);
    talk_to(old_man.greeting);
    old_man.greeting.on_key(npcs_test::KEY_SPACE);
    old_man.greeting.update();
    // Going straight to select leaves out the wrapping of the keys: 3 and 7 do not come round to
    // an earlier row, and -1 is not taken as Esc but ends at the farewell too.
    old_man.menu.select(row);
    EXPECT_EQ(g_top_screen, &old_man.farewell);
    g_top_screen = &world();
  }
}

// The second offer is made with the purse refilled to 99999; if the sale could happen twice, the
// gold would drop to 0 again.
TEST_F(StoryConversationTest, pirate_sells_his_ship_once) {
  PirateTalk pirate;
  const std::string greeting = "Yarrr! I be Silvebeard II, scourge of the high seas! What do ye want?";

  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({3}),
            (Transcript{greeting, "> nothing", "Arrrr! // Don't bother me if ye don't want to talk!"}));

  talk_to(pirate.greeting);
  const Transcript voyage = transcript({1});
  // Stops the test here if the talk was cut short, because the next lines index entries 1 and 2.
  ASSERT_EQ(voyage.size(), 3u);
  EXPECT_EQ(voyage[1], "> sea");
  // rfind with position 0 can match only at the very start, so this is a test for the opening
  // words; the rest of the speech is left unchecked.
  EXPECT_EQ(voyage[2].rfind("Be ye wantin the Island of Slimes? // ", 0), 0u) << voyage[2];

  g_player_state[PS_GOLD] = 99999;
  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({2}), (Transcript{greeting, "> ship",
                                         "Well, shiver me timbers! Ye brought it all! // I'll take that! // The deal "
                                         "be done, lad. // The ship be waiting at harbor. // Now be troubling me no "
                                         "more."}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_SHIP_OWNED], 1u);

  // The ship is owned from the deal above, so the same row now gives only the reminder about the
  // harbor and the purse must stay at 99999.
  g_player_state[PS_GOLD] = 99999;
  talk_to(pirate.greeting);
  EXPECT_EQ(transcript({2}), (Transcript{greeting, "> ship", "The ship be waiting at harbor."}));
  EXPECT_EQ(g_player_state[PS_GOLD], 99999u);

  // Row 2 is the deal, and every row past it the last option.
  for (int32_t row : {4, 9}) {
    talk_to(pirate.greeting);
    pirate.greeting.on_key(npcs_test::KEY_SPACE);
    pirate.greeting.update();
    // With four options the last row is 3, so 4 and 9 both lie past the end and must fall to it,
    // not to the deal on row 2.
    pirate.menu.select(row);
    EXPECT_EQ(g_top_screen, &pirate.bother) << row;
    g_top_screen = &world();
  }
}

// Follows the rescue through its stages: the talk in the cell takes the ring, the next world
// update moves the hero, the knighting window comes up once the fade is over, and the update after
// that window changes his clothes.
TEST_F(StoryConversationTest, rescue_ends_in_the_throne_room_in_royal_pants) {
  install_story_windows();
  enter(21, 22, 14, DIRECTION_UP);
  add_item(ITEM_PRINCESS_RING);
  StoryTalkCaptives captives;
  talk_to(captives);
  // An empty list of answers suits a window that asks nothing; the talk is then a single entry.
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
  // The window already has its parent at this point, though it need not be on top yet, which is
  // why the loop below waits for it.
  EXPECT_EQ(g_knighting_story_window.parent, &world());
  // Updates whichever screen is on top until the window appears. The bound of 1000 keeps a fade
  // that never ends from hanging the test; the assertion after it then reports the failure.
  for (int i = 0; i < 1000 && g_top_screen != &g_knighting_story_window; ++i) g_top_screen->update();
  ASSERT_EQ(g_top_screen, &g_knighting_story_window);
  // The rows have to be read while the window is still open, so this comes before transcript,
  // which plays the window to its end.
  const std::vector<std::string> rows = [] {
    std::vector<std::string> all;
    g_knighting_story_window.on_key(npcs_test::KEY_SPACE);
    g_knighting_story_window.on_key(npcs_test::KEY_SPACE);  // the second page
    for (const std::string& row : npcs_test::rows_of_page(g_knighting_story_window)) all.push_back(row);
    return all;
  }();
  bool named = false;
  // Searching row by row is what makes the check strict: a title broken across two rows, or with
  // its blanks squeezed to one, would be found in none of them.
  for (const std::string& row : rows) named = named || row.find("Jagaimo  Island") != std::string::npos;
  EXPECT_TRUE(named) << "the title keeps its two blanks within a row";
  const Transcript hall = transcript({});
  ASSERT_EQ(hall.size(), 1u);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_FARM_CLOTHES) << "not while the window is up";
  ticks(1);
  EXPECT_EQ(g_player_state[PS_OUTFIT], OUTFIT_ROYAL_PANTS);
  // These pointers are globals that outlive the test, so they are cleared to keep later tests from
  // opening the story windows.
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

// The hero starts with 320 gold, no HP and a ship at map 33, so each loss and the recovery to 1 HP
// shows as a change from a value that was not already there.
TEST_F(StoryConversationTest, defeat_wakes_the_hero_at_home_without_his_gold) {
  install_story_windows();
  enter(0, 3, 3);
  g_player_state[PS_GOLD] = 320;
  g_player_state[PS_HP] = 0;
  g_player_state[PS_SHIP_OWNED] = 1;
  g_player_state[PS_SHIP_MAP] = 33;
  // As with the rescue, it is the tick after the request that moves the hero.
  world().request_go_home();
  ticks(1);
  EXPECT_EQ(world().area, 9);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(world().hero.y, 2);
  EXPECT_EQ(world().hero.facing, DIRECTION_DOWN);
  for (int i = 0; i < 1000 && g_top_screen != &g_wake_at_home_story_window; ++i) g_top_screen->update();
  ASSERT_EQ(g_top_screen, &g_wake_at_home_story_window);
  EXPECT_EQ(g_wake_at_home_story_window.parent, &world());
  // The lines about the gold belong to a defeat with gold in the purse, here 320.
  EXPECT_EQ(transcript({}), (Transcript{"What a strange dream! // No, wait... // My gold is gone. // Why would those "
                                        "monsters spare me? // ...and how did I get home? // Ugh! I feel terrible!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_HP], 1u);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 0u);
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

}  // namespace

namespace {

// The errands from the first to the last with the shared seed at 1: before
// each errand the brother says something (the generator's rolls from seed
// 1 are 2, 2, 6, 3, 5, 3, 1, 3, 6 out of six), then takes what he asked
// for, and the home table serves the next dish with the next bonus.
TEST_F(StoryConversationTest, brother_through_every_errand) {
  // Entry s is played while PS_ERRAND_STAGE is s and leaves it at s + 1, so the entries must stay
  // in the order in which the brother asks for the things.
  struct Stage {
    const char* remark;  // what he says before he has his thing
    int32_t item;        // the thing
    const char* thanks;
    const char* dish;
    // HP above 100 after the meal: the first dish brings the hero to 101, the last to 125.
    uint32_t bonus;
  };
  const char* const penniless =
      "We could live in town if not for the wall tax. // . . . // Don't worry, the slimes just want money! // Our "
      "abject poverty protects us better than stone walls.";
  // The answer to a roll of 3. It comes up at the fourth and sixth errands and once more after the
  // last, whatever the stage.
  const char* const starved =
      "Don't mind me, I'm just your poor half-starved brother who tends the fields while you're off doing whatever "
      "it is you do instead of actually // selling potatoes.";
  const Stage stages[] = {
      {penniless, ITEM_KITCHEN_OIL,
       "Oh, you brought some oil! Now I can fry things instead of roasting everything.", "Fried potatoes", 1},
      {"You shouldn't rest here. The slimes will attack and steal that gold.", ITEM_SALT,
       "Oh, you brought salt! This will make life easier. It was so much work to gather even a little on the coast.",
       "Salty potato chips", 3},
      {"You're making money from somewhere, but we still need to sell these potatoes, right?", ITEM_SEEDS,
       "Oh, you brought some seeds! I can plant a garden!", "Potato-vegetable soup", 7},
      {starved, ITEM_CHICKEN, "Oh, you brought a chicken! I bet we'll get a lot of eggs.", "Eggs and hash browns",
       10},
      {"The potatoes don't seem so urgent any more.", ITEM_SPICES,
       "Oh, you brought spices! These must have been expensive. Could you really afford them?", "Spicy potato hash",
       15},
      {starved, ITEM_PIG, "Oh, you brought a pig! How long has it been since we ate real meat?", "Bacon and eggs",
       20},
      {"Despite our ample supply of potatoes and comfy piles of filthy straw, you may find the inn in town more "
       "restful.",
       ITEM_FISHING_ROD, "Oh, you brought a fishing rod! For me? I've always wanted to try that...", "Fish", 25},
  };
  StoryTalkBrotherRequest brother;
  StoryTalkHomeMeal table;
  // The listed rolls hold only if each remark draws once and nothing else draws in between. A draw
  // added to the thanks or to the meal would shift all the remarks after it.
  g_random_seed = 1;
  for (uint32_t s = 0; s < 7; ++s) {
    SCOPED_TRACE(s);
    const Stage& stage = stages[s];
    // The first two rolls are both 2, and the purse decides between their remarks: with 0 gold he
    // speaks of poverty, with 50 of the gold the slimes would steal.
    g_player_state[PS_GOLD] = s == 0 ? 0 : 50;
    talk_to(brother);
    EXPECT_EQ(transcript({}), (Transcript{stage.remark}));
    // Added only after the remark, since the brother takes the thing as soon as he is spoken to
    // with it in the bag.
    add_item(stage.item);
    talk_to(brother);
    EXPECT_EQ(transcript({}), (Transcript{stage.thanks}));
    EXPECT_EQ(count_item(stage.item), 0);
    EXPECT_EQ(g_player_state[PS_ERRAND_STAGE], s + 1);

    g_player_state[PS_MEALS_TODAY] = 0;
    // Starting at 10 shows that the meal sets HP to the full amount and does not add to it: the
    // first errand ends at 101, not at 111.
    g_player_state[PS_HP] = 10;
    talk_to(table);
    EXPECT_EQ(transcript({}), (Transcript{std::string(stage.dish) + " for breakfast again?"}));
    EXPECT_EQ(g_player_state[PS_HP], 100 + stage.bonus);
  }
  // Nothing more to bring: roll 3, then roll 6, the last stage's remark.
  talk_to(brother);
  EXPECT_EQ(transcript({}), (Transcript{starved}));
  talk_to(brother);
  EXPECT_EQ(transcript({}),
            (Transcript{"I love fishing! I'll fish every day from now on. It's easy to sell the fish in town, too."}));
  // Both extra talks leave the stage at 7, so it does not run past the last errand.
  EXPECT_EQ(g_player_state[PS_ERRAND_STAGE], 7u);
}

}  // namespace

namespace {

// A global because counting_saver takes no argument through which it could reach the fixture.
int g_saves = 0;
int32_t counting_saver() {
  g_saves += 1;
  return 1;
}

// Puts a counting function in place of the game's saver, so a paid rest can be checked for exactly
// one save without writing a file.
class InnTest : public StoryConversationTest {
 protected:
  void SetUp() override {
    StoryConversationTest::SetUp();
    // The old saver must be kept before the next line overwrites it, or TearDown would have
    // nothing to give back.
    saved_saver_ = g_game_saver;
    g_game_saver = counting_saver;
    g_saves = 0;
  }
  void TearDown() override {
    g_game_saver = saved_saver_;
    StoryConversationTest::TearDown();
  }

 private:
  GameSaver saved_saver_ = nullptr;
};

const char* const QUESTION = "?    Rest?  (20 GP)";

// The cases sit on both sides of two limits: 99998 against 99999 gold for the refusal, and 19
// against 20 for the price. A full purse is refused only without the ship.
TEST_F(InnTest, village_inn_by_the_purse) {
  StoryTalkVillageInn inn;
  enter(6, 14, 2, DIRECTION_UP);
  const std::string welcome = "Welcome to Jagaimo Village Inn!";
  struct Case {
    const char* label;
    uint32_t gold;
    uint32_t ship;
    // Row 0 is Yes and row 1 is No. The refused case never gets to the question, so its 0 goes
    // unused.
    int answer;
    Transcript said;
    uint32_t gold_after;
    int saves;
  };
  // Each case talks to the same keeper: the one before a full purse offered
  // a rest.
  const Case cases[] = {
      {"one less than full", 99998, 0, 1, {welcome, std::string(QUESTION) + " > No"}, 99998, 0},
      {"a full purse and no ship", 99999, 0, 0,
       {"Wow! That's a lot of money! Where are you taking it all?"}, 99999, 0},
      {"a full purse and a ship", 99999, 1, 1, {welcome, std::string(QUESTION) + " > No"}, 99999, 0},
      {"19 gold", 19, 0, 0, {welcome, std::string(QUESTION) + " > Yes", "Hey! You haven't got enough!"}, 19, 0},
      {"20 gold", 20, 0, 0, {welcome, std::string(QUESTION) + " > Yes", "! Thanks for playing.  Come back soon!"}, 0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case must open over the world, whatever screen the one before left on top.
    g_top_screen = &world();
    g_player_state[PS_GOLD] = c.gold;
    g_player_state[PS_SHIP_OWNED] = c.ship;
    g_player_state[PS_REST_TYPE] = 0;
    talk_to(inn);
    EXPECT_EQ(transcript({c.answer}), c.said);
    EXPECT_EQ(g_player_state[PS_GOLD], c.gold_after);
    EXPECT_EQ(g_saves, c.saves);
    if (c.saves == 0) {
      EXPECT_EQ(g_player_state[PS_REST_TYPE], 0u) << "no rest";
      continue;
    }
    EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_INN));
    EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 6u);
    EXPECT_EQ(g_player_state[PS_SLEEP_X], 3u);
    EXPECT_EQ(g_player_state[PS_SLEEP_Y], 2u);
    // Only a paid rest raises the count, so it is reset here alone and the next case again starts
    // from 0.
    g_saves = 0;
  }
  g_top_screen = &world();
}

// The purse of 99999 that gets a hero without a ship turned away at the village inn does not
// matter here: the rest is offered, and 20 off leaves 99979.
TEST_F(InnTest, tavern_always_offers_its_back_room) {
  StoryTalkWelcomeTraveller tavern;
  enter(38, 2, 4, DIRECTION_LEFT);
  g_player_state[PS_GOLD] = 99999;
  talk_to(tavern);
  EXPECT_EQ(transcript({0}), (Transcript{"Welcome, traveller!", std::string(QUESTION) + " > Yes",
                                         "! Thanks for playing.  Come back soon!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 99979u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_TAVERN));
  // The bed is on another map than the keeper, 39 against 38, while at the village inn both are on
  // map 6.
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 39u);
  EXPECT_EQ(g_player_state[PS_SLEEP_X], 4u);
  EXPECT_EQ(g_player_state[PS_SLEEP_Y], 5u);
  EXPECT_EQ(g_saves, 1);
  g_top_screen = &world();
}

}  // namespace

namespace {

struct CountingOwner : DoneListener {
  void on_done(Action*) override { told += 1; }
  int told = 0;
};

// The windows as the townsfolk's launchers open them: a launcher that
// listens hears of the close once, whether SPACE closed the window or the
// window closed itself after its rest prompt.
TEST_F(InnTest, launchers_hear_of_the_close_once) {
  StoryTalkKing king;
  TalkLauncher king_launcher(king);
  CountingOwner owner;
  king_launcher.start(&world(), &owner);
  EXPECT_EQ(g_top_screen, &king);
  EXPECT_EQ(owner.told, 0);
  EXPECT_EQ(transcript({}).size(), 1u);
  // The count runs on through the whole test, so each later check expects one more than the last.
  EXPECT_EQ(owner.told, 1);

  StoryTalkVillageInn inn;
  TalkLauncher inn_launcher(inn);
  g_player_state[PS_GOLD] = 100;
  inn_launcher.start(&world(), &owner);
  // Here the prompt's No ends the talk and the window closes itself, the second way in which the
  // owner must be told once.
  EXPECT_EQ(transcript({1}), (Transcript{"Welcome to Jagaimo Village Inn!", std::string(QUESTION) + " > No"}));
  EXPECT_EQ(owner.told, 2);

  // The old man's launcher leaves his talk to itself.
  OldManTalk old_man;
  WindowLauncher old_man_launcher(old_man.greeting);
  old_man_launcher.start(&world(), &owner);
  // This launcher tells its owner as soon as it has started, while the greeting is still open; the
  // king's launcher above waited for the close.
  EXPECT_EQ(owner.told, 3);
  EXPECT_EQ(transcript({2}).size(), 3u);
}

}  // namespace
