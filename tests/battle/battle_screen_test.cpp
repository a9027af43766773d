// The battle screen with the real screen stack: opening, the escape
// count-down and its roll, the menu, and the three outcomes with their
// lines and their changes to the player state; the sea ground and jumps;
// the scene screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_screen.h"
#include "battle/hero_figure.h"
#include "battle/scene_screen.h"
#include "battle/sea_battle.h"
#include "platform/game_graphics.h"
#include "shell/global_screens.h"
#include "shell/options_menu.h"
#include "world/action.h"
#include "world/inventory.h"
#include "world/world_screen.h"

namespace battle_test {
namespace {

constexpr int ESC = 27;
constexpr int SPACE = 32;
constexpr int ENTER = 13;

// The top screen is read again on each pass, since an update may put another screen on top; the
// remaining ticks then go to that one. A null top screen ends the loop early.
void tick_top(int n = 1) {
  for (int i = 0; i < n && g_top_screen != nullptr; ++i) g_top_screen->update_tree();
}

// Gives null when the top screen is no NoticeBox or there is none at all, so a string check on it
// fails instead of crashing.
const char* top_text() {
  auto* notice = dynamic_cast<NoticeBox*>(g_top_screen);
  return notice != nullptr ? notice->text : nullptr;
}

// The lines a result screen shows, one per Space, until it gives way.
std::vector<std::string> lines_until_closed(NoticeBox& box) {
  std::vector<std::string> lines;
  // The limit of 10 ends the loop for a box that never gives way. The text is copied before the
  // key is sent, because the key may replace it.
  for (int i = 0; i < 10 && g_top_screen == &box; ++i) {
    lines.emplace_back(box.text);
    box.on_key(SPACE);
  }
  return lines;
}

// Counts how often a closing is reported and keeps the result as it stood at that moment. The cast
// is unchecked, so this may be set as listener on a BattleScreen and on no other kind of screen.
class Listening : public Listener {
 public:
  void on_screen_closed(Screen* s) override {
    ++told;
    result = static_cast<BattleScreen*>(s)->result;
  }
  int told = 0;
  BattleResult result = BattleResult::NONE;
};

class BattleScreenTest : public BattleFixture {
 protected:
  // The globals outlive a test, so each one starts from known values. The base SetUp has to run
  // first: it resets the player state and would otherwise undo the 50 hit points set here.
  void SetUp() override {
    BattleFixture::SetUp();
    g_top_screen = &g_background_screen;
    g_escape_count = 0;
    g_found_item = 0;
    g_found_text[0] = 0;
    g_battle_followup = nullptr;
    g_battle_followup_text[0] = 0;
    g_leave_game = 0;
    g_player_state[PS_HP] = 50;
  }
  // The screens are members of the fixture and a follow-up is a local of its test, so the global
  // pointers to them are dropped before the fixture is destroyed.
  void TearDown() override {
    g_top_screen = nullptr;
    g_battle_followup = nullptr;
    BattleFixture::TearDown();
  }
  // Opens the battle over the background and lets the opening transition
  // run its 90 ticks.
  void open(BattleScreen& s, uint32_t mode = PRESENT_NEW, int n = 1) {
    // Questions are added to those of an earlier call, so a second open in one test fills the
    // battle from the same, longer list.
    questions.add(n, mode);
    battle.fill(nullptr, &questions.list, nullptr, nullptr, nullptr);
    s.open(&g_background_screen, &battle);
    // A failed ASSERT in this helper leaves the helper, not the test that called it.
    ASSERT_EQ(g_top_screen, &s.open_transition);
    // Stopping one tick short pins the length: after 89 ticks the transition is still on top, and
    // the 90th hands over to the battle screen.
    tick_top(89);
    ASSERT_EQ(g_top_screen, &s.open_transition);
    tick_top(1);
    ASSERT_EQ(g_top_screen, &s);
  }
  // Ticks the screen, answering every question right, until the outcome.
  void win(BattleScreen& s) {
    // question_up gives an interface once the enemy's approach is over and nothing is pending, so
    // each answer lands on a question that is ready for it. The limit turns a battle that never
    // ends into a failed check instead of a hang.
    for (int i = 0; i < 20000 && s.over == 0; ++i) {
      tick_top();
      if (AnswerInterface* f = question_up(battle)) f->on_right();
    }
    ASSERT_EQ(s.over, 1u);
  }

