// Starting the battles of the world with the real battle system: which
// battle and which encounter set a course battle takes by the hero's place,
// the rule's battles (forced, zone, statue, spell trial) and their
// follow-ups, the pending battle, and the closing scene of the last rest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/egg_nest_action.h"
#include "battle/rule_battle.h"
#include "battle/scene_screen.h"
#include "battle/zone_rule.h"
#include "learning/course_plan.h"
#include "learning/fixture_trainer.h"
#include "world/action.h"
#include "world/battle_start.h"
#include "world/encounter.h"
#include "world/encounter_rule.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/sleep.h"
#include "world/spell_shrine.h"
#include "play_fixture.h"

namespace world_test {
namespace {

// A plan whose four sets each hold a trainer of their own, or none.
class SetPlan : public CoursePlanBase {
 public:
  MaterialTrainer* normal_trainer() override { return field; }
  MaterialTrainer* sea_trainer() override { return sea; }
  MaterialTrainer* book_trainer() override { return book; }
  MaterialTrainer* cave_trainer() override { return cave; }
  RecordManager* record_manager() override { return nullptr; }
  void prepare_battle() override { prepared += 1; }

  MaterialTrainer* field = nullptr;
  MaterialTrainer* sea = nullptr;
  MaterialTrainer* book = nullptr;
  MaterialTrainer* cave = nullptr;
  // Counts the calls of prepare_battle, which must come once for a battle that starts and not at
  // all for one that does not.
  int prepared = 0;
};

// A rule whose lists are empty (a battle over at once) and whose calls are
// logged.
class LoggingRule : public ZoneRuleBase {
 public:
  int32_t zone_state(int32_t) override { return 1; }
  EncounterList* build_encounter(int32_t zone) override {
    // Logged before the list is chosen, so the log shows the request even when the answer is null.
    log.push_back("zone " + std::to_string(zone));
    return lists ? &encounter_list() : nullptr;
  }
  EncounterList* build_fixed_encounter(int32_t zone) override {
    log.push_back("fixed " + std::to_string(zone));
    return lists ? &encounter_list() : nullptr;
  }
  bool has_spell_trials() override { return trials; }
  EncounterList* build_spell_trial(int32_t k) override {
    log.push_back("spell " + std::to_string(k));
    return lists ? &encounter_list() : nullptr;
  }
  void prepare_encounter() override { log.push_back("prepare"); }
  // Zone 6 is the one zone without battles of its own, for the case where a pending battle falls
  // back to the course.
  bool zone_has_battle(int32_t zone) override { return zone != 6; }

  std::vector<std::string> log;
  bool trials = true;
  // When false, the three builders return null, as a rule does that has no battle to offer.
  bool lists = true;
};

class BattleStartTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    auto rule = std::make_unique<LoggingRule>();
    // g_game_rule owns the rule. This plain pointer reaches its log and switches and is good only
    // while that rule stays installed.
    rule_ = rule.get();
    g_game_rule = std::move(rule);
    plan.field = &field;
    plan.sea = &sea;
    plan.book = &book;
    plan.cave = &cave;
    g_course_plan = &plan;
  }
  void TearDown() override {
    // The global points at a member of this fixture, so it is cleared before the fixture goes
    // away.
    g_course_plan = nullptr;
    BattlePlayTest::TearDown();
  }

  // Puts the hero on the middle cell of a map of one row and three cells, with the given tile
  // under him. Making the world the top screen again takes a battle screen from an earlier case
  // out of the way.
  void stand(int32_t map, char tile) {
    make_area(map, {std::string{'.', tile, '.'}});
    enter(map, 1, 0);
    g_top_screen = &world();
  }

  // The battle the screen opened, or null when none opened.
  Battle* opened() const { return battle_opened() ? g_battle_screen->battle : nullptr; }

  // Four separate trainers, so that a test can tell by address which set was chosen.
  FixtureTrainer field{4}, sea{4}, book{4}, cave{4};
  SetPlan plan;
  LoggingRule* rule_ = nullptr;
};

