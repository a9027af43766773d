/*
 * Ends actions and starts battle steps: start stores the owner before execute runs, and finish,
 * unless overridden, reaches detach, which tells that owner.
 */
#include "world/action.h"

#include "world/encounter.h"

FlagListener g_statue_crack_action;
FlagListener g_spell_learn_action;

Action::~Action() {
  // The link is cleared only while it still points here, so a listener set later stays.
  if (g_last_battle_screen != nullptr && g_last_battle_screen->listener == this) g_last_battle_screen->listener = nullptr;
}

void Action::finish(const void* from) {
  (void)from;
  detach();
}

void Action::start(WorldScreen* context, DoneListener* new_owner) {
  owner = new_owner;
  execute(context);
}

void Action::detach() {
  DoneListener* const told = owner;
  owner = nullptr;
  if (told != nullptr) told->on_done(this);
}

void BattleStepAction::execute(WorldScreen* context) {
  (void)context;
  start_battle();
}

bool BattleStepAction::start_battle() {
  if (request_battle() == 0) return false;
  if (g_last_battle_screen != nullptr) g_last_battle_screen->listener = this;
  return true;
}