  // Owns the entries; the list that the battle is filled with holds plain pointers to them.
  QuestionSet questions;
  // Two screens over the same battle, differing in the outcome object that decides what follows a
  // win, an escape or a death.
  BattleScreen story{std::make_unique<StoryBattleOutcome>()};
  BattleScreen storyless{std::make_unique<StorylessBattleOutcome>()};
};

TEST_F(BattleScreenTest, a_won_battle_pays_its_gold_and_experience_and_shows_its_lines) {
  g_player_state[PS_GOLD] = 10;
  g_escape_count = 2;
  Listening listening;
  open(story);
  story.listener = &listening;
  win(story);
  // The single new question is worth 3 gold and 3 experience: 10 + 3 = 13. The win also takes one
  // off the escape count, from 2 to 1.
  EXPECT_EQ(g_player_state[PS_GOLD], 13u);
  EXPECT_EQ(g_player_state[PS_EXPERIENCE], 3u);
  EXPECT_EQ(g_escape_count, 1);
  EXPECT_EQ(lines_until_closed(story.outcome().victory_screen),
            (std::vector<std::string>{"You won!", "You gained 3 gold!"}));
  EXPECT_EQ(g_top_screen, &story.outcome().world_transition);
  EXPECT_EQ(listening.told, 1);
  EXPECT_EQ(listening.result, BattleResult::WON);
}

TEST_F(BattleScreenTest, victory_lines_follow_levels_gold_the_found_item_and_the_follow_up) {
  uint32_t flag = 0;
  FlagListener follow_up;
  follow_up.target = &flag;
  struct Row {
    int32_t gold, levels, item;
    bool room, with_follow_up;
    const char* follow_up_text;
    std::vector<std::string> lines;
  };
  // The rows fix the order of the lines: victory, level, gold, found item, no room, follow-up. Two
  // levels gained still give one "Level up!", and a gain of 0 gold gives no line.
  const Row rows[] = {
      {0, 0, 0, true, false, "", {"You won!"}},
      {5, 1, 0, true, false, "", {"You won!", "Level up!", "You gained 5 gold!"}},
      {0, 2, 0, true, false, "", {"You won!", "Level up!"}},
      {0, 0, 81, true, false, "", {"You won!", "Found an egg!"}},
      {1, 0, 81, false, false, "", {"You won!", "You gained 1 gold!", "Found an egg!", "But you have no room to carry it."}},
      {0, 0, 0, true, true, "The statue cracks.", {"You won!", "The statue cracks."}},
      // A follow-up without its line runs and is not shown.
      {0, 0, 0, true, true, "", {"You won!"}},
  };
  for (const Row& r : rows) {
    // The reset also empties what is carried; without it the egg kept in one row would be counted
    // in the next.
    reset_player_state();
    flag = 0;
    // One item for each carried slot leaves no room for the found one.
    if (!r.room)
      for (int i = 0; i < CARRIED_SLOTS; ++i) add_item(1);
    g_found_item = r.item;
    std::snprintf(g_found_text, sizeof g_found_text, "%s", r.item != 0 ? "Found an egg!" : "");
    g_battle_followup = r.with_follow_up ? &follow_up : nullptr;
    std::snprintf(g_battle_followup_text, sizeof g_battle_followup_text, "%s", r.follow_up_text);
    g_top_screen = &g_background_screen;
    // The victory screen is run directly here, without on_won, so the outcome has to be told its
    // screen by hand.
    story.outcome().screen = &story;
    VictoryScreen& v = story.outcome().victory_screen;
    v.run_with(&g_background_screen, r.gold, r.levels);
    EXPECT_EQ(lines_until_closed(v), r.lines) << r.lines.back();
    // The egg is carried when there was room for it; with full slots it is lost, and g_found_item
    // is cleared all the same.
    EXPECT_EQ(count_item(81), r.item != 0 && r.room ? 1 : 0);
    // The follow-up runs even when its text is empty; an empty text merely leaves out the line.
    EXPECT_EQ(flag, r.with_follow_up ? 1u : 0u);
    EXPECT_EQ(g_found_item, 0) << "what was pending is dropped";
    EXPECT_EQ(g_battle_followup, nullptr);
  }
}

TEST_F(BattleScreenTest, gold_stops_at_the_cap_while_the_line_shows_the_battle_gold) {
  g_player_state[PS_GOLD] = 99998;
  // 99998 + 3 would be 100001, so the purse stops at 99999, while the line still names the full 3.
  // The 40 hit points left from the battle go back into the player state.
  story.outcome().on_won(&story, 40, 3, 3);
  EXPECT_EQ(g_player_state[PS_GOLD], 99999u);
  EXPECT_EQ(g_player_state[PS_HP], 40u);
  EXPECT_STREQ(story.outcome().victory_screen.gold_line, "You gained 3 gold!");
}

TEST_F(BattleScreenTest, hit_points_never_fall_below_zero_in_the_battle_or_the_player_state) {
  BattleHero& hero = battle.hero();
  hero.hp = 2;
  hero.lose_hp(5);
  EXPECT_EQ(hero.hp, 0);
  // The player state holds unsigned words: a plain copy of -3 would be stored as 4294967293 hit
  // points.
  story.outcome().on_won(&story, -3, 0, 0);
  EXPECT_EQ(g_player_state[PS_HP], 0u) << "not a wrapped unsigned word";
  g_top_screen = &story;
  story.outcome().on_got_away(&story, -1, 1);
  EXPECT_EQ(g_player_state[PS_HP], 0u);
}

TEST_F(BattleScreenTest, escape_losses_by_the_gold_left_after_the_fee) {
  struct Row {
    uint32_t gold;
    uint32_t lost_min, lost_max;  // after the fee of 1
  };
  // The loss is random, so each row gives bounds, and they follow the gold left after the fee. 12
  // gold leaves 11 and may lose 1 to 10; 102 leaves 101 and may lose up to 50; 1002 leaves 1001
  // and may lose up to 100.
  const Row rows[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {11, 1, 1}, {12, 1, 10}, {102, 1, 50}, {1002, 1, 100},
                      // 10000 after the fee is safe from the loss: nothing is taken, no line.
                      {10001, 0, 0}};
  for (const Row& r : rows) {
    reset_player_state();
    g_player_state[PS_GOLD] = r.gold;
    g_escape_count = 0;
    g_top_screen = &story;
    story.outcome().on_got_away(&story, 30, 1);
    EscapeScreen& e = story.outcome().escape_screen;
    // An empty purse pays no fee; without the test for 0 the unsigned subtraction would wrap.
    const uint32_t after_fee = r.gold > 0 ? r.gold - 1 : 0;
    // Were the fee not taken, this difference would come out one too small. With 2 gold and
    // nothing taken it is 1 - 2, which wraps to a huge number and breaks the upper bound.
    const uint32_t lost = after_fee - g_player_state[PS_GOLD];
    EXPECT_GE(lost, r.lost_min) << r.gold;
    EXPECT_LE(lost, r.lost_max) << r.gold;
    EXPECT_EQ(g_escape_count, 1);
    EXPECT_EQ(g_player_state[PS_HP], 30u);
    // The first line is up as soon as the escape is taken. Space then either brings the loss line
    // or closes the screen, so a second line is read only if the screen is still on top.
    std::vector<std::string> lines = {e.text};
    e.on_key(SPACE);
    if (g_top_screen == &e) lines.emplace_back(e.text);
    if (lost == 0) {
      EXPECT_EQ(lines, std::vector<std::string>{"Got away!"}) << r.gold;
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{"Got away!", "You lost " + std::to_string(lost) + " gold!"}));
    }
  }
}

