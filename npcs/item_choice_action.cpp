#include "npcs/item_choice_action.h"

SmithItemList::SmithItemList(ItemChoiceAction& owner, const char* prompt_text) : owning_action(&owner) {
  prompt = prompt_text;
}

void SmithItemList::select(int32_t row) { owning_action->choose(item_in_row(row)); }

ItemChoiceAction::ItemChoiceAction(const char* prompt) : list(*this, prompt) { list_closed_.action = this; }

void ItemChoiceAction::execute(WorldScreen* context) {
  argument_ = context;
  // The run refreshes the rows from the inventory, compacted first, and
  // opens on the first row.
  list.run(g_top_screen);
  // run forgets any listener; this store comes after it.
  list.listener = &list_closed_;
}

void ItemChoiceAction::ListClosed::on_screen_closed(Screen*) {
  if (!action->choosing_) action->detach();
}

void ItemChoiceAction::choose(int32_t item) {
  choosing_ = true;
  list.close();
  choosing_ = false;
  reacting_ = true;
  ended_while_reacting_ = false;
  react(item);
  reacting_ = false;
  if (ended_while_reacting_) on_reaction_done();
}

void ItemChoiceAction::start_reaction(Action& step) { step.start(argument_, this); }

void ItemChoiceAction::finish(const void*) {
  if (reacting_) {
    ended_while_reacting_ = true;
    return;
  }
  on_reaction_done();
}
