/*
 * Turns a request for a battle into an open battle screen. start_the_pending_battle chooses
 * between start_battle, which asks the course plan's questions, and start_rule_battle, whose
 * enemies the game rule composes. Both end in a helper that fills a shared battle object, opens
 * g_battle_screen and records it in g_last_battle_screen. Statues and spell trials add a follow-up
 * once their battle is open. install_encounter_rule must run before the calls of
 * world/encounter.cpp reach this code.
 */
#include "world/battle_start.h"

#include <cstdio>

#include "battle/battle_screen.h"
#include "battle/egg_nest_action.h"
#include "battle/rule_battle.h"
#include "battle/zone_rule.h"
#include "learning/course_plan.h"
#include "learning/trainer.h"
#include "world/action.h"
#include "world/encounter.h"
#include "world/encounter_rule.h"
#include "world/player_state.h"
#include "world/world_screen.h"

namespace {

bool hero_on(bool (WorldScreen::*test)(int32_t, int32_t) const) {
  return g_world != nullptr && (g_world->*test)(g_world->hero_x(), g_world->hero_y());
}

// The set a course battle asks from: its trainer and three decks.
struct EncounterSet {
  MaterialTrainer* trainer;
  QuestionChooser* list_a;
  QuestionChooser* list_b;
  QuestionChooser* list_c;
};

EncounterSet sea_set(CoursePlanBase& p) {
  return {p.sea_trainer(), p.sea_first_deck(), p.sea_second_deck(), p.sea_third_deck()};
}
EncounterSet cave_set(CoursePlanBase& p) {
  return {p.cave_trainer(), p.cave_first_deck(), p.cave_second_deck(), p.cave_third_deck()};
}
EncounterSet book_set(CoursePlanBase& p) {
  return {p.book_trainer(), p.book_first_deck(), p.book_second_deck(), p.book_third_deck()};
}
EncounterSet field_set(CoursePlanBase& p) {
  return {p.normal_trainer(), p.normal_first_deck(), p.normal_second_deck(), p.normal_third_deck()};
}

// The checks come before plan and battle are touched, so a refused start leaves both as they were.
bool open_course_battle(CoursePlanBase& plan, CourseBattle* battle, const EncounterSet& set) {
  if (battle == nullptr || g_battle_screen == nullptr || set.trainer == nullptr) return false;
  plan.prepare_battle();
  battle->fill(set.trainer, set.trainer->set_partner(set.list_a), set.list_a, set.list_b, set.list_c);
  g_battle_screen->open(g_top_screen, battle);
  g_last_battle_screen = g_battle_screen.get();
  return true;
}

bool open_rule_battle(EncounterList* group) {
  if (g_battle_screen == nullptr || group == nullptr || g_rule_battle == nullptr) return false;
  g_rule_battle->fill(group);
  g_battle_screen->open(g_top_screen, g_rule_battle.get());
  g_last_battle_screen = g_battle_screen.get();
  return true;
}

int32_t try_encounter_here() { return encounter_check() ? request_battle() : 0; }

// The pending flag is cleared before the choice, so a battle that cannot start is dropped and not
// tried again. A forced encounter goes before the place, and a special zone before the plain
// course battle.
int32_t start_the_pending_battle() {
  if (g_battle_pending == 0) return 0;
  g_battle_pending = 0;
  if (g_forced_encounter != 0) {
    // The number is copied and cleared first, so it serves one attempt even when the rule composes
    // nothing.
    const int32_t n = g_forced_encounter;
    g_forced_encounter = 0;
    return start_rule_battle(g_game_rule.get(), n, false) ? 1 : 0;
  }
  if (in_special_zone()) {
    // Maps 10 to 13 are also zones 1 to 4, so the dark caves are tested before the rule is asked;
    // otherwise the zone's battle could take their place.
    if (in_dark_cave()) return start_battle(g_course_plan) ? 1 : 0;
    if (g_game_rule != nullptr && g_game_rule->zone_has_battle(special_zone())) {
      return start_rule_battle(g_game_rule.get(), special_zone(), false) ? 1 : 0;
    }
    return start_battle(g_course_plan) ? 1 : 0;
  }
  // A battle pending where slimes cannot appear is dropped.
  return encounter_allowed_here() && start_battle(g_course_plan) ? 1 : 0;
}

// A statue is its battle's first; the statues' battles are encounters
// 22 + n of the rule.
constexpr int32_t STATUE_ENCOUNTERS = 22;

// A follow-up is queued only once its battle has started: queued for a
// battle that never came, it would ride on the next battle won elsewhere.
void queue_followup(FlagListener& follow_up, uint32_t* word) {
  follow_up.target = word;
  g_battle_followup = &follow_up;
}

// A nonzero state word means this statue gives no further battle. Statue n is fixed encounter 22 +
// n, so n = 3 asks the rule for encounter 25.
int32_t crack_statue(int32_t n, uint32_t* state_word) {
  if (state_word == nullptr || *state_word != 0) return 0;
  if (!start_rule_battle(g_game_rule.get(), STATUE_ENCOUNTERS + n, true)) return 0;
  queue_followup(g_statue_crack_action, state_word);
  std::snprintf(g_battle_followup_text, sizeof g_battle_followup_text, "%s", "The statue cracked!");
  return 1;
}

bool the_rule_has_spell_trials() { return g_game_rule != nullptr && g_game_rule->has_spell_trials(); }

// request_battle returns only a number, so the screen is read from g_last_battle_screen, which the
// successful start has just set.
Screen* nest_battle() { return request_battle() != 0 ? g_last_battle_screen : nullptr; }

}  // namespace