TEST_F(BattleScreenTest, death_takes_the_gold_and_an_egg_and_a_storyless_game_ends) {
  g_player_state[PS_GOLD] = 250;
  g_player_state[PS_MEALS_TODAY] = 2;
  g_player_state[PS_STEWPOT_USED] = 1;
  add_item(ITEM_EGG);
  add_item(ITEM_EGG);
  open(storyless, PRESENT_RANDOM, 3);
  // Nobody answers; every enemy attack lands.
  battle.hero().hp = 1;
  // Each question that comes up is answered wrong and, if its interface is still active, corrected
  // at once, because question_up gives nothing while an answer is pending. With 1 hit point left,
  // the first attack that lands decides the battle.
  for (int i = 0; i < 40000 && storyless.over == 0; ++i) {
    tick_top();
    if (AnswerInterface* f = question_up(battle)) {
      f->on_wrong();
      if (f->is_active()) f->on_corrected();
    }
  }
  ASSERT_EQ(storyless.over, 1u);
  // The hero comes back with 1 hit point, not 0. All 250 gold is gone, one of the two eggs is
  // taken, and the marks for meals and the stewpot are cleared.
  EXPECT_EQ(g_player_state[PS_HP], 1u);
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(count_item(ITEM_EGG), 1);
  EXPECT_EQ(g_player_state[PS_MEALS_TODAY], 0u);
  EXPECT_EQ(g_player_state[PS_STEWPOT_USED], 0u);
  DeathScreen& d = storyless.outcome().death_screen;
  EXPECT_EQ(g_top_screen, &d.death_fade);
  tick_top(240);
  ASSERT_EQ(g_top_screen, &d);
  EXPECT_STREQ(d.text, "You died.");
  // The first key replaces the text with a quip instead of closing the screen. The quip is not
  // known beforehand, so it is looked up in the whole list.
  d.on_key('x');
  EXPECT_STRNE(d.text, "You died.");
  bool quip = false;
  for (const char* q : DEATH_QUIPS) quip = quip || std::string(q) == d.text;
  EXPECT_TRUE(quip);
  // The second key and one more tick end the game: the leave flag is set and no screen is left on
  // top.
  d.on_key('x');
  tick_top();
  EXPECT_EQ(g_leave_game, 1u);
  EXPECT_EQ(g_top_screen, nullptr);
}

