// The rule of the storyless katakana game type, with a recording trainer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/rule_fixtures.h"
#include "battle/zone_rule.h"
#include "platform/random.h"

// Every test starts from reset settings and player state and the same seed of 777, so the
// encounters it rolls repeat from run to run. The rule asks the recorder for its questions, and
// the tests read the recorder's log to see which requests were made.
class KatakanaRules : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    reset_player_state();
    g_random_seed = 777;
  }

  // Declared before the rule because members are built in order and the rule takes this object's
  // address.
  RecordingTrainer katakana;
  KatakanaRule rule{&katakana};
};

TEST_F(KatakanaRules, each_zone_asks_its_part_of_the_katakana) {
  struct Case {
    int32_t zone;
    int32_t kind;
    const char* pick;
  };
  const Case cases[] = {
      {0, 1, "pick_in_part(basic,0)"}, {1, 2, "pick_in_part(voiced,0)"}, {2, 6, "pick_in_part(all,0)"},
      {33, 6, "pick_in_part(all,0)"},  {-1, 6, "pick_in_part(all,0)"},
  };
  for (const Case& c : cases) {
    // Drops the log of the previous case, so the picks read below belong to this one build.
    katakana.take_calls();
    EncounterList* list = rule.build_encounter(c.zone);
    // An empty list would let the loops below pass without checking anything.
    ASSERT_GT(list->count(), 0);
    for (int32_t e = 0; e < list->count(); ++e) EXPECT_EQ(list->at(e)->kind(), c.kind) << "zone " << c.zone;
    const std::vector<std::string> picks = katakana.take_picks();
    // One pick per enemy: the builder makes no request whose answer it throws away.
    EXPECT_EQ(static_cast<int32_t>(picks.size()), list->count());
    for (const std::string& p : picks) EXPECT_EQ(p, c.pick) << "zone " << c.zone;
  }
}

TEST_F(KatakanaRules, a_battle_holds_five_to_eight_enemies_or_what_the_picks_give) {
  int32_t low = 100, high = 0;
  // Even rounds use one builder and odd rounds the other. As 2 and 5 share no factor, both
  // builders meet all of the zones 0..4. The exact bounds below need both 5 and 8 to turn up, not
  // just to hold.
  for (int i = 0; i < 400; ++i) {
    const int32_t n = (i % 2 == 0 ? rule.build_encounter(i % 5) : rule.build_fixed_encounter(i % 5))->count();
    low = std::min(low, n);
    high = std::max(high, n);
    katakana.take_calls();
  }
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 8);

  for (int left : {0, 1, 4}) {
    // With fewer picks left than the rolled size the list is cut short: 4 gives four enemies, and
    // 0 gives an empty list rather than null.
    katakana.questions_left = left;
    EXPECT_EQ(rule.build_encounter(1)->count(), left);
  }
}

TEST_F(KatakanaRules, every_zone_is_open_and_rolls_one_in_four) {
  for (int32_t zone : {0, 1, 9, 33}) {
    EXPECT_EQ(rule.zone_state(zone), 1);
    EXPECT_TRUE(rule.zone_has_battle(zone));
    for (int i = 0; i < 200; ++i) {
      // The roll is predicted on a copy of the seed. Equal seeds afterwards show that the rule
      // drew exactly what the prediction drew, so later rolls stay in step.
      int32_t seed = g_random_seed;
      const bool expected = random_range(seed, 4) == 1;
      EXPECT_EQ(rule.zone_encounter_roll(zone), expected);
      EXPECT_EQ(g_random_seed, seed);
    }
  }
  EXPECT_FALSE(rule.has_spell_trials());
  EXPECT_EQ(rule.build_spell_trial(1), nullptr);
  katakana.take_calls();
  rule.prepare_encounter();
  EXPECT_EQ(katakana.take_calls(), std::vector<std::string>{"reset_round"});
  // The katakana rule owns no trainer: its trainer questions are the base's.
  EXPECT_FALSE(rule.finished(katakana.self()));
  EXPECT_EQ(rule.new_range_allowed(katakana.self()), 0);
}
