/*
 * Lets townsfolk turn, talk and walk. interact() turns a person to the hero and runs the action;
 * later ticks carry on the step, and may_enter() limits where a new one may lead.
 */
#include "world/townsfolk.h"

#include "platform/random.h"
#include "world/action.h"
#include "world/world_screen.h"

void StandingMover::interact(WorldScreen& world) {
  // Saved before the turn, so that StandingMover::tick() can restore it.
  saved_facing = facing;
  facing = opposite_direction(world.hero_facing());
  busy = 1;
  if (action != nullptr) action->execute(&world);
}

void StandingMover::tick(WorldScreen& world) {
  if (busy != 0) {
    busy = 0;
    facing = saved_facing;
  }
  advance_step(world);
}

bool StandingMover::may_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  // The map's bounds first, so that no tile beyond the map is ever asked
  // for its flags.
  if (!world.in_bounds(tx, ty)) return false;
  if (!Walker::may_enter(world, tx, ty)) return false;
  return !world.passable_hook(tx, ty);
}

bool WanderingMover::may_enter(const WorldScreen& world, int32_t tx, int32_t ty) const {
  if (tx < left || tx > right || ty < top || ty > bottom) return false;
  return StandingMover::may_enter(world, tx, ty);
}

void WanderingMover::tick(WorldScreen& world) {
  advance_step(world);
  if (countdown > 0) countdown -= 1;
  if (countdown != 0) return;
  // Restarted before the checks below, so a skipped attempt waits another 63 updates.
  countdown = WANDER_PERIOD;
  if (world.is_busy() || moving != 0) return;
  if (random_range(4) != 1) return;
  facing = static_cast<int32_t>(random_range(4));
  // The new facing stays even when the step is refused.
  if (try_step(world, facing)) start_step(facing);
}

void TalkSpot::on_touch(WorldScreen& world) {
  if (action != nullptr) action->execute(&world);
}