TEST_F(BattleScreenTest, a_story_death_is_told_to_the_listener_and_fades_back) {
  Listening listening;
  // after_death is called without a battle before it, so the outcome gets its screen, and through
  // it the listener, by hand.
  story.outcome().screen = &story;
  story.listener = &listening;
  g_top_screen = &story.outcome().death_screen;
  story.outcome().after_death();
  EXPECT_EQ(g_top_screen, &story.outcome().return_transition);
  EXPECT_EQ(listening.told, 1);
  EXPECT_EQ(listening.result, BattleResult::DIED);
}

TEST_F(BattleScreenTest, an_escape_to_the_entry_closes_the_escape_screen_before_its_one_transition) {
  WorldScreen world;
  g_world = &world;
  for (int32_t flee : {1, 0}) {
    world.maps[world.area]->flee_to_entry = flee;
    Listening listening;
    story.listener = &listening;
    // With no gold there is no loss line, so a single Space closes the escape screen.
    g_player_state[PS_GOLD] = 0;
    // The entry is set to where the hero already stands, which gives the warp a known target.
    g_player_state[PS_ENTRY_X] = static_cast<uint32_t>(world.hero.x);
    g_player_state[PS_ENTRY_Y] = static_cast<uint32_t>(world.hero.y);
    g_top_screen = &story;
    story.outcome().on_got_away(&story, 30, 1);
    EXPECT_EQ(g_escape_count, 1);
    story.outcome().escape_screen.on_key(SPACE);
    if (flee != 0) {
      EXPECT_EQ(g_top_screen, &world.cross_fade) << "the world's own cross-fade, and no other";
      EXPECT_EQ(world.cross_fade.parent, &world);
      EXPECT_EQ(g_escape_count, 0) << "the warp clears the escapes";
    } else {
      // Without the flag the way back is the outcome's own transition into the world, and the
      // escape stays counted until it is reset here by hand.
      EXPECT_EQ(g_top_screen, &story.outcome().world_transition);
      EXPECT_EQ(story.outcome().world_transition.parent, &world);
      g_escape_count = 0;
    }
    EXPECT_EQ(listening.result, BattleResult::GOT_AWAY);
    EXPECT_EQ(listening.told, 1);
  }
  // The world is a local of this test and dies before TearDown runs, so the pointers to it and to
  // its cross-fade are cleared here.
  g_world = nullptr;
  g_top_screen = nullptr;
}

