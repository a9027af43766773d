/*
 * Gives townsfolk their starting state from a placement, leaving the action null for a derived
 * kind to set afterwards.
 */
#include "npcs/map_actor.h"

#include "world/sprite_table.h"

namespace {

// Shared by standing and wandering actors, so both begin at rest on their tile, not busy and with
// no step under way.
void place_walker(StandingMover& actor, const ActorPlacement& placement) {
  actor.set_position(placement.x, placement.y);
  actor.facing = placement.facing;
  actor.moving = 0;
  actor.step_offset = 0;
  actor.action = nullptr;
  actor.busy = 0;
  actor.sprites = sprite_table(placement.picture);
}

}  // namespace

StandingActor::StandingActor(const ActorPlacement& placement) { place_walker(*this, placement); }

WanderingActor::WanderingActor(const ActorPlacement& placement, const WanderArea& area) {
  place_walker(*this, placement);
  left = area.x_min;
  top = area.y_min;
  right = area.x_max;
  bottom = area.y_max;
  countdown = WANDER_PERIOD;
}

SpotActor::SpotActor(int32_t spot_x, int32_t spot_y) {
  x = spot_x;
  y = spot_y;
  // Only position and action are set, as a spot shows no picture.
  action = nullptr;
}
