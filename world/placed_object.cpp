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

void FlickerProp::tick(WorldScreen&) {
  counter += 1;
  if (counter > 3) {
    counter = 0;
    phase = phase == 0 ? 1 : 0;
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
  if (frame() == 0) {
    statue_cracked(battle_number, state);
  } else if (state != nullptr) {
    *state = 2;
  }
}

void ShrineObject::on_touch(WorldScreen& world) {
  if (action != nullptr) action->execute(&world);
}

int32_t StoryCrossing::frame() const { return static_cast<int32_t>(g_player_state[PS_HEADDRESS_GIVEN]); }