TEST_F(BattleScreenTest, the_escape_count_down_runs_361_updates_and_esc_cancels_it) {
  open(story, PRESENT_RANDOM, 9);
  story.on_key(ESC);
  ASSERT_EQ(g_top_screen, &story.menu);
  story.menu.on_key(ENTER);  // "Run"
  ASSERT_EQ(g_top_screen, &story);
  // Choosing "Run" only leaves a request; the count-down starts with the screen's next update.
  tick_top();
  EXPECT_EQ(story.countdown_running, 1u);
  EXPECT_EQ(story.child_count(), 0) << "no typing while counting";
  story.on_key(ESC);
  EXPECT_EQ(story.countdown_running, 0u);
  EXPECT_EQ(g_top_screen, &story) << "the first Esc only cancels";
  story.on_key(ESC);
  EXPECT_EQ(g_top_screen, &story.menu);
  story.menu.select(0);
  tick_top();
  // A roll that fails: 13 of 16 (escape count 0 gives 1..16).
  int32_t seed = 1;
  for (;; ++seed) {
    // random_range moves the seed it is given, so the search rolls on a copy and keeps the
    // starting value. 13 is the lowest roll that fails with no escapes counted, as rolls up to 12
    // succeed.
    int32_t s = seed;
    if (random_range(s, 16) == 13) break;
  }
  // After the tick that starts the count-down, 360 more leave it running; the next one, the 361st,
  // makes the roll.
  for (int i = 0; i < 360; ++i) tick_top();
  ASSERT_EQ(g_top_screen, &story);
  EXPECT_EQ(story.countdown_running, 1u);
  // Set right before the deciding tick, because the ticks before it may draw from the same
  // generator. The escape roll has to be the first draw of that tick for the chosen seed to decide
  // it.
  g_random_seed = seed;
  tick_top();
  EXPECT_EQ(g_top_screen, &story.escape_failed_box);
  EXPECT_STREQ(top_text(), "Couldn't escape!");
  story.escape_failed_box.on_key(SPACE);
  EXPECT_EQ(g_top_screen, &story);
}

TEST_F(BattleScreenTest, count_down_texts) {
  struct Row {
    int32_t ticks;
    const char* text;
  };
  // The digit fits ticks / 120 + 1 in each row: 360 gives 4, 359 gives 2 + 1 = 3, 121 gives 1 + 1
  // = 2. Dots that have gone are replaced by blanks, so the digit keeps its column.
  const Row rows[] = {{360, "      4"}, {359, ". . . 3"}, {300, "  . . 3"}, {240, "      3"},
                      {121, "      2"}, {1, "      1"},   {0, "      1"}};
  for (const Row& r : rows) {
    char text[16];
    BattleScreen::countdown_text(r.ticks, text);
    EXPECT_STREQ(text, r.text) << r.ticks;
  }
}

TEST_F(BattleScreenTest, no_escape_after_the_battle_is_won_nor_while_the_hero_is_beaten) {
  open(story, PRESENT_NEW, 1);
  // Makes the same request as the menu's "Run", without going through the menu.
  story.escape_requested = 1;
  tick_top();
  ASSERT_EQ(story.countdown_running, 1u);
  win(story);
  EXPECT_EQ(story.countdown_running, 0u) << "the count-down stops with the outcome";
  g_random_seed = 1;
  story.try_escape();
  EXPECT_EQ(g_top_screen, &story.outcome().victory_screen);
  EXPECT_EQ(g_escape_count, 0);

  // A beaten hero cannot get away, and no victory is taken for him.
  open(storyless, PRESENT_NEW, 1);
  // No tick follows, so the death has not been acted on yet when the escape is tried; try_escape
  // itself has to turn a beaten hero away.
  battle.hero().hp = 0;
  storyless.try_escape();
  EXPECT_EQ(g_top_screen, &storyless);
  EXPECT_EQ(g_escape_count, 0);
}

