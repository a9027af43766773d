/*
 * Fights a battle whose enemies come one by one from an encounter list. The group's update rolls
 * for a random attack and then spawns the next entry, while the controller's update sends a free
 * enemy at a free hero. Both work on the same member array, so busy enemies are skipped in each.
 * fill() must supply the list first, because without one the source counts as spent.
 */
#include "battle/rule_battle.h"

#include "battle/battle_hero.h"
#include "learning/encounter_list.h"
#include "platform/random.h"
#include "shell/screen.h"
#include "world/inventory.h"
#include "world/player_state.h"

// --- RuleEnemy --------------------------------------------------------------------

void RuleEnemy::tick() { tally_.add_tick(); }

bool RuleEnemy::can_be_hurt() const {
  const uint32_t weapon = g_player_state[PS_WEAPON];
  switch (enemy_kind) {
    // The farm hoe is the one weapon that cannot hurt kind 2. The next two cases rest on the
    // numeric order of the weapons, and the weapon named there is itself too weak.
    case 2: return weapon != WEAPON_FARM_HOE;
    case 5: return weapon > WEAPON_BATTLE_AXE;
    case 52: return weapon > WEAPON_CEREMONIAL_GLAIVE;
    default: return true;
  }
}

void RuleEnemy::reward() {
  if (Battle* b = battle()) b->controller().experience_total += 1;
}

int32_t RuleEnemy::priority(int32_t) { return tally_.ranking(); }

int32_t RuleEnemy::counter_damage() const { return static_cast<int32_t>(random_range(static_cast<uint32_t>(damage()))); }

int32_t RuleEnemy::damage() const {
  // Tested first, so the headdress brings even the 50 and 100 below down to 1.
  if (count_item(ITEM_HEADDRESS) > 0) return 1;
  // With the amulet, kinds 1 and 34 drop through to the default of 6.
  if ((enemy_kind == 34 || enemy_kind == 1) && count_item(ITEM_AMULET) == 0) return 50;
  switch (enemy_kind) {
    case 6: return 10;
    case 84: return g_player_state[PS_OUTFIT] == OUTFIT_RUNE_ARMOR ? 6 : 100;
    default: return 6;
  }
}

// --- RuleGroup --------------------------------------------------------------------

void RuleGroup::reset(Battle* owner) {
  // The first spawn of each battle thus passes -30 to its enemy, the second -29.
  spawn_count = -30;
  EnemyGroup::reset(owner);
}

// A fuller field attacks sooner: nine active enemies give a factor of 3, a single one 11.
int32_t RuleGroup::attack_divisor() { return g_ticks_per_step * 50 * (12 - count_active()); }

void RuleGroup::update() {
  if (random_range(static_cast<uint32_t>(attack_divisor())) == 1) {
    EnemyActor* e = random_active();
    BattleHero* hero = battle != nullptr ? &battle->hero() : nullptr;
    if (e != nullptr && hero != nullptr && !e->is_busy() && !hero->is_busy())
      e->attack(static_cast<RuleEnemy*>(e)->damage());
  }
  if (!source_spent() && spawn_due()) spawn();
}

void RuleGroup::spawn() {
  // With all nine on the field the list keeps its entry.
  auto* enemy = static_cast<RuleEnemy*>(random_inactive());
  if (enemy == nullptr || source == nullptr) return;
  EncounterEntry* entry = source->next();
  if (entry == nullptr) return;
  enemy->start(entry->question(), spawn_count, entry->kind());
  spawn_count += 1;
}

bool RuleGroup::source_spent() const { return source == nullptr || source->at_end(); }

// --- RuleController ---------------------------------------------------------------

void RuleController::update() {
  BattleHero* hero = battle != nullptr ? &battle->hero() : nullptr;
  if (hero == nullptr || !hero->is_free()) return;
  if (EnemyActor* e = random_free_active()) e->take_turn();
}

// An empty field alone is not the end, since entries may still be waiting to spawn.
bool RuleController::is_over() { return group.count_active() == 0 && group.source_spent(); }

EnemyActor* RuleController::random_free_active() {
  int32_t free = 0;
  for (RuleEnemy& e : group.members) free += e.is_active() && !e.is_busy() ? 1 : 0;
  if (free == 0) return nullptr;
  int32_t r = static_cast<int32_t>(random_range(static_cast<uint32_t>(free)));
  for (RuleEnemy& e : group.members) {
    // Only free enemies lower r, so the test must match the counting loop: with three free and a
    // roll of 2, the second free one is returned.
    if (e.is_active() && !e.is_busy() && --r == 0) return &e;
  }
  return nullptr;
}

// --- RuleBattle -------------------------------------------------------------------

void RuleBattle::fill(EncounterList* list) {
  // The list is kept twice, here for rewinding and in the group for spawning. Neither owns it, so
  // it must outlive the battle.
  battle_list = list;
  rule_controller().set_source(list);
}

void RuleBattle::rewind_list() {
  if (battle_list != nullptr) battle_list->rewind();
}