TEST_F(BattleStartTest, a_course_battle_takes_the_battle_of_the_tile_and_the_set_of_the_place) {
  struct Case {
    const char* name;
    int32_t map;
    char tile;
    bool book_in_hand, dark, no_sea, no_book;
    CourseBattle* battle;  // null: no battle starts
    MaterialTrainer* set;
  };
  // The tile picks the battle and the place picks the set. On a sea map the sea set goes before
  // the book in hand. Without a sea set, water starts nothing and land falls back to the book. In
  // the dark caves the cave battle and the cave set win over both woods and book. Elsewhere the
  // book in hand takes the book set, or the field set when there is none.
  const Case cases[] = {
      {"a field", 0, '.', false, false, false, false, g_field_battle.get(), &field},
      {"the woods", 0, 'T', false, false, false, false, g_woods_battle.get(), &field},
      {"water off the sea maps", 0, '~', false, false, false, false, nullptr, nullptr},
      {"sea water", 85, '~', false, false, false, false, g_water_battle.get(), &sea},
      {"land on a sea map", 85, '.', false, false, false, false, g_field_battle.get(), &sea},
      {"sea water, the book in hand", 85, '~', true, false, false, false, g_water_battle.get(), &sea},
      {"sea water without a sea set", 87, '~', false, false, true, false, nullptr, nullptr},
      {"land on a sea map without a sea set, the book in hand", 87, 'T', true, false, true, false,
       g_woods_battle.get(), &book},
      {"the dark caves", 10, '.', false, true, false, false, g_cave_battle.get(), &cave},
      {"woods of the dark caves", 11, 'T', true, true, false, false, g_cave_battle.get(), &cave},
      {"the book in hand", 0, '.', true, false, false, false, g_field_battle.get(), &book},
      {"the book in hand without a book set", 0, 'T', true, false, false, true, g_woods_battle.get(), &field},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, a book held in one case would still be in hand in the next.
    reset_player_state();
    g_player_state[PS_DARK_CAVES] = c.dark ? 1 : 0;
    if (c.book_in_hand) {
      add_item(ITEM_TOOLBAG);
      add_item(ITEM_BLANK_BOOK);
      g_player_state[PS_HELD_TOOL] = ITEM_BLANK_BOOK;
    }
    plan.sea = c.no_sea ? nullptr : &sea;
    plan.book = c.no_book ? nullptr : &book;
    plan.prepared = 0;
    // Cleared so that the check at the end of the loop proves this battle set it.
    g_last_battle_screen = nullptr;
    stand(c.map, c.tile);
    EXPECT_EQ(start_battle(&plan), c.battle != nullptr);
    EXPECT_EQ(opened(), c.battle);
    if (c.battle == nullptr) {
      EXPECT_EQ(g_top_screen, &world());
      // A battle that does not start must not prepare the plan either.
      EXPECT_EQ(plan.prepared, 0);
      continue;
    }
    // The lists are compared by address, which tells apart trainers that are built alike.
    EXPECT_EQ(c.battle->battle_list, &c.set->list(MaterialTrainer::BATTLE_LIST)) << "the set's trainer asks";
    EXPECT_EQ(plan.prepared, 1);
    EXPECT_EQ(g_battle_screen->parent, &world());
    EXPECT_EQ(g_last_battle_screen, g_battle_screen.get());
  }
}