TEST_F(BattleScreenTest, a_successful_escape_is_the_only_outcome) {
  open(story, PRESENT_RANDOM, 3);
  Listening listening;
  story.listener = &listening;
  int32_t seed = 1;
  for (;; ++seed) {
    int32_t s = seed;
    if (random_range(s, 16) <= 12) break;
  }
  g_random_seed = seed;
  // Puts the count-down at its end, so the next tick makes the roll with the seed just chosen.
  story.countdown_running = 1;
  story.countdown_ticks = 0;
  tick_top();
  EXPECT_EQ(g_top_screen, &story.outcome().escape_screen);
  EXPECT_TRUE(battle.has_ended());
  // The battle screen is no longer on top and tick_top would not reach it, so it is updated
  // directly to show that an ended battle gives no further outcome.
  story.update();
  EXPECT_EQ(g_top_screen, &story.outcome().escape_screen) << "no second outcome";
  story.outcome().escape_screen.on_key(SPACE);
  EXPECT_EQ(listening.result, BattleResult::GOT_AWAY);
}

TEST_F(BattleScreenTest, the_menu_casts_nothing_and_opens_the_system_menu_over_itself) {
  open(story, PRESENT_RANDOM, 3);
  story.on_key(ESC);
  story.menu.select(1);
  EXPECT_EQ(g_top_screen, &story.menu.spell_box);
  EXPECT_STREQ(top_text(), "No spells prepared.");
  story.menu.spell_box.on_key(SPACE);
  // Closing the spell notice leads back to the battle, not to the menu.
  EXPECT_EQ(g_top_screen, &story);
  story.on_key(ESC);
  story.menu.select(2);
  EXPECT_EQ(g_top_screen, &g_options_menu);
  EXPECT_EQ(g_options_menu.parent, &story.menu);
  // The options menu is not closed by its own keys here; the battle menu is simply put back on
  // top.
  g_top_screen = &story.menu;
  for (int row : {3, 7}) {
    story.menu.select(row);
    EXPECT_EQ(g_top_screen, &story);
    EXPECT_EQ(story.escape_requested, 0u);
    story.on_key(ESC);
  }
}

TEST_F(BattleScreenTest, the_battle_system_builds_every_battle_and_frees_them_again) {
  ASSERT_TRUE(build_story_battle_system());
  EXPECT_NE(g_battle_screen, nullptr);
  for (Battle* b : {static_cast<Battle*>(g_woods_battle.get()), static_cast<Battle*>(g_field_battle.get()),
                    static_cast<Battle*>(g_cave_battle.get()), static_cast<Battle*>(g_water_battle.get()),
                    static_cast<Battle*>(g_rule_battle.get())})
    EXPECT_NE(b, nullptr);
  EXPECT_EQ(g_woods_battle->presentation().grid().background().picture, &g_enlarged_pictures[2].x4);
  EXPECT_EQ(g_field_battle->presentation().grid().background().picture, &g_enlarged_pictures[3].x4);
  EXPECT_EQ(g_cave_battle->presentation().grid().background().picture, &g_enlarged_pictures[0].x4);
  EXPECT_NE(dynamic_cast<SeaSlotGrid*>(&g_water_battle->presentation().grid()), nullptr);
  EXPECT_NE(dynamic_cast<StoryBattleOutcome*>(&g_battle_screen->outcome()), nullptr);
  // Building again without destroying first replaces the story outcome with the storyless one.
  ASSERT_TRUE(build_battle_system());
  EXPECT_NE(dynamic_cast<StorylessBattleOutcome*>(&g_battle_screen->outcome()), nullptr);
  destroy_battle_system();
  // The second call finds nothing left to free and must do no harm.
  destroy_battle_system();
  EXPECT_EQ(g_battle_screen, nullptr);
  EXPECT_EQ(g_rule_battle, nullptr);
}

// --- the soak -------------------------------------------------------------------------

// Battles through the screen from opening to outcome, with an answerer
// that is right, wrong and slow, asks to run now and then and sometimes
// fights on too few hit points: each battle ends with exactly one outcome
// and the screens hand back to the world.
struct SoakCounts {
  int won = 0, got_away = 0, died = 0;
  long ticks = 0;
};

