#pragma once
// The world's side of battles: the random encounter after a step, the
// pending battle that starts at the next chance, battles asked for by the
// story, the statue event, and the two reads of the running game the world
// needs (its mode, and whether its rule offers spell trials). Which battle
// starts and how it is filled is the encounter code's, which installs its
// operations below when the battle system is built; until then no battle
// starts, a pending one is dropped so that the hero is never held waiting
// for it, and the game reads as storyless without trials.

#include <cstdint>

class Screen;

struct EncounterHooks {
  // The per-step encounter test, starting a battle when it strikes; true
  // when one started.
  int32_t (*try_random_encounter)() = nullptr;
  // Starts the pending battle (g_battle_pending is set), clearing the
  // flag; true when a battle started.
  int32_t (*start_pending_battle)() = nullptr;
  // An intact statue's battle, with its cracking as the follow-up of a
  // win; true when it started.
  int32_t (*statue_cracked)(int32_t battle_number, uint32_t* state) = nullptr;
  // The running game's mode (0 storyless, 1 story, 2..5 Hard Mode).
  int32_t (*game_mode)() = nullptr;
  // The running game's rule offers spell trials.
  bool (*rule_has_spell_trials)() = nullptr;
};
extern EncounterHooks g_encounter_hooks;

// The battle screen opened by the latest battle start; the story's battle
// steps listen to it to hear when the battle is over.
extern Screen* g_last_battle_screen;

int32_t try_random_encounter();
int32_t start_pending_battle();
// Sets the battle pending and starts it at once; true when one started.
int32_t request_battle();
int32_t statue_cracked(int32_t battle_number, uint32_t* state);
int32_t game_mode();
bool rule_has_spell_trials();