TEST_F(BattleStartTest, no_course_battle_without_a_plan_a_trainer_or_the_battle_system) {
  stand(0, '.');
  EXPECT_FALSE(start_battle(nullptr));
  plan.field = nullptr;
  EXPECT_FALSE(start_battle(&plan));
  // The trainer is put back first, so the next refusal can only come from the missing battle
  // system.
  plan.field = &field;
  destroy_battle_system();
  EXPECT_FALSE(start_battle(&plan));
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(BattleStartTest, a_pending_battle_becomes_the_forced_the_zone_s_or_a_course_battle) {
  struct Case {
    const char* name;
    int32_t map;
    bool dark;
    int32_t forced;
    Battle* battle;  // null: dropped
    std::vector<std::string> rule_log;
  };
  // A forced encounter goes first: number 7 is built as zone 7 although map 0 is open. Map 18 has
  // the rule build zone 5. Where a course battle starts, the expected log is empty, so the rule is
  // neither prepared nor asked for a list.
  const Case cases[] = {
      {"a forced encounter", 0, false, 7, g_rule_battle.get(), {"prepare", "zone 7"}},
      {"a zone with its own battles", 18, false, 0, g_rule_battle.get(), {"prepare", "zone 5"}},
      {"a zone without", 19, false, 0, g_field_battle.get(), {}},
      {"the dark caves", 12, true, 0, g_cave_battle.get(), {}},
      {"an open map", 0, false, 0, g_field_battle.get(), {}},
      {"a town drops it", 2, false, 0, nullptr, {}},
  };
  install_encounter_rule();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rule_->log.clear();
    g_player_state[PS_DARK_CAVES] = c.dark ? 1 : 0;
    stand(c.map, '.');
    g_battle_pending = 1;
    g_forced_encounter = c.forced;
    EXPECT_EQ(start_pending_battle(), c.battle != nullptr ? 1 : 0);
    EXPECT_EQ(opened(), c.battle);
    EXPECT_EQ(rule_->log, c.rule_log);
    // Both requests are used up in each case, even when the town drops the battle, so neither can
    // strike later on another map.
    EXPECT_EQ(g_battle_pending, 0);
    EXPECT_EQ(g_forced_encounter, 0);
  }
  g_battle_pending = 0;
  stand(0, '.');
  EXPECT_EQ(start_pending_battle(), 0) << "nothing pending, nothing starts";
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(BattleStartTest, a_step_that_strikes_starts_its_battle_and_a_nest_gets_its_battle_screen) {
  install_encounter_rule();
  stand(0, '.');
  g_player_state[PS_GOLD] = 5000;
  // With a chance above one the step cannot fail to strike, and the test does not depend on the
  // random numbers.
  g_escape_count = 3;  // 61 in 50: every step
  EXPECT_EQ(try_random_encounter(), 1);
  EXPECT_EQ(opened(), g_field_battle.get());
  // The count is global and would raise the chance in later tests.
  g_escape_count = 0;

  stand(0, 'T');
  // The nest calls through a pointer, so it must be set before the call below.
  ASSERT_NE(g_nest_battle_start, nullptr);
  EXPECT_EQ(g_nest_battle_start(), g_battle_screen.get());
  EXPECT_EQ(opened(), g_woods_battle.get());
  // Map 2 is the town that drops a pending battle above; the nest gets null there instead of a
  // screen.
  stand(2, 'T');
  EXPECT_EQ(g_nest_battle_start(), nullptr);
}

TEST_F(BattleStartTest, an_intact_statue_is_fought_and_cracks_after_a_won_battle) {
  install_encounter_rule();
  stand(TEST_AREA, '.');
  // A local word stands in for the statue's place in the player state, since statue_cracked works
  // through the pointer it is given.
  uint32_t statue = 0;
  // The result 1 says that a battle was started, not that the statue is cracked: the word stays 0
  // until the battle is won. Statue 3 is built as fixed encounter 25.
  EXPECT_EQ(statue_cracked(3, &statue), 1);
  EXPECT_EQ(rule_->log, (std::vector<std::string>{"prepare", "fixed 25"}));
  EXPECT_EQ(opened(), g_rule_battle.get());
  // The follow-up is in place while the battle is still open. Winning runs it, which adds the
  // second message and marks the word.
  EXPECT_EQ(g_battle_followup, &g_statue_crack_action);
  EXPECT_EQ(win_empty_battle(), (std::vector<std::string>{"You won!", "The statue cracked!"}));
  EXPECT_EQ(statue, 1u);

  rule_->log.clear();
  g_top_screen = &world();
  EXPECT_EQ(statue_cracked(3, &statue), 0) << "a cracked statue is fought no more";
  // A null word counts as nothing to fight and gives 0, too.
  EXPECT_EQ(statue_cracked(3, nullptr), 0);
  EXPECT_TRUE(rule_->log.empty());
  EXPECT_EQ(g_top_screen, &world());

  // No battle, no follow-up left for a later battle.
  statue = 0;
  // The statue is intact again, but the rule has no list. A follow-up left standing here would
  // crack it after some other battle was won.
  rule_->lists = false;
  statue_cracked(2, &statue);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(g_battle_followup, nullptr);
}

TEST_F(BattleStartTest, a_shrine_s_trial_teaches_its_spell_only_when_won) {
  make_area(TEST_AREA, {"..."});
  enter(TEST_AREA, 0, 0);
  g_top_screen = &world();
  // The shrine gets the spell's number and the word that records it. It reads the word again at
  // each touch, which lets the test make the spell known and unknown below.
  SpellShrine shrine(1, 0, nullptr, 4, &g_player_state[spell_word(4)]);

  shrine.on_touch(world());
  EXPECT_EQ(rule_->log, (std::vector<std::string>{"prepare", "spell 4"}));
  EXPECT_EQ(opened(), g_rule_battle.get());
  EXPECT_EQ(g_player_state[spell_word(4)], 0u) << "not before the trial is won";
  const std::string learned = std::string("You learned the spell ") + spell_name(4) + "!";
  EXPECT_EQ(win_empty_battle(), (std::vector<std::string>{"You won!", learned}));
  EXPECT_EQ(g_player_state[spell_word(4)], 1u);
  EXPECT_EQ(shrine.frame(), 1) << "the shrine shows the spell known";

  // A known spell's shrine does nothing.
  rule_->log.clear();
  g_top_screen = &world();
  shrine.on_touch(world());
  EXPECT_TRUE(rule_->log.empty());
  EXPECT_EQ(g_top_screen, &world());

  // A rule without trials starts nothing and teaches nothing.
  g_player_state[spell_word(4)] = 0;
  // The rule is still prepared, but build_spell_trial is not called, so the log ends after
  // "prepare". The follow-up must be gone as well, or the next victory would teach the spell.
  rule_->trials = false;
  shrine.on_touch(world());
  EXPECT_EQ(rule_->log, (std::vector<std::string>{"prepare"}));
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(g_battle_followup, nullptr);
  EXPECT_EQ(g_player_state[spell_word(4)], 0u);
}

TEST_F(BattleStartTest, the_last_rest_gives_up_the_egg_saves_and_ends_with_the_closing_scene) {
  stand(TEST_AREA, '.');
  add_item(ITEM_EGG);
  RestAction rest;
  rest.execute(&world());
  EXPECT_EQ(count_item(ITEM_EGG), 0);
  EXPECT_EQ(saved_word(PS_EGG_DELIVERED), 1u);
  EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(REST_ENDING));
  // The egg has to be taken away before the save. In the other order the saved game would hold
  // both the delivery and the egg.
  EXPECT_EQ(saved_word(PS_CARRIED), 0u) << "saved without the egg";

  finish_transition();  // the scene fades in
  auto* scene = dynamic_cast<SceneScreen*>(g_top_screen);
  // The cast gives null when another screen is on top, and the lines below use the pointer.
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->parent, &world());
  scene->on_key(KEY_SPACE);
  EXPECT_EQ(g_top_screen, scene) << "keys wait for the scene to come in";
  // After these updates the scene takes keys, and the same key that did nothing before now closes
  // it.
  for (int i = 0; i < 120; ++i) scene->update();
  scene->on_key(KEY_SPACE);
  finish_transition();  // the scene fades out
  // The scene does not end the game itself. It hands over to this exit screen, and the key pressed
  // there sets g_leave_game and leaves no screen on top.
  EXPECT_EQ(g_top_screen, &closing_scene_exit());
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_leave_game, 1u) << "the game ends back at the title";
  EXPECT_EQ(g_top_screen, nullptr);
}

}  // namespace
}  // namespace world_test