SoakCounts soak(BattleScreen& screen, CourseBattle& battle, int battles) {
  SoakCounts counts;
  for (int n = 0; n < battles; ++n) {
    // All the settings and seeds come from n, so a battle that fails can be repeated from its
    // number alone.
    g_random_seed = n + 1;
    reset_player_state();
    g_escape_count = n % 5;
    // Battles 0, 7, 14 and so on start with 2 hit points, to bring about deaths; the others start
    // with 60.
    g_player_state[PS_HP] = n % 7 == 0 ? 2 : 60;
    g_player_state[PS_GOLD] = static_cast<uint32_t>(n * 37 % 2000);
    QuestionSet set;
    set.add(2 + n % 4, n % 2 == 0 ? PRESENT_NEW : PRESENT_RANDOM);
    ListDeck deck(3);
    battle.fill(nullptr, &set.list, &deck, nullptr, nullptr);
    g_top_screen = &g_background_screen;
    g_leave_game = 0;
    screen.open(&g_background_screen, &battle);
    AutoAnswerer answerer(n * 13 + 5);
    answerer.right_percent = 50 + n % 40;
    int outcomes = 0;
    BattleResult seen = BattleResult::NONE;
    // A generator for the keys alone, apart from the battle's and the answerer's, so that pressing
    // Esc does not shift their rolls.
    int32_t seed = n * 7 + 3;
    for (int t = 0; t < 200000 && g_top_screen != nullptr; ++t) {
      tick_top();
      ++counts.ticks;
      // Input goes to whatever is on top: answers and a rare Esc to the battle, a choice to its
      // menu, Space to a notice. In the menu one choice in four goes back and the others run.
      if (g_top_screen == &screen) {
        answerer.step(battle);
        if (random_range(seed, 3000) == 1) screen.on_key(ESC);
      } else if (g_top_screen == &screen.menu) {
        screen.menu.select(random_range(seed, 4) == 1 ? 3 : 0);
      } else if (auto* notice = dynamic_cast<NoticeBox*>(g_top_screen)) {
        notice->on_key(SPACE);
      }
      // An outcome is counted when the result changes, so a win followed by a death would count as
      // two and fail the check below.
      if (screen.result != seen) {
        seen = screen.result;
        ++outcomes;
      }
    }
    EXPECT_EQ(g_top_screen, nullptr) << "battle " << n << " did not hand back";
    EXPECT_EQ(outcomes, 1) << "battle " << n;
    switch (seen) {
      case BattleResult::WON: ++counts.won; break;
      case BattleResult::GOT_AWAY: ++counts.got_away; break;
      case BattleResult::DIED: ++counts.died; break;
      default: ADD_FAILURE() << "battle " << n << " has no outcome"; break;
    }
    // Stops at the first battle that fails, so its number is not buried under later ones.
    if (::testing::Test::HasFailure()) break;
  }
  return counts;
}

TEST_F(BattleScreenTest, battles_through_the_screen_end_with_one_outcome_each) {
  const SoakCounts c = soak(storyless, battle, 60);
  std::printf("screen soak: 60 battles, %ld ticks: %d won, %d got away, %d died\n", c.ticks, c.won, c.got_away,
              c.died);
  // Guards the soak itself: a mix of settings that no longer reached one of the three endings
  // would leave that ending untested.
  EXPECT_GT(c.won, 0);
  EXPECT_GT(c.got_away, 0);
  EXPECT_GT(c.died, 0);
}

// The long soak, run by hand (about twenty minutes with the sanitizers):
//   build-test/tests/test_battle --gtest_also_run_disabled_tests \
//     --gtest_filter='*ten_thousand_battles*'
TEST_F(BattleScreenTest, DISABLED_ten_thousand_battles) {
  // The first 60 battles have the same settings as those of the short soak, since both count n
  // from 0.
  const SoakCounts c = soak(storyless, battle, 10000);
  std::printf("screen soak: 10000 battles, %ld ticks: %d won, %d got away, %d died\n", c.ticks, c.won, c.got_away,
              c.died);
}

// --- the sea ----------------------------------------------------------------------

