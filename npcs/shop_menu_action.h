#pragma once
// A shopkeeper's talk: his own list of wares, opened over the top screen
// with its rows refreshed and the cursor on the first; it stays open while
// the hero buys, and the keeper's action ends when "Exit" or Esc closes it.

#include "shell/screen.h"
#include "world/action.h"

template <class List>
class ShopMenuAction : public Action {
 public:
  void execute(WorldScreen*) override {
    list.run(g_top_screen);
    // run forgets any listener; this store comes after it.
    list.listener = this;
  }

  List list;
};
