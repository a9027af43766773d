#pragma once
// The animated scene of a battle: the background, the hero standing large
// on the right, the enemies on their places on the left, and the short
// animations that show what the battle decides. It owns no rules: the
// battle and its actors call it, once per logic tick it moves on, and once
// per drawn frame it draws itself back to front.

#include <memory>

#include "battle/battle_cast.h"
#include "battle/battle_slot_grid.h"
#include "battle/draw_list.h"

class BattlePresentation {
 public:
  // The standard grid and cast.
  BattlePresentation();
  // A grid and a cast of other classes (the scene screen's grid, the sea
  // battle's figures).
  BattlePresentation(std::unique_ptr<BattleSlotGrid> grid, std::unique_ptr<BattleCast> cast);
  BattlePresentation(const BattlePresentation&) = delete;
  BattlePresentation& operator=(const BattlePresentation&) = delete;
  virtual ~BattlePresentation() = default;

  BattleSlotGrid& grid() { return *grid_; }
  BattleCast& cast() { return *cast_; }
  // Around the battle's own tick: the grid's, then the cast's.
  virtual void tick_early();
  virtual void tick_late();
  // The grid's drawables (the background), then every figure in use.
  virtual void collect(DrawList& list);
  // Collects, sorts back to front and draws.
  virtual void draw_sorted();
  // Empties the scene: the set places are cleared and every record freed.
  virtual void reset();
  // The hero on his home place in the player's weapon and outfit.
  virtual void begin();

 private:
  std::unique_ptr<BattleSlotGrid> grid_;
  std::unique_ptr<BattleCast> cast_;
};
