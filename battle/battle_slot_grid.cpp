/*
 * Lays out the places of the scene and finds them by index or by column and row. The constructors
 * fix the coordinates once; clearing later frees the occupants and reservations but leaves the
 * points alone. Lookups outside a set give null, and callers must check for it.
 */
#include "battle/battle_slot_grid.h"

namespace {

void set_point(StageAnchor& a, int32_t x, int32_t depth) {
  a.x = x;
  a.depth = depth;
  a.height = 0;
}

}  // namespace

void AnchorSet::clear() {
  for (int32_t i = 0; i < count(); ++i) anchor(i)->clear();
}

GridAnchors::GridAnchors() {
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) set_point(anchors_[3 * r + c], 115 + 130 * c, 187 + 135 * r);
}

StageAnchor* GridAnchors::anchor(int32_t i) { return i >= 0 && i < 9 ? &anchors_[i] : nullptr; }

StageAnchor* GridAnchors::at(int32_t column, int32_t row) {
  if (column < 0 || column > 2 || row < 0 || row > 2) return nullptr;
  return &anchors_[3 * row + column];
}

LatticeAnchors::LatticeAnchors() {
  // Tries all 16 cells; at() gives null for the two outer ones of row 0, which leaves 14.
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c)
      if (StageAnchor* a = at(c, r)) set_point(*a, 50 + 130 * c, 120 + 135 * r);
}

StageAnchor* LatticeAnchors::anchor(int32_t i) { return i >= 0 && i < 14 ? &anchors_[i] : nullptr; }

StageAnchor* LatticeAnchors::at(int32_t column, int32_t row) {
  // The first row lies beyond the grid's first row and holds only the two
  // middle places.
  if (row == 0) return column == 1 || column == 2 ? &anchors_[column - 1] : nullptr;
  if (row < 1 || row > 3 || column < 0 || column > 3) return nullptr;
  // Row 0 takes indexes 0 and 1, hence the - 2: row 1, column 0 gives 2, and row 3, column 3 gives
  // 13.
  return &anchors_[4 * row + column - 2];
}

// Index 9 is the lattice's first place; a negative index goes to the grid, which answers null.
StageAnchor* AnchorPair::anchor(int32_t i) { return i < 9 ? grid.anchor(i) : lattice.anchor(i - 9); }

BattleSlotGrid::BattleSlotGrid() {
  set_point(home_, 678, 500);
  set_point(front_, 505, 457);
  background_.x = 400;
  background_.y = 600;
  background_.key = BACKGROUND_KEY;
}

void BattleSlotGrid::draw_default(DrawList& list) { list.push(background_); }

void BattleSlotGrid::reset() {
  current = nullptr;
  lock = nullptr;
  idle = nullptr;
  sets_.clear();
}

StageAnchor* BattleSlotGrid::anchor(int32_t i) {
  if (i == 0) return &home_;
  if (i == 1) return &front_;
  return i >= 2 && i < 25 ? sets_.anchor(i - 2) : nullptr;
}
