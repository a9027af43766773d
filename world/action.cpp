#include "world/action.h"

FlagListener g_statue_crack_action;
FlagListener g_spell_learn_action;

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
