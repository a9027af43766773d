/*
 * Draws the still objects and carries out what SPACE or the hero's step does to them. frame()
 * reads the object's state and draw shows that picture, so a changed state word shows at the next
 * draw. Most kinds hand the work to their action, while a statue changes its own state or asks for
 * a battle.
 */
#include "world/placed_object.h"

#include "world/action.h"
#include "world/encounter.h"
#include "world/player_state.h"
#include "world/sprite_table.h"
#include "world/world_screen.h"

namespace {

void draw_at_tile(WorldScreen& world, const PositionedObject& object, ImageHandle* picture) {
  draw_map_picture(picture, world.tile_to_screen_x(object.x, 0), world.tile_to_screen_y(object.y, 0));
}

}  // namespace

void PlacedObject::on_basic_action(WorldScreen& world) {
  if (action != nullptr) action->execute(&world);
}

void PlacedObject::draw(WorldScreen& world) {
  if (sprites != nullptr) draw_at_tile(world, *this, sprites->frame(frame()));
}

FlickerProp::FlickerProp(int32_t tx, int32_t ty, Action* on_space) {
  set_position(tx, ty);
  sprites = sprite_table(FLICKER_ENTRY);
  action = on_space;
}

void FlickerProp::tick(WorldScreen&) {
  counter += 1;
  if (counter > 3) {
    counter = 0;
    phase = phase == 0 ? 1 : 0;
  }
}

Statue::Statue(int32_t tx, int32_t ty, int32_t n) {
  set_position(tx, ty);
  battle_number = n;
  // One range check guards both the picture table and the choice of state word.
  if (n >= 0 && n < STATUE_COUNT) {
    sprites = sprite_table(STATUE_ENTRIES[n]);
    state = &g_player_state[statue_word(n)];
  }
}

void Statue::draw(WorldScreen& world) {
  const int32_t f = frame();
  if (f == 0) {
    if (sprites != nullptr) draw_at_tile(world, *this, sprites->frame(0));
    return;
  }
  const SpriteTable* remains = sprite_table(STATUE_REMAINS_ENTRY);
  if (remains != nullptr) draw_at_tile(world, *this, remains->frame(f == 1 ? 0 : 1));
}

void Statue::on_basic_action(WorldScreen&) {
  // faced_at refuses broken statues, so a faced statue with a non-zero frame is a cracked one;
  // writing 2 breaks it and frees its tile.
  if (frame() != 0) {
    if (state != nullptr) *state = 2;
    return;
  }
  if (statue_cracked(battle_number, state) != 0) return;
  // No battle: a cracking queued for it would come with the next battle
  // won anywhere, without this statue's fight.
  if (g_battle_followup == &g_statue_crack_action) {
    // Only the statue's own follow-up is withdrawn, together with its text; any other stays
    // queued.
    g_battle_followup = nullptr;
    g_battle_followup_text[0] = '\0';
  }
}

void ShrineObject::on_touch(WorldScreen& world) {
  if (action != nullptr) action->execute(&world);
}

StoryCrossing::StoryCrossing(int32_t tx, int32_t ty) {
  set_position(tx, ty);
  sprites = sprite_table(CROSSING_ENTRY);
}

int32_t StoryCrossing::frame() const { return static_cast<int32_t>(g_player_state[PS_HEADDRESS_GIVEN]); }
