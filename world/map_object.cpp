/*
 * Gives map objects neutral default answers and moves walkers from tile to tile. try_step only
 * asks whether a step is allowed, start_step begins it, and repeated calls of advance_step carry
 * it on until x and y change at its end. Occupancy, screen position and next tile are all worked
 * out from the same facing, moving and step_offset.
 */
#include "world/map_object.h"

#include "world/sprite_table.h"
#include "world/world_screen.h"

// ---- MapObject -------------------------------------------------------------------

bool MapObject::is_at(int32_t, int32_t) const { return false; }
bool MapObject::lets_enter(int32_t, int32_t) const { return false; }
bool MapObject::touch_trigger_at(int32_t, int32_t) const { return false; }
void MapObject::on_touch(WorldScreen&) {}
bool MapObject::faced_at(int32_t, int32_t) const { return false; }
void MapObject::on_basic_action(WorldScreen&) {}
bool MapObject::is_moving() const { return false; }
Vehicle* MapObject::as_vehicle() { return nullptr; }
void MapObject::tick(WorldScreen&) {}
void MapObject::draw(WorldScreen&) {}

// ---- PositionedObject ------------------------------------------------------------

bool PositionedObject::is_at(int32_t tx, int32_t ty) const { return on_tile(tx, ty); }

void PositionedObject::set_position(int32_t tx, int32_t ty) {
  x = tx;
  y = ty;
}

// ---- Walker ----------------------------------------------------------------------

bool Walker::is_at(int32_t tx, int32_t ty) const {
  if (tx == x && ty == y) return true;
  return moving != 0 && tx == next_x() && ty == next_y();
}

void Walker::set_position(int32_t tx, int32_t ty) {
  x = tx;
  y = ty;
}

int32_t Walker::shift_x() const {
  // Only the axis of the facing shifts: 12 pixels into a step to the left give -12 here and 0 in
  // shift_y.
  if (facing == DIRECTION_LEFT) return -step_offset;
  if (facing == DIRECTION_RIGHT) return step_offset;
  return 0;
}

int32_t Walker::shift_y() const {
  if (facing == DIRECTION_DOWN) return step_offset;
  if (facing == DIRECTION_UP) return -step_offset;
  return 0;
}

int32_t Walker::screen_x(const WorldScreen& world) const { return world.tile_to_screen_x(x, shift_x()); }
int32_t Walker::screen_y(const WorldScreen& world) const { return world.tile_to_screen_y(y, shift_y()); }

int32_t Walker::next_x() const { return moving != 0 ? x + direction_dx(facing, 1) : x; }
int32_t Walker::next_y() const { return moving != 0 ? y + direction_dy(facing, 1) : y; }

bool Walker::any_other_object(const WorldScreen& world, ObjectTest test, int32_t tx, int32_t ty) const {
  // Both sides of the comparison are MapObject pointers, so an object made of several parts still
  // recognises itself by its one shared base.
  const MapObject* self = this;
  for (int32_t i = 0; i < world.object_count(); ++i) {
    const MapObject* other = world.object_at(i);
    if (other != self && test(*other, tx, ty)) return true;
  }
  return false;
}

bool Walker::blocked_by_object(const WorldScreen& world, int32_t tx, int32_t ty) const {
  if (any_other_object(world, [](const MapObject& o, int32_t ox, int32_t oy) { return o.is_at(ox, oy); }, tx, ty))
    return true;
  // The hero's tile is compared on its own, whether or not an object in the list claims it.
  return tx == world.hero_x() && ty == world.hero_y();
}

bool Walker::object_lets_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  return any_other_object(world, [](const MapObject& o, int32_t ox, int32_t oy) { return o.lets_enter(ox, oy); },
                          tx, ty);
}

bool Walker::may_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  // Occupancy comes first: an object that opens water or blocked ground cannot admit a walker to a
  // tile that is already taken.
  if (blocked_by_object(world, tx, ty)) return false;
  if (!world.is_water(tx, ty) && !world.is_blocked(tx, ty)) return true;
  return object_lets_enter(world, tx, ty);
}

bool Walker::try_step(const WorldScreen& world, int32_t direction) const {
  return may_enter(world, x + direction_dx(direction, 1), y + direction_dy(direction, 1));
}

// Checks nothing, so the caller asks try_step first. step_offset is left alone because it is 0 at
// construction and after every completed step.
void Walker::start_step(int32_t direction) {
  facing = direction;
  moving = 1;
}

bool Walker::advance_step(const WorldScreen& world) {
  if (moving == 0) return false;
  step_offset += speed();
  const int32_t length = is_horizontal(facing) ? world.tile_width() : world.tile_height();
  // On a 40-pixel tile at speed 3, the 13th call reaches 39 and goes on; the 14th reaches 42 and
  // completes the step, dropping the 2 surplus pixels.
  if (step_offset < length) return false;
  // A full tile's offset on the old tile and offset 0 on the new one are the same place on screen,
  // so offset and tile change together and the picture does not jump.
  step_offset = 0;
  x += direction_dx(facing, 1);
  y += direction_dy(facing, 1);
  moving = 0;
  return true;
}

// ---- ActorSprite -----------------------------------------------------------------

int32_t ActorSprite::phase(const WorldScreen& world) { return (world.update_count >> 5) & 1; }

void ActorSprite::draw_frame(const WorldScreen& world, const Walker& walker) const {
  if (sprites == nullptr) return;
  // Facings 1 to 4 map to pictures 0 to 7: north (3) in phase 1 shows 3 * 2 - 2 + 1 = 5.
  draw_map_picture(sprites->frame(walker.facing * 2 - 2 + phase(world)), walker.screen_x(world),
                   walker.screen_y(world));
}
