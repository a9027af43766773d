// The egg nest of zone 33: its message while an egg is carried, the egg's
// odds by the zone's state, the guarding battle, and the zone-state
// forwarder it reads.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/egg_nest_action.h"
#include "battle/zone_rule.h"
#include "platform/random.h"
#include "shell/screen.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

class PlainScreen final : public Screen {
 public:
  void draw_body() override {}
};

// A rule whose zones all have one state; it notes the zones asked.
class StateRule final : public ZoneRuleBase {
 public:
  int32_t zone_state(int32_t zone) override {
    asked.push_back(zone);
    return state;
  }
  EncounterList* build_encounter(int32_t) override { return &encounter_list(); }
  void prepare_encounter() override {}

  int32_t state = 0;
  std::vector<int32_t> asked;
};

class Owner final : public DoneListener {
 public:
  void on_done(Action* action) override { told.push_back(action); }
  std::vector<Action*> told;
};

PlainScreen* g_battle_screen_fake = nullptr;
int g_battles_started = 0;
// Counts the call even when there is no screen to run; the null it then returns is how a test
// plays a battle that could not start.
Screen* start_fake_battle() {
  ++g_battles_started;
  if (g_battle_screen_fake != nullptr) g_battle_screen_fake->run(g_top_screen);
  return g_battle_screen_fake;
}

class EggNest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_player_state();
    g_found_item = 0;
    g_found_text[0] = '\0';
    g_random_seed = 31337;
    auto rule = std::make_unique<StateRule>();
    // Taken before the move, because g_game_rule becomes the owner. The pointer dangles once
    // g_game_rule is reset.
    rule_ = rule.get();
    g_game_rule = std::move(rule);
    g_battle_screen_fake = &battle_;
    g_battles_started = 0;
    g_nest_battle_start = start_fake_battle;
    world_.run(nullptr);
  }
  // The globals point at members of the fixture, which is destroyed after each test, so they are
  // cleared here.
  void TearDown() override {
    g_game_rule.reset();
    g_nest_battle_start = nullptr;
    g_battle_screen_fake = nullptr;
    g_top_screen = nullptr;
  }

  StateRule* rule_ = nullptr;
  PlainScreen world_, message_, battle_;
  EggNestAction nest_{&message_};
  Owner owner_;
};

}  // namespace

TEST_F(EggNest, with_an_egg_in_hand_the_nest_shows_its_message_and_ends_when_it_closes) {
  add_item(ITEM_EGG);
  // State 3 gives the best egg odds, so the unchanged seed below shows that the carried egg stops
  // the draw, not the zone.
  rule_->state = 3;
  const int32_t seed = g_random_seed;
  nest_.start(nullptr, &owner_);
  EXPECT_EQ(g_top_screen, &message_);
  EXPECT_EQ(message_.parent, &world_);
  EXPECT_EQ(message_.listener, &nest_);
  EXPECT_EQ(g_battles_started, 0);
  EXPECT_EQ(g_random_seed, seed);
  EXPECT_EQ(g_found_item, 0);
  EXPECT_TRUE(owner_.told.empty());
  message_.close();
  EXPECT_EQ(g_top_screen, &world_);
  EXPECT_EQ(owner_.told, std::vector<Action*>{&nest_});
}

TEST_F(EggNest, the_egg_odds_follow_the_state_of_zone_33) {
  struct Case {
    int32_t state;
    uint32_t one_in;  // 0: no draw
  };
  const Case cases[] = {{0, 0}, {1, 50}, {2, 10}, {3, 3}};
  for (const Case& c : cases) {
    rule_->state = c.state;
    int eggs = 0;
    for (int i = 0; i < 300; ++i) {
      g_found_item = 0;
      g_found_text[0] = '\0';
      // The expected draw is made on a copy of the seed, which random_range advances. Comparing
      // g_random_seed with the copy afterwards shows that the nest drew the same way, or not at
      // all in state 0, where the short circuit leaves the copy untouched.
      int32_t seed = g_random_seed;
      const bool expected = c.one_in != 0 && random_range(seed, c.one_in) == 1;
      rule_->asked.clear();
      nest_.start(nullptr, &owner_);
      EXPECT_EQ(rule_->asked, std::vector<int32_t>{33});
      EXPECT_EQ(g_random_seed, seed) << "state " << c.state;
      EXPECT_EQ(g_found_item, expected ? ITEM_EGG : 0) << "state " << c.state;
      EXPECT_STREQ(g_found_text, expected ? "Found an egg!" : "") << "state " << c.state;
      eggs += expected ? 1 : 0;
      // A slime guards the nest, egg or not.
      EXPECT_EQ(g_top_screen, &battle_);
      EXPECT_EQ(battle_.listener, &nest_);
      // Closing the battle ends the action, so it can be started again; 4 states of 300 starts
      // give the 1200 endings checked at the end.
      battle_.close();
    }
    // The counter runs on across the states: 300 after state 0, 1200 after state 3.
    EXPECT_EQ(g_battles_started, 300 * (c.state + 1));
    if (c.one_in != 0) {
      EXPECT_GT(eggs, 0) << "state " << c.state;
    }
  }
  EXPECT_EQ(owner_.told.size(), 1200u);
}

TEST_F(EggNest, without_a_battle_the_nest_ends_at_once_and_keeps_its_egg) {
  rule_->state = 3;
  g_battle_screen_fake = nullptr;
  // At one in three, thirty misses in a row have a chance of about 5 in a million, so the empty
  // results show that a find is not kept without a battle.
  for (int i = 0; i < 30; ++i) {
    owner_.told.clear();
    nest_.start(nullptr, &owner_);
    EXPECT_EQ(owner_.told, std::vector<Action*>{&nest_});
    EXPECT_EQ(g_found_item, 0);
    EXPECT_STREQ(g_found_text, "");
    EXPECT_EQ(g_top_screen, &world_);
  }
  EXPECT_EQ(g_battles_started, 30);
  // A missing hook has to end the action just as a hook that returns null does.
  g_nest_battle_start = nullptr;
  owner_.told.clear();
  nest_.start(nullptr, &owner_);
  EXPECT_EQ(owner_.told, std::vector<Action*>{&nest_});
}

TEST_F(EggNest, the_zone_state_forwarder_reads_the_running_rule) {
  rule_->state = 2;
  EXPECT_EQ(game_rule_setting(12), 2);
  EXPECT_EQ(rule_->asked, std::vector<int32_t>{12});
  // This destroys the rule, so rule_ must not be used from here on. The forwarder then answers 0,
  // the state in which the nest makes no draw.
  g_game_rule.reset();
  EXPECT_EQ(game_rule_setting(12), 0);
  // With no rule the nest never holds an egg, but a slime still guards it.
  const int32_t seed = g_random_seed;
  nest_.start(nullptr, &owner_);
  EXPECT_EQ(g_random_seed, seed);
  EXPECT_EQ(g_found_item, 0);
  EXPECT_EQ(g_top_screen, &battle_);
}
