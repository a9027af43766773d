/*
 * Passes ticks, collecting and resetting to the grid first and then to the cast, while the hero's
 * entry at the start concerns the cast alone.
 */
#include "battle/battle_presentation.h"

BattlePresentation::BattlePresentation()
    : BattlePresentation(std::make_unique<BattleSlotGrid>(), std::make_unique<StandardCast>()) {}

BattlePresentation::BattlePresentation(std::unique_ptr<BattleSlotGrid> grid, std::unique_ptr<BattleCast> cast)
    : grid_(std::move(grid)), cast_(std::move(cast)) {
  // The cast gets a plain pointer back to this object, which is why the presentation must stay at
  // one address.
  cast_->owner = this;
}

void BattlePresentation::tick_early() {
  grid_->tick_early(*this);
  cast_->tick_early(*this);
}

void BattlePresentation::tick_late() {
  grid_->tick_late(*this);
  cast_->tick_late(*this);
}

void BattlePresentation::collect(DrawList& list) {
  grid_->collect(list);
  cast_->collect(list);
}

void BattlePresentation::draw_sorted() {
  DrawList list;
  collect(list);
  list.sort();
  list.draw_all();
}

void BattlePresentation::reset() {
  grid_->reset();
  cast_->reset();
}

void BattlePresentation::begin() { cast_->start(); }
