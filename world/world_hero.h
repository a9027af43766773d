#pragma once
// The hero, whom the player steers with the direction keys, and his ship,
// which carries him over water. Both are members of the world screen and
// stand in its object list: the ship first while it lies on the current
// area, then the hero, then the area's placed objects.

#include <cstdint>

#include "world/map_object.h"
#include "world/player_state.h"

// The pictures of the hero on foot, one table per sprite set (chosen by
// outfit and weapon), of the ship alone, and of the ship with the hero
// aboard by outfit (farm clothes, royal pants, rune armor; any other outfit
// word shows the farm clothes).
inline constexpr int32_t HERO_SPRITE_ENTRIES[HERO_SPRITE_SET_COUNT] = {308, 311, 315, 317, 321, 322, 323};
inline constexpr int32_t SHIP_SPRITE_ENTRY = 324;
inline constexpr int32_t RIDER_SPRITE_ENTRIES[OUTFIT_COUNT] = {329, 332, 336};

// Logic ticks the hero stands still after a step onto a pause tile, in
// steps of g_ticks_per_step.
inline constexpr int32_t HILL_PAUSE_STEPS = 3;

// What carries the hero: the ship's side of boarding, sailing and landing.
class Vehicle {
 public:
  // The vehicle's own walker part: its stored tile and facing.
  virtual Walker& vehicle() = 0;
  // The vehicle with the rider aboard, at the rider's position and facing.
  virtual void draw_with_rider(WorldScreen& world, const Walker& rider) = 0;
  // The vehicle standing alone; nothing while it is ridden.
  virtual void draw_alone(WorldScreen& world) = 0;
  virtual const SpriteTable* rider_sprites() const = 0;
  virtual int32_t speed() const = 0;
  virtual bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const = 0;
  // Moves the vehicle to a tile, keeping where it was left.
  virtual void set_position(int32_t x, int32_t y) = 0;

  // 1 while the hero is aboard.
  int32_t rider = 0;

 protected:
  ~Vehicle() = default;
};

class WorldHero : public Walker, public ActorSprite {
 public:
  // Aboard, the vehicle's speed; on foot 3 with a running shoe, else 2.
  int32_t speed() const override;
  // Any object but the hero himself is in the way (the hero asks blocks
  // where the townsfolk ask is_at).
  bool blocked_by_object(const WorldScreen& world, int32_t x, int32_t y) const override;
  // The first object of the world, in list order, that is a vehicle whose
  // stored tile is (x, y).
  Vehicle* vehicle_at(const WorldScreen& world, int32_t x, int32_t y) const;
  // On foot: walkable ground, or the tile of a vehicle. Aboard: walkable
  // ground (he lands), or wherever the vehicle may go.
  bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const override;
  void draw(WorldScreen& world) override;
  // Leaves the vehicle on the hero's tile, pointing the way he went.
  void leave_vehicle();
  using Walker::start_step;
  // Aboard, a step towards a tile the vehicle may not enter first leaves it.
  void start_step(WorldScreen& world, int32_t facing);
  // The end of a completed step: the pause tile, boarding, then the
  // world's step end. True when something took over.
  bool on_step_end(WorldScreen& world);
  // Every tick in which the hero stands: a pending battle starts.
  void on_idle(WorldScreen& world);
  void tick(WorldScreen& world) override;
  void draw_sprite(WorldScreen& world) override;

  // The ship while the hero is aboard.
  Vehicle* vehicle = nullptr;
  // Logic ticks left in which the hero may not move.
  int32_t pause = 0;
};

class WorldShip : public Vehicle, public Walker, public ActorSprite {
 public:
  WorldShip();

  Walker& vehicle() override { return *this; }
  void draw_with_rider(WorldScreen& world, const Walker& rider) override;
  void draw_alone(WorldScreen& world) override;
  // By outfit: one table for rune armor, one for royal pants, one for
  // anything else.
  const SpriteTable* rider_sprites() const override;
  int32_t speed() const override { return 4; }
  // Open water nobody else is on.
  bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const override;
  // The new tile and the facing go into the player state at once, so a
  // save right after keeps the ship there.
  void set_position(int32_t x, int32_t y) override;

  Vehicle* as_vehicle() override { return this; }
  // The ship never starts a step of its own.
  void tick(WorldScreen& world) override { advance_step(world); }
  void draw(WorldScreen& world) override { draw_alone(world); }
  void draw_sprite(WorldScreen& world) override { draw_frame(world, *this); }
};
