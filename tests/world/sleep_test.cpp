// Sleeping and waking: what each rest shows after saving, the inns' Yes
// with its price, and the outcome of a rest by the time that passed, told
// as the chain of notices after "Good morning!".

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "shell/timed_screen.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/sleep.h"
#include "play_fixture.h"

namespace world_test {
namespace {

using Notices = std::vector<std::string>;

// Signed 64-bit, so that products such as -50 * HOUR stay negative and can stand for a check-in
// later than now.
constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 3600;

// Writes a finished rest into the player state and lets the waking code judge it. A test that
// resets the state must do so before calling rested, since the reset would wipe the rest; gold and
// health are not touched by rested and keep what the test gives them.
class WakeTest : public PlayTest {
 protected:
  // The rest happened `elapsed` seconds before now (negative: the check-in
  // lies after now, as when the clock was put back).
  void rested(int32_t type, int64_t elapsed) {
    g_player_state[PS_REST_TYPE] = static_cast<uint32_t>(type);
    // Fifteen minutes give 1700000000 - 900 = 1699999100; -50 hours give 1700180000, a check-in
    // after the clock. The subtraction is done in 64 bits and only the result is cut to a word.
    g_player_state[PS_CHECKIN_TIME] = static_cast<uint32_t>(static_cast<int64_t>(PLAY_NOW) - elapsed);
    // An arbitrary room, 6 at 3, 2. Tests of the kick-out recognise by these numbers a guest who
    // kept his place.
    g_player_state[PS_SLEEP_MAP] = 6;
    g_player_state[PS_SLEEP_X] = 3;
    g_player_state[PS_SLEEP_Y] = 2;
  }