// The tile picks the battle object, forest before water, while the place picks the questions. A
// sea map's tile that is neither forest nor water therefore opens the field battle with the sea's
// questions.
bool start_battle(CoursePlanBase* plan) {
  const bool water = hero_on(&WorldScreen::is_water);
  CourseBattle* battle = hero_on(&WorldScreen::is_forest) ? g_woods_battle.get()
                         : water                           ? g_water_battle.get()
                                                           : g_field_battle.get();
  if (plan == nullptr) return false;
  if (in_sea_zone() && battle != nullptr && g_battle_screen != nullptr && plan->sea_trainer() != nullptr) {
    return open_course_battle(*plan, battle, sea_set(*plan));
  }
  // The caves use g_cave_battle whatever the tile is, and this test stands before the water test,
  // so water in a cave does not prevent the battle.
  if (in_dark_cave() && g_battle_screen != nullptr && plan->cave_trainer() != nullptr) {
    return open_course_battle(*plan, g_cave_battle.get(), cave_set(*plan));
  }
  // Water away from the sea maps has no battle of its own.
  if (water) return false;
  if (book_in_hand() && plan->book_trainer() != nullptr) return open_course_battle(*plan, battle, book_set(*plan));
  return open_course_battle(*plan, battle, field_set(*plan));
}

bool start_rule_battle(ZoneRuleBase* rule, int32_t n, bool fixed) {
  if (rule == nullptr) return false;
  rule->prepare_encounter();
  return open_rule_battle(fixed ? rule->build_fixed_encounter(n) : rule->build_encounter(n));
}

// With no rule, or one without trials, trial stays null and open_rule_battle refuses it. Follow-up
// and text are written after the battle has opened, so a refusal leaves an earlier follow-up
// untouched.
bool learn_spell(int32_t k, uint32_t* flag_word) {
  ZoneRuleBase* rule = g_game_rule.get();
  EncounterList* trial = nullptr;
  if (rule != nullptr) {
    rule->prepare_encounter();
    if (rule->has_spell_trials()) trial = rule->build_spell_trial(k);
  }
  if (!open_rule_battle(trial)) return false;
  queue_followup(g_spell_learn_action, flag_word);
  std::snprintf(g_battle_followup_text, sizeof g_battle_followup_text, "You learned the spell %s!", spell_name(k));
  return true;
}

void install_encounter_rule() {
  g_encounter_hooks.try_random_encounter = try_encounter_here;
  g_encounter_hooks.start_pending_battle = start_the_pending_battle;
  g_encounter_hooks.statue_cracked = crack_statue;
  g_encounter_hooks.rule_has_spell_trials = the_rule_has_spell_trials;
  g_nest_battle_start = nest_battle;
}
