/*
 * Passes the world's battle requests to the functions in g_encounter_hooks and answers 0 or false
 * where a hook is null, so callers need no test of their own.
 */
#include "world/encounter.h"

#include "world/player_state.h"

EncounterHooks g_encounter_hooks;
Screen* g_last_battle_screen = nullptr;

int32_t try_random_encounter() {
  return g_encounter_hooks.try_random_encounter != nullptr ? g_encounter_hooks.try_random_encounter() : 0;
}

int32_t start_pending_battle() {
  if (g_encounter_hooks.start_pending_battle != nullptr) return g_encounter_hooks.start_pending_battle();
  // Without a hook both words are cleared here, so no forced encounter stays behind for a later
  // battle.
  g_battle_pending = 0;
  g_forced_encounter = 0;
  return 0;
}

int32_t request_battle() {
  g_battle_pending = 1;
  return start_pending_battle();
}

int32_t statue_cracked(int32_t battle_number, uint32_t* state) {
  return g_encounter_hooks.statue_cracked != nullptr ? g_encounter_hooks.statue_cracked(battle_number, state) : 0;
}

int32_t game_mode() { return g_encounter_hooks.game_mode != nullptr ? g_encounter_hooks.game_mode() : 0; }

bool rule_has_spell_trials() {
  return g_encounter_hooks.rule_has_spell_trials != nullptr && g_encounter_hooks.rule_has_spell_trials();
}