  // What continuing the game does before the world takes over: the inn's
  // kick-out test, then the rest's outcome with its notices read out.
  Notices wake() {
    g_top_screen = &world();
    // Must come before wake_up, which takes the overstay charge. For 50 hours the kick-out asks
    // for 40 gold in hand; a guest with exactly 40 would have only 38 if he had been charged
    // first.
    overstay_charge();
    wake_up();
    Notices texts = read_notices();
    EXPECT_EQ(g_top_screen, &world()) << "the chain ends back on the world";
    return texts;
  }
};

// Time counts in whole units: 20 minutes and 59 seconds are still 20 and too short for an inn, 21
// are enough, and 40 hours and 3599 seconds are still free. From 41 hours on the charge is 1 gold
// per whole day: 41 hours make 1, 50 make 2, and 13 days are cut to 10. Beds and camps need more
// than four hours, so 4 hours and 3599 seconds leave the hero sore.
TEST_F(WakeTest, the_rest_is_judged_by_the_time_that_passed) {
  struct Case {
    const char* name;
    int32_t type;
    int64_t elapsed;
    // State before waking: the gold in hand, the health and its maximum.
    uint32_t gold, hp, max;
    std::vector<int32_t> items;
    Notices notices;
    uint32_t hp_after, gold_after;
  };
  const std::string gm = "Good morning!";
  const std::string sore = "You still feel sore.";
  const std::string well = "You slept very well.";
  // The trailing underscore keeps this local from hiding the method rested, which the loop below
  // calls.
  const std::string rested_ = "You feel somewhat rested.";
  const std::string couldnt = "You couldn't rest in these conditions.";
  const std::string kicked = "Not enough... got kicked out!";
  // The notices are compared in order: the greeting, how the night went, then the charge, then
  // being thrown out. The sore notice is left out for an unhurt hero, except after the sleeping
  // potion. A poor rest sets health to a fixed 70 or 100, not to a share of the maximum: with a
  // maximum of 150 a bed gives 70 and a guest bed 100.
  const Case cases[] = {
      {"an inn after 15 minutes, hurt", REST_INN, 15 * MINUTE, 30, 50, 100, {}, {gm, sore}, 50, 30},
      {"an inn after 15 minutes, well", REST_INN, 15 * MINUTE, 30, 100, 100, {}, {gm}, 100, 30},
      {"an inn after exactly 20 minutes", REST_INN, 20 * MINUTE + 59, 30, 50, 100, {}, {gm, sore}, 50, 30},
      {"an inn after 21 minutes", REST_INN, 21 * MINUTE, 30, 50, 100, {}, {gm, well}, 100, 30},
      {"the tavern after 21 minutes", REST_TAVERN, 21 * MINUTE, 30, 50, 100, {}, {gm, well}, 100, 30},
      {"an inn after exactly 40 hours: no charge", REST_INN, 40 * HOUR + 3599, 30, 50, 100, {}, {gm, well}, 100, 30},
      {"an inn after 41 hours: one day", REST_INN, 41 * HOUR, 30, 50, 100, {}, {gm, well, "You were charged 1 for overstaying."}, 100, 29},
      {"an inn after 50 hours with 30 gold", REST_INN, 50 * HOUR, 30, 50, 100, {},
       {gm, well, "You were charged 2 for overstaying."}, 100, 28},
      {"an inn after 50 hours with 1 gold", REST_INN, 50 * HOUR, 1, 50, 100, {},
       {gm, rested_, "You were charged 2 for overstaying.", kicked}, 70, 0},
      {"an inn after 13 days: ten at most", REST_INN, 13 * 24 * HOUR, 500, 50, 100, {},
       {gm, well, "You were charged 10 for overstaying."}, 100, 490},
      {"a bed after 3 hours, no gold", REST_BED, 3 * HOUR, 0, 50, 100, {}, {gm, sore}, 50, 0},
      {"a bed after 5 hours: fixed 70, below a maximum of 150", REST_BED, 5 * HOUR, 0, 50, 150, {}, {gm, rested_}, 70,
       0},
      {"a guest bed after 5 hours: fixed 100", REST_GUEST_BED, 5 * HOUR, 40, 50, 150, {}, {gm, rested_}, 100, 40},
      {"a guest bed after 3 hours", REST_GUEST_BED, 3 * HOUR, 40, 50, 100, {}, {gm, sore}, 50, 40},
      {"a camp with a sleeping bag after 5 hours", REST_CAMP, 5 * HOUR, 0, 50, 100, {ITEM_SLEEPING_BAG}, {gm, rested_},
       100, 0},
      {"a camp with a blanket after 4 hours", REST_CAMP, 4 * HOUR + 3599, 0, 50, 100, {ITEM_BLANKET}, {gm, sore}, 50,
       0},
      {"a camp without bag or blanket", REST_CAMP, 5 * HOUR, 0, 50, 100, {}, {gm, couldnt, sore}, 50, 0},
      {"a camp without bag or blanket, unhurt", REST_CAMP, 5 * HOUR, 0, 100, 100, {}, {gm, couldnt}, 100, 0},
      {"a rough rest gives a blanket", REST_ROUGH, 5 * HOUR, 0, 50, 100, {}, {gm, rested_}, 100, 0},
      {"the sleeping potion", REST_FORCED, 9 * HOUR, 0, 100, 100, {}, {gm, couldnt, sore}, 100, 0},
      {"the last rest", REST_ENDING, 1 * MINUTE, 0, 50, 100, {}, {gm}, 100, 0},
      {"never slept", REST_NONE, 9 * HOUR, 0, 50, 100, {}, {gm}, 50, 0},
      {"health above the maximum comes down", REST_INN, 15 * MINUTE, 30, 250, 100, {}, {gm}, 100, 30},
      // The check-in lies after the clock: no time passed, whatever the gap.
      {"an inn whose check-in lies 50 hours ahead", REST_INN, -50 * HOUR, 30, 50, 100, {}, {gm, sore}, 50, 30},
      {"a bed whose check-in lies a day ahead", REST_GUEST_BED, -24 * HOUR, 30, 50, 100, {}, {gm, sore}, 50, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come first: it also empties the slots of the case before, so a sleeping bag or
    // blanket from an earlier camp cannot help a later one.
    reset_player_state();
    for (int32_t id : c.items) add_item(id);
    g_player_state[PS_GOLD] = c.gold;
    g_player_state[PS_HP] = c.hp;
    g_player_state[PS_MAX_HP] = c.max;
    rested(c.type, c.elapsed);
    EXPECT_EQ(wake(), c.notices);
    EXPECT_EQ(g_player_state[PS_HP], c.hp_after);
    EXPECT_EQ(g_player_state[PS_GOLD], c.gold_after);
  }
}

// Whole hours again: 3 hours and 3599 seconds count as 3 and leave the meals and the stewpot as
// they were, 4 hours clear both. A check-in 30 hours ahead must count as no time, not as a huge
// unsigned span that would start a new day.
TEST_F(WakeTest, a_new_day_begins_after_more_than_three_hours) {
  for (const auto& [elapsed, new_day] : {std::pair{3 * HOUR + 3599, false}, std::pair{4 * HOUR, true},
                                         std::pair{-30 * HOUR, false}}) {
    reset_player_state();
    g_player_state[PS_MEALS_TODAY] = 3;
    g_player_state[PS_STEWPOT_USED] = 1;
    rested(REST_INN, elapsed);
    wake();
    EXPECT_EQ(g_player_state[PS_MEALS_TODAY], new_day ? 0u : 3u) << elapsed;
    EXPECT_EQ(g_player_state[PS_STEWPOT_USED], new_day ? 0u : 1u) << elapsed;
  }
}

TEST_F(WakeTest, slimes_steal_from_a_sleeper_in_a_bed_however_long_he_slept) {
  reset_player_state();
  g_player_state[PS_HP] = 100;
  g_player_state[PS_GOLD] = 40;
  rested(REST_BED, 3 * HOUR);
  // Set just before waking, so that the theft is the roll that uses it. The roll of 7 out of 50
  // takes 40 gold down to 33. With full health and only three hours slept, the theft is the one
  // thing told after the greeting.
  g_random_seed = seed_giving({{50, 7}});
  EXPECT_EQ(wake(), (Notices{"Good morning!", "Slimes stole some gold!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 33u);
  EXPECT_EQ(g_player_state[PS_LOST_GOLD + 1], 200u + 7u) << "the pool 41 is full from the start";

  reset_player_state();
  g_player_state[PS_GOLD] = 40;
  rested(REST_BED, 6 * HOUR);
  // A roll of 50 is more than the 40 in hand, so the slimes take what there is and the gold stops
  // at 0 instead of wrapping.
  g_random_seed = seed_giving({{50, 50}});
  EXPECT_EQ(wake(), (Notices{"Good morning!", "You feel somewhat rested.", "Slimes stole some gold!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_ENTRY_X], 3u) << "a bed is where the map was entered";
  EXPECT_EQ(g_player_state[PS_ENTRY_Y], 2u);
}

TEST_F(WakeTest, a_rough_rest_gives_a_blanket_only_when_there_is_room) {
  reset_player_state();
  // Sixteen herbs leave no slot free, so the blanket cannot be given, and the rough rest then goes
  // like a camp without bedding: no health gained and both complaints told.
  set_carried(std::vector<int32_t>(CARRIED_SLOTS, ITEM_HERB));
  rested(REST_ROUGH, 5 * HOUR);
  g_player_state[PS_HP] = 50;
  EXPECT_EQ(wake(), (Notices{"Good morning!", "You couldn't rest in these conditions.", "You still feel sore."}));
  EXPECT_EQ(count_item(ITEM_BLANKET), 0);

  reset_player_state();
  rested(REST_ROUGH, 5 * HOUR);
  wake();
  EXPECT_EQ(count_item(ITEM_BLANKET), 1);
  // No reset here: the blanket from the first rest is still carried, so the second rest finds one
  // and adds none, although there is plenty of room.
  rested(REST_ROUGH, 5 * HOUR);
  wake();
  EXPECT_EQ(count_item(ITEM_BLANKET), 1) << "never a second one";
}

// The test for being thrown out uses 20 gold a day, while waking charges only 1. Fifty hours are
// two days, so 40 are needed: with 30 the sleeping place is moved outside, with exactly 40 the
// guest keeps room 6 at 3, 2. The inn and the tavern each have their own place to throw a guest
// out to.
TEST_F(WakeTest, an_inn_throws_out_a_guest_without_the_gold_for_twenty_a_day) {
  struct Case {
    const char* name;
    int32_t type;
    int64_t elapsed;
    uint32_t gold;
    uint32_t map, x, y;
  };
  const Case cases[] = {
      {"50 hours, 30 gold: 40 owed", REST_INN, 50 * HOUR, 30, 2, 23, 22},
      {"50 hours, 40 gold", REST_INN, 50 * HOUR, 40, 6, 3, 2},
      {"the tavern's guest", REST_TAVERN, 50 * HOUR, 30, 33, 36, 41},
      {"40 hours are free", REST_INN, 40 * HOUR + 3599, 0, 6, 3, 2},
      {"a bed is never charged", REST_BED, 50 * HOUR, 0, 6, 3, 2},
      {"a check-in ahead of the clock", REST_INN, -500 * HOUR, 0, 6, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    g_player_state[PS_GOLD] = c.gold;
    rested(c.type, c.elapsed);
    // Called without wake_up, so the gold can be seen to be untouched; this step changes only the
    // sleeping place.
    overstay_charge();
    EXPECT_EQ(g_player_state[PS_SLEEP_MAP], c.map);
    EXPECT_EQ(g_player_state[PS_SLEEP_X], c.x);
    EXPECT_EQ(g_player_state[PS_SLEEP_Y], c.y);
    EXPECT_EQ(g_player_state[PS_GOLD], c.gold) << "the charge itself comes on waking";
  }
}

TEST_F(WakeTest, a_quick_save_wakes_without_a_word) {
  reset_player_state();
  // Health far above the maximum would be brought down by an ordinary rest, as the table above
  // shows for an inn. That it stays 250 shows that a quick save skips the whole outcome, not just
  // its notices.
  g_player_state[PS_HP] = 250;
  rested(REST_QUICK_SAVE, 9 * HOUR);
  g_top_screen = &world();
  EXPECT_EQ(wake_up(), 0);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(g_player_state[PS_HP], 250u);
}

TEST_F(WakeTest, waking_at_the_bed_of_a_continued_game_puts_the_hero_there_and_tells_the_rest) {
  make_area(TEST_AREA, {"....", "....", "...."});
  reset_player_state();
  g_player_state[PS_HP] = 50;
  rested(REST_INN, 30 * MINUTE);
  // Replaces the map that rested wrote with the area made above; the place 3, 2 stays and is the
  // last tile of its four by three grid.
  g_player_state[PS_SLEEP_MAP] = TEST_AREA;
  // Any value but 0 will do, so that the reset to 0 on waking can be seen.
  g_escape_count = 4;
  g_top_screen = &world();
  // Does the whole job in one call: it moves the world to the saved place and also judges the
  // rest, which is why the notices are already waiting without a call to wake_up.
  world().wake_at_bed();
  EXPECT_EQ(world().area, TEST_AREA);
  EXPECT_EQ(world().hero.x, 3);
  EXPECT_EQ(world().hero.y, 2);
  EXPECT_EQ(g_escape_count, 0);
  EXPECT_EQ(read_notices(), (Notices{"Good morning!", "You slept very well."}));
}

// ---- Going to sleep ----------------------------------------------------------------

class SleepTest : public PlayTest {
 protected:
  // The hero stands at 2, 1, away from the inn's own sleeping spot 3, 2, so the saved place tells
  // which of the two a rest has used.
  void SetUp() override {
    PlayTest::SetUp();
    make_area(TEST_AREA, {"....", "....", "...."});
    enter(TEST_AREA, 2, 1);
    g_top_screen = &world();
  }
};

TEST_F(SleepTest, each_rest_saves_and_shows_its_screen) {
  struct Case {
    int32_t type;
    Screen* shown;
    // Null for a screen that is no simple notice; the loop then stops after checking which screen
    // is shown.
    const char* text;
  };
  const Case cases[] = {
      {REST_BED, &g_goodbye_screen, "Thanks for playing.  Come back soon!"},
      {REST_INN, &g_goodbye_screen, "Thanks for playing.  Come back soon!"},
      {REST_TAVERN, &g_goodbye_screen, "Thanks for playing.  Come back soon!"},
      {REST_GUEST_BED, &g_goodbye_screen, "Thanks for playing.  Come back soon!"},
      {REST_ROUGH, &g_goodbye_screen, "Thanks for playing.  Come back soon!"},
      {REST_FORCED, &g_forced_sleep_screen, "Can't... stay... awake..."},
      {REST_CAMP, &g_quit_prompt_box, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Without this, a case whose save never happened could pass on the file of the case before.
    // With the file gone, saved_word gives 0xDEADBEEF, which matches neither expected word.
    std::remove(save_path().c_str());
    g_top_screen = &world();
    g_leave_game = 0;
    EXPECT_EQ(go_to_sleep(c.type), 1);
    EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(c.type));
    EXPECT_EQ(saved_word(PS_CHECKIN_TIME), PLAY_NOW);
    // A fade may lie on top before the final screen, so the ticks run until the top changes.
    finish_transition();
    ASSERT_EQ(g_top_screen, c.shown);
    if (c.text == nullptr) continue;
    EXPECT_STREQ(static_cast<NoticeBox*>(g_top_screen)->text, c.text);
    // The world is the parent, yet closing this screen does not go back to it: leaving the game
    // empties the top altogether. That is why each round puts the world on top again and clears
    // g_leave_game.
    EXPECT_EQ(static_cast<Screen*>(g_top_screen)->parent, &world());
    g_top_screen->on_key(KEY_SPACE);
    EXPECT_EQ(g_leave_game, 1u) << "closing the screen leaves the game";
    EXPECT_EQ(g_top_screen, nullptr);
  }
}

TEST_F(SleepTest, the_goodbye_fades_the_world_to_black_before_its_text_shows) {
  go_to_sleep(REST_BED);
  auto* fade = dynamic_cast<CrossFade*>(g_top_screen);
  ASSERT_NE(fade, nullptr);
  // The fade's parent is the screen that takes over when it ends, not the world it covers.
  EXPECT_EQ(fade->parent, &g_goodbye_screen);
  EXPECT_EQ(fade->duration(), 120);
  // One tick short of the 120, so the fade must still be on top; the single update further down is
  // the one that ends it. The key pressed in between falls on the fade and must not leave the game
  // early.
  for (int i = 0; i < 119; ++i) fade->update();
  EXPECT_EQ(g_top_screen, fade);
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_leave_game, 0u) << "keys wait for the text";
  fade->update();
  EXPECT_EQ(g_top_screen, &g_goodbye_screen);
}

// Success is reported although no file is written: only the state words change, and the world
// stays on top with no goodbye.
TEST_F(SleepTest, a_quick_save_rest_only_records) {
  EXPECT_EQ(go_to_sleep(REST_QUICK_SAVE), 1);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_QUICK_SAVE));
  EXPECT_FALSE(scratch::path_exists(save_path()));
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(SleepTest, a_failed_save_is_told_and_play_goes_on) {
  // Without a slot there is nowhere to save, which makes the save fail. The result 0 tells the
  // caller so, and the notice closes back onto the world instead of leaving the game.
  g_game_slot = -1;
  EXPECT_EQ(go_to_sleep(REST_BED), 0);
  EXPECT_STREQ(top_notice(), "Error:  Can't write files.");
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(g_leave_game, 0u);
}

TEST_F(SleepTest, an_inn_takes_twenty_gold_before_the_rest_and_refuses_a_guest_with_less) {
  InnYesNoBox inn("   Rest?  (20 GP)", REST_INN);

  // One less than the price. The refusal must come before anything is taken or written, so the
  // gold stays 19 and no save file appears.
  g_player_state[PS_GOLD] = 19;
  inn.run(&world());
  // The question opens with Yes chosen, so Enter alone accepts.
  inn.on_key(KEY_ENTER);
  ASSERT_EQ(g_top_screen, &inn.refusal);
  EXPECT_EQ(inn.refusal.parent, &world()) << "the refusal takes the question's place";
  EXPECT_STREQ(inn.refusal.line(0), "Hey!  You haven't got enough!");
  EXPECT_EQ(g_player_state[PS_GOLD], 19u);
  EXPECT_FALSE(scratch::path_exists(save_path()));

  g_player_state[PS_GOLD] = 20;
  inn.run(&world());
  inn.on_key(KEY_ENTER);
  // The file must already hold the reduced purse: 20 - 20 = 0. If the gold were taken after the
  // save, loading the game would give it back.
  EXPECT_EQ(saved_word(PS_GOLD), 0u) << "paid before the save";
  EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(REST_INN));
  EXPECT_EQ(saved_word(PS_SLEEP_MAP), static_cast<uint32_t>(TEST_AREA));
  // The inn's own spot, not the 2, 1 where the hero stood when he answered.
  EXPECT_EQ(saved_word(PS_SLEEP_X), 3u);
  EXPECT_EQ(saved_word(PS_SLEEP_Y), 2u);
  finish_transition();
  EXPECT_EQ(g_top_screen, &g_goodbye_screen);

  // A save that fails costs nothing.
  g_game_slot = -1;
  // More than the price, so this is not the refusal again. The price is due before the save, so
  // when the save fails the purse must read 25 again, not 5.
  g_player_state[PS_GOLD] = 25;
  inn.run(&world());
  inn.on_key(KEY_ENTER);
  EXPECT_STREQ(top_notice(), "Error:  Can't write files.");
  EXPECT_EQ(g_player_state[PS_GOLD], 25u);

  // No plays on.
  g_top_screen = &world();
  inn.run(&world());
  // Moves the choice from Yes to No. The slot is still -1 here, so a Yes would put the error
  // notice on top; the world on top proves that no rest was tried.
  inn.on_key(9);
  inn.on_key(KEY_ENTER);
  EXPECT_EQ(g_top_screen, &world());
}

// The same question box with another rest type: 5 gold would not pay for an inn, yet the rest goes
// through and the saved purse is unchanged. So the price hangs on the type, not on the box.
TEST_F(SleepTest, a_bed_lays_the_hero_down_free) {
  InnYesNoBox bed("    Rest now?", REST_GUEST_BED);
  g_player_state[PS_GOLD] = 5;
  bed.run(&world());
  bed.on_key(KEY_ENTER);
  EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(REST_GUEST_BED));
  EXPECT_EQ(saved_word(PS_GOLD), 5u);
  EXPECT_EQ(saved_word(PS_SLEEP_X), 2u) << "where the hero lies";
}

}  // namespace
}  // namespace world_test