TEST(SeaBattle, water_rows_shift_four_pixels_and_repeat_every_eight) {
  struct Row {
    int32_t row, x, y;
  };
  // x is -4 times the row modulo 8, and y is 75 plus 30 per row. Row 17 gives 17 mod 8 = 1, so x =
  // -4, and y = 75 + 510 = 585.
  const Row rows[] = {{0, 0, 75}, {1, -4, 105}, {7, -28, 285}, {8, 0, 315}, {17, -4, 585}};
  for (const Row& r : rows) {
    EXPECT_EQ(SeaSlotGrid::cell_x(r.row, 0), r.x) << r.row;
    EXPECT_EQ(SeaSlotGrid::cell_x(r.row, 1), r.x + 32) << r.row;
    EXPECT_EQ(SeaSlotGrid::cell_y(r.row), r.y) << r.row;
  }
}

TEST(SeaBattle, jumps_are_slower_and_dip_at_most_64_pixels) {
  // These tests do not use the battle fixture, so the step rate that the expected lengths rest on
  // is set here.
  g_ticks_per_step = 4;
  SeaJumpAnimation jump;
  jump.set_path({0, 0, 0}, {250, 0, 0});
  jump.start();
  EXPECT_EQ(jump.length(), 33);  // trunc(250 / 7.5 + 0.5)
  SeaJumpAnimation run;
  run.set_path({700, 300, 0}, {-100, 300, 0});
  run.start();
  EXPECT_EQ(run.length(), 87);  // trunc(800 / 9.21875 + 0.5)
  // Heights below the ground are negative, so the deepest point is the minimum. The long run is
  // used because its 87 ticks leave time to reach the limit of 64.
  int32_t deepest = 0;
  for (int32_t t = 0; t <= run.length(); ++t) deepest = std::min(deepest, run.point_at(t).height);
  EXPECT_EQ(deepest, -64);
  EXPECT_EQ(jump.point_at(10).height, -25);  // 2.5 x 10
  SeaEntryAnimation entry;
  EXPECT_EQ(entry.length(), 28);
  // The entry rises evenly from 70 below to 0 over 28 ticks, so halfway, at tick 14, it is 35
  // below.
  EXPECT_EQ(entry.lowered_at(0), 70);
  EXPECT_EQ(entry.lowered_at(14), 35);
  EXPECT_EQ(entry.lowered_at(28), 0);
}

// --- the scene screen ---------------------------------------------------------------

TEST(SceneScreenTest, the_picture_sweeps_in_and_keys_wait_for_the_first_second) {
  // Across, the picture moves evenly, 10 pixels a tick. Down, it slows: 450 of the 600 pixels are
  // done in the first 60 ticks and 150 in the last 60.
  EXPECT_EQ(SceneGrid::sweep_x(0), -800);
  EXPECT_EQ(SceneGrid::sweep_y(0), 0);
  EXPECT_EQ(SceneGrid::sweep_x(60), -200);
  EXPECT_EQ(SceneGrid::sweep_y(60), 450);
  EXPECT_EQ(SceneGrid::sweep_x(120), 400);
  EXPECT_EQ(SceneGrid::sweep_y(120), 600);

  reset_player_state();
  g_top_screen = &g_background_screen;
  SceneScreen& s = scene_screen();
  // scene_screen() gives the same screen again, so the second pass shows that opening it anew
  // starts the count from 0.
  for (int pass = 0; pass < 2; ++pass) {
    s.open(&g_background_screen);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.presentation->cast().hero().anchor, &s.presentation->grid().home_anchor());
    ASSERT_EQ(g_top_screen, &s.fade_in);
    tick_top(120);
    ASSERT_EQ(g_top_screen, &s);
    // The count starts after the fade-in: 119 ticks on the scene are one too few for a key, and
    // the 120th makes it count.
    tick_top(119);
    s.on_key(SPACE);
    EXPECT_EQ(g_top_screen, &s) << "a key before the second has passed does nothing";
    tick_top(1);
    EXPECT_EQ(s.count, 120);
    s.on_key(SPACE);
    EXPECT_EQ(g_top_screen, &s.fade_out);
    tick_top(120);
    EXPECT_EQ(g_top_screen, &s.leave_from);
  }
  g_top_screen = nullptr;
}

}  // namespace
}  // namespace battle_test
