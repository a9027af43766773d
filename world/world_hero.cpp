/*
 * Steers the hero by the held direction key and handles boarding, riding and leaving the ship.
 * Each tick finishes the step under way, applies its effects, and then may begin the next one.
 * While the vehicle pointer is set, the ship supplies speed, picture and entry rules, but its own
 * stored tile stays behind until leave_vehicle moves it to the hero.
 */
#include "world/world_hero.h"

#include "shell/screen.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/sprite_table.h"
#include "world/world_screen.h"

// ---- WorldHero -------------------------------------------------------------------

int32_t WorldHero::speed() const {
  if (vehicle != nullptr) return vehicle->speed();
  return count_item(ITEM_RUNNING_SHOE) > 0 ? 3 : 2;
}

bool WorldHero::blocked_by_object(const WorldScreen& world, int32_t tx, int32_t ty) const {
  return any_other_object(world, [](const MapObject& o, int32_t ox, int32_t oy) { return o.blocks(ox, oy); }, tx,
                          ty);
}

Vehicle* WorldHero::vehicle_at(const WorldScreen& world, int32_t tx, int32_t ty) const {
  // The ship is in this list only while it lies on the current area, so one left elsewhere on the
  // same coordinates cannot be boarded.
  for (int32_t i = 0; i < world.object_count(); ++i) {
    Vehicle* v = world.object_at(i)->as_vehicle();
    if (v != nullptr && v->vehicle().x == tx && v->vehicle().y == ty) return v;
  }
  return nullptr;
}

bool WorldHero::may_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  bool walkable = false;
  if (!blocked_by_object(world, tx, ty)) {
    walkable = (!world.is_water(tx, ty) && !world.is_blocked(tx, ty)) || object_lets_enter(world, tx, ty);
  }
  if (!walkable && world.passable_hook(tx, ty)) walkable = true;
  // Land is tested before the vehicle, which is how a rider gets ashore. On foot, a water tile
  // that fails the tests above is still open when the ship lies on it.
  if (walkable) return true;
  if (vehicle == nullptr) return vehicle_at(world, tx, ty) != nullptr;
  return vehicle->may_enter(world, tx, ty);
}

void WorldHero::draw(WorldScreen& world) {
  if (vehicle != nullptr) {
    vehicle->draw_with_rider(world, *this);
  } else {
    draw_sprite(world);
  }
}

void WorldHero::leave_vehicle() {
  if (vehicle == nullptr) return;
  vehicle->rider = 0;
  // The facing must be set before set_position, which copies it into the player state along with
  // the tile.
  vehicle->vehicle().facing = facing;
  vehicle->set_position(x, y);
  vehicle = nullptr;
}

void WorldHero::start_step(WorldScreen& world, int32_t direction) {
  facing = direction;
  if (vehicle != nullptr &&
      !vehicle->may_enter(world, x + direction_dx(direction, 1), y + direction_dy(direction, 1))) {
    // x and y are still the tile he is stepping from, so the ship stays at the water's edge while
    // he walks on.
    leave_vehicle();
  }
  moving = 1;
}

bool WorldHero::on_step_end(WorldScreen& world) {
  if (vehicle == nullptr) {
    if (world.is_pause_tile(x, y)) pause = HILL_PAUSE_STEPS * g_ticks_per_step;
    // Boarding comes before the world's step end, so the step onto the ship already counts as
    // riding there and brings neither healing nor damage.
    vehicle = vehicle_at(world, x, y);
    if (vehicle != nullptr) vehicle->rider = 1;
  }
  return world.on_step_end();
}

void WorldHero::on_idle(WorldScreen& world) { world.check_pending_battle(); }

void WorldHero::tick(WorldScreen& world) {
  // The pause holds back everything, including a step already begun.
  if (pause > 0) {
    pause -= 1;
    return;
  }
  const bool was_moving = moving != 0;
  if (was_moving) {
    if (!advance_step(world)) return;
    if (on_step_end(world)) return;
  }
  const int direction = read_held_direction(&world);
  if (!world.is_busy() && g_battle_pending == 0 && direction != DIRECTION_NONE) {
    // He turns even when the step is refused, so he can face a wall or a person he cannot walk
    // into.
    facing = direction;
    if (try_step(world, direction)) start_step(world, direction);
  }
  // A step that follows straight on from another does not count as a start from standing.
  if (!was_moving && moving != 0) world.on_step_start();
  if (moving == 0) on_idle(world);
}

void WorldHero::draw_sprite(WorldScreen& world) {
  sprites = sprite_table(HERO_SPRITE_ENTRIES[hero_sprite_table()]);
  draw_frame(world, *this);
}

// ---- WorldShip -------------------------------------------------------------------

WorldShip::WorldShip() {
  sprites = sprite_table(SHIP_SPRITE_ENTRY);
  // These values last only until the first warp, which loads the ship's place from the player
  // state.
  x = 4;
  y = 5;
  facing = DIRECTION_RIGHT;
}

void WorldShip::draw_with_rider(WorldScreen& world, const Walker& walker) {
  const SpriteTable* table = rider_sprites();
  if (table == nullptr) return;
  // Each facing has two frames, counted from facing 1: facing 3 in phase 1 gives frame 5. The
  // walker's position is used because the ship's own tile is out of date while ridden.
  draw_map_picture(table->frame(walker.facing * 2 - 2 + phase(world)), walker.screen_x(world),
                   walker.screen_y(world));
}

void WorldShip::draw_alone(WorldScreen& world) {
  // The hero draws the ship he rides; drawing it here too would show a second one where he
  // boarded.
  if (rider == 0) draw_sprite(world);
}

const SpriteTable* WorldShip::rider_sprites() const {
  const uint32_t outfit = g_player_state[PS_OUTFIT];
  const int32_t index = outfit == OUTFIT_RUNE_ARMOR ? 2 : outfit == OUTFIT_ROYAL_PANTS ? 1 : 0;
  return sprite_table(RIDER_SPRITE_ENTRIES[index]);
}

bool WorldShip::may_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  if (blocked_by_object(world, tx, ty)) return false;
  return world.is_water(tx, ty) && !world.is_blocked(tx, ty);
}

void WorldShip::set_position(int32_t tx, int32_t ty) {
  x = tx;
  y = ty;
  // Each warp reloads the ship from these words, so a place kept only in x and y would be lost.
  g_player_state[PS_SHIP_X] = static_cast<uint32_t>(tx);
  g_player_state[PS_SHIP_Y] = static_cast<uint32_t>(ty);
  g_player_state[PS_SHIP_FACING] = static_cast<uint32_t>(facing);
}
