#pragma once
// The bases of the townsfolk: people who stand or wander on their area, are
// drawn with an eight-picture table, turn to the hero when he speaks to
// them and run their action; and the invisible talk spot, which speaks when
// the hero's step ends on its tile. The story's townsfolk derive from these
// with their own talks as members.

#include <cstdint>

#include "world/map_object.h"

class Action;

class StandingMover : public Walker, public ActorSprite {
 public:
  // Spoken to where it stands, or where its step under way ends.
  bool faced_at(int32_t x, int32_t y) const override { return x == next_x() && y == next_y(); }
  void on_basic_action(WorldScreen& world) override { interact(world); }
  // Turns back to its former facing on the first update after a talk (the
  // world is not updated while the talk's screens are over it), then goes
  // on with a step under way.
  void tick(WorldScreen& world) override;
  // The walker's rule, inside the map only.
  bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const override;
  void draw_sprite(WorldScreen& world) override { draw_frame(world, *this); }

  // Turns to face the hero and runs the action, which has no owner.
  virtual void interact(WorldScreen& world);

  Action* action = nullptr;
  int32_t saved_facing = 0;
  // Turned to the hero by a talk, until the next tick.
  int32_t busy = 0;
};

// Updates between two wander attempts.
inline constexpr int32_t WANDER_PERIOD = 63;

// A townsperson who now and then steps in a random direction within a
// rectangle of tiles, and keeps facing the hero after a talk.
class WanderingMover : public StandingMover {
 public:
  // Inside the rectangle, and the standing rule.
  bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const override;
  // A step under way goes on; every WANDER_PERIOD updates, unless the
  // world is busy or a step is under way, one time in four the walker turns
  // to a random facing and steps that way if it may.
  void tick(WorldScreen& world) override;

  // The rectangle, bounds inclusive.
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t countdown = WANDER_PERIOD;
};

// An invisible trigger: its action runs each time a step of the hero ends
// on its tile. It neither occupies its tile nor is faced.
class TalkSpot : public virtual MapObject {
 public:
  bool touch_trigger_at(int32_t x, int32_t y) const override { return x == this->x && y == this->y; }
  void on_touch(WorldScreen& world) override;

  int32_t x = 0;
  int32_t y = 0;
  Action* action = nullptr;
};
