#pragma once
// The shrines of the seven spells, one on each shrine island. Stepping onto
// a shrine whose spell is not yet known starts the spell's trial, a battle
// of the game type's rule; only a won trial teaches the spell. The shrine's
// picture shows its spell flag: the first while the spell is unknown.

#include <cstdint>

#include "world/placed_object.h"

class SpellShrine : public ShrineObject {
 public:
  // flag: the spell's word of the player state (spell k is word 101 + k).
  SpellShrine(int32_t x, int32_t y, const SpriteTable* pictures, int32_t spell, uint32_t* flag);

  void on_touch(WorldScreen& world) override;

  int32_t spell;
};
