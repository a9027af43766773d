/*
 * Hands a touch on a shrine to learn_spell(), but only while the shrine shows frame 0.
 */
#include "world/spell_shrine.h"

#include "world/battle_start.h"

SpellShrine::SpellShrine(int32_t tx, int32_t ty, const SpriteTable* pictures, int32_t k, uint32_t* flag) : spell(k) {
  set_position(tx, ty);
  sprites = pictures;
  state = flag;
}

void SpellShrine::on_touch(WorldScreen&) {
  if (frame() != 0) return;
  learn_spell(spell, state);
}
