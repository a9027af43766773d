#pragma once
// A townsperson who asks the hero to pick one of his carried items: the
// list of the 16 carried slots opens over the top screen with a prompt
// under it, and the chosen item gets the townsperson's reaction, a scene of
// its own. Esc on the list gives nothing and ends the action at once.
//
// The action ends only once the reaction has played out (and a taken item
// is gone), so an owner that goes on to a next step never runs it beside
// the reaction.

#include <cstdint>

#include "shell/screen.h"
#include "world/action.h"
#include "world/item_list_menu.h"

class ItemChoiceAction;

// The carried items, refreshed at every opening with the cursor on the
// first row; choosing a row (an empty one gives item 0) closes the list and
// hands the item to its action.
class SmithItemList : public ItemListMenu {
 public:
  SmithItemList(ItemChoiceAction& owner, const char* prompt_text);

  void select(int32_t row) override;

  ItemChoiceAction* owning_action;
};

class ItemChoiceAction : public Action {
 public:
  explicit ItemChoiceAction(const char* prompt);

  // Opens the list over the top screen.
  void execute(WorldScreen* context) override;
  // The reaction started by react has ended.
  void finish(const void* from) override;

  // Plays the reaction to the chosen item; it starts a step with
  // start_reaction and may then take the item.
  virtual void react(int32_t item) = 0;
  // The reaction is over: the action ends.
  virtual void on_reaction_done() { detach(); }

  // Called by the list with the item of the chosen row.
  void choose(int32_t item);
  // Starts the reaction step with the run's context, this action as its
  // owner.
  void start_reaction(Action& step);

  WorldScreen* argument() const { return argument_; }

  SmithItemList list;

 private:
  // Hears the list close: with no item chosen (Esc) the action ends there.
  struct ListClosed : Listener {
    void on_screen_closed(Screen* screen) override;
    ItemChoiceAction* action = nullptr;
  };

  WorldScreen* argument_ = nullptr;
  ListClosed list_closed_;
  bool choosing_ = false;
  // While react runs: a reaction that ends inside it ends the action only
  // once react is done with the item.
  bool reacting_ = false;
  bool ended_while_reacting_ = false;
};
