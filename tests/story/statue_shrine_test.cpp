// Statues and spell shrines with the real battle system and the rules of
// play: a statue cracks and a spell is learned only after their battle is
// won; a fled battle changes nothing; where no battle starts nothing is
// left waiting for the next battle won elsewhere. A chest freed while its
// battle runs (the hero sent home) is not told of the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_outcome.h"
#include "battle/battle_screen.h"
#include "battle/zone_rule.h"
#include "story/placed_objects.h"
#include "world/battle_start.h"
#include "world/encounter.h"
#include "world/placed_object.h"
#include "world/play_fixture.h"
#include "world/player_state.h"
#include "world/spell_shrine.h"
#include "world/sprite_table.h"

namespace world_test {
namespace {

// A rule whose battles have no enemies, so that a battle is won as soon as
// it runs; the statue and trial lists may be withheld.
class EmptyRule final : public ZoneRuleBase {
 public:
  int32_t zone_state(int32_t) override { return 0; }
  EncounterList* build_encounter(int32_t) override { return &encounter_list(); }
  EncounterList* build_fixed_encounter(int32_t zone) override {
    fixed.push_back(zone);
    return lists ? &encounter_list() : nullptr;
  }
  bool has_spell_trials() override { return trials; }
  EncounterList* build_spell_trial(int32_t k) override {
    spells.push_back(k);
    return lists ? &encounter_list() : nullptr;
  }
  void prepare_encounter() override {}

  bool lists = true;
  bool trials = true;
  std::vector<int32_t> fixed, spells;
};

class StatueShrineTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    auto rule = std::make_unique<EmptyRule>();
    rule_ = rule.get();
    g_game_rule = std::move(rule);
    install_encounter_rule();
    make_area(TEST_AREA, {"...", "..."});
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
    g_top_screen = &world();
  }

  // The battle won, its lines read out, back to the world.
  std::vector<std::string> win() {
    std::vector<std::string> lines = win_empty_battle();
    back_to_world();
    return lines;
  }

  // The hero gets away at once, losing no gold.
  void flee() {
    finish_transition();
    g_player_state[PS_GOLD] = 0;
    g_battle_screen->outcome().on_got_away(g_battle_screen.get(), 50, 0);
    ASSERT_EQ(g_top_screen, &g_battle_screen->outcome().escape_screen);
    g_top_screen->on_key(KEY_SPACE);
    back_to_world();
  }

  void back_to_world() {
    for (int i = 0; i < 20 && g_top_screen != &world() && g_top_screen != nullptr; ++i) finish_transition();
    EXPECT_EQ(g_top_screen, &world());
  }

  EmptyRule* rule_ = nullptr;
};

TEST_F(StatueShrineTest, a_statue_cracks_after_its_won_battle_only_and_breaks_at_the_next_blow) {
  uint32_t& word = g_player_state[statue_word(1)];
  Statue statue(1, 0, 1);

  statue.on_basic_action(world());
  ASSERT_TRUE(battle_opened());
  EXPECT_EQ(rule_->fixed, std::vector<int32_t>{23});
  flee();
  EXPECT_EQ(word, 0u) << "fled: intact";
  EXPECT_EQ(g_battle_followup, nullptr);

  rule_->lists = false;
  statue.on_basic_action(world());
  EXPECT_EQ(g_top_screen, &world()) << "no battle";
  EXPECT_EQ(g_battle_followup, nullptr) << "nothing waits for a later battle";
  EXPECT_EQ(statue_cracked(1, &word), 0) << "a fight that did not start is no success";
  rule_->lists = true;
  g_forced_encounter = 1 + 4;  // a battle of the rule elsewhere, won: it cracks nothing
  request_battle();
  ASSERT_TRUE(battle_opened());
  EXPECT_EQ(win(), std::vector<std::string>{"You won!"});
  EXPECT_EQ(word, 0u);

  statue.on_basic_action(world());
  ASSERT_TRUE(battle_opened());
  EXPECT_EQ(win(), (std::vector<std::string>{"You won!", "The statue cracked!"}));
  EXPECT_EQ(word, 1u);

  statue.on_basic_action(world());
  EXPECT_EQ(g_top_screen, &world()) << "a cracked statue breaks without a battle";
  EXPECT_EQ(word, 2u);
  EXPECT_FALSE(statue.faced_at(1, 0));
}

TEST_F(StatueShrineTest, a_spell_is_learned_after_its_won_trial_only) {
  uint32_t& word = g_player_state[spell_word(6)];
  SpellShrine shrine(1, 0, sprite_table(SHRINE_ENTRY), 6, &word);
  const std::string learned = std::string("You learned the spell ") + spell_name(6) + "!";

  shrine.on_touch(world());
  ASSERT_TRUE(battle_opened());
  flee();
  EXPECT_EQ(word, 0u) << "fled: not learned";

  rule_->trials = false;
  shrine.on_touch(world());
  EXPECT_EQ(g_top_screen, &world()) << "a rule without trials starts none";
  EXPECT_EQ(g_battle_followup, nullptr);
  EXPECT_EQ(word, 0u);
  EXPECT_FALSE(learn_spell(6, &word));

  rule_->trials = true;
  shrine.on_touch(world());
  ASSERT_TRUE(battle_opened());
  EXPECT_EQ(win(), (std::vector<std::string>{"You won!", learned}));
  EXPECT_EQ(word, 1u);
  EXPECT_EQ(shrine.frame(), 1);

  rule_->spells.clear();
  shrine.on_touch(world());
  EXPECT_TRUE(rule_->spells.empty()) << "a known spell's shrine does nothing";
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(StatueShrineTest, a_chest_whose_battle_sends_the_hero_home_is_not_told_after_it_is_gone) {
  // The hero dies in a chest's battle: the way home warps, which frees the
  // chest, before the outcome tells the battle's listener. Run under the
  // address sanitizer.
  make_area(TEST_AREA, {"...", "..."}).spawners.push_back([] { return new BattleChest(1, 0, OWN_STATE); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  g_top_screen = &world();
  g_forced_encounter = 1 + 5;  // the chest's battle is the rule's
  world().objects[0]->on_basic_action(world());
  ASSERT_TRUE(battle_opened());
  finish_transition();
  g_battle_screen->outcome().on_player_died(g_battle_screen.get());
  for (int i = 0; i < 2000 && world().area == TEST_AREA && g_top_screen != nullptr; ++i) {
    g_top_screen->on_key(KEY_SPACE);
    if (g_top_screen != nullptr) g_top_screen->update();
  }
  EXPECT_NE(world().area, TEST_AREA) << "sent home";
  EXPECT_EQ(g_battle_screen->listener, nullptr);
}

}  // namespace
}  // namespace world_test
