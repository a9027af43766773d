#pragma once
// Everything that stands on a map besides the tiles: the hero and his ship,
// the placed objects an area creates (chests, doors, statues, shrines,
// signs, beds) and the townsfolk. The world screen holds them in one list,
// ticks and draws them, and asks them who occupies a tile, who lets a
// walker onto it, who is set off by the hero's step and who is faced by the
// basic action (SPACE).
//
// MapObject is the root of them all; objects made of several parts (the
// hero, the ship, the townsfolk) share one MapObject as a virtual base. Two
// views extend it: a positioned object that never moves, and a walker that
// steps from tile to tile. Facings are the directions of platform/keys.h:
// 1 west, 2 south, 3 north, 4 east.

#include <cstdint>

#include "platform/keys.h"

class Vehicle;
class WorldScreen;
struct SpriteTable;

class MapObject {
 public:
  MapObject() = default;
  virtual ~MapObject() = default;
  MapObject(const MapObject&) = delete;
  MapObject& operator=(const MapObject&) = delete;

  // Drawn in the first pass, under everything else.
  virtual bool is_drawn_first() const { return false; }
  // Drawn in the last pass, over everything else.
  virtual bool is_drawn_last() const { return false; }
  // Whether the object occupies the tile.
  virtual bool is_at(int32_t x, int32_t y) const;
  // Whether it lets walkers onto the tile although the tile itself is
  // blocked or water.
  virtual bool lets_enter(int32_t x, int32_t y) const;
  // Whether it is in the hero's way there.
  virtual bool blocks(int32_t x, int32_t y) const { return is_at(x, y); }
  // Whether a step of the hero that ends on the tile sets it off.
  virtual bool touch_trigger_at(int32_t x, int32_t y) const;
  virtual void on_touch(WorldScreen& world);
  // Whether the basic action aimed at the tile concerns it.
  virtual bool faced_at(int32_t x, int32_t y) const;
  virtual void on_basic_action(WorldScreen& world);
  virtual bool is_moving() const;
  // The ship answers its vehicle part.
  virtual Vehicle* as_vehicle();
  // Once per world update; 30 times per update while hurry lasts.
  virtual void tick(WorldScreen& world);
  virtual void draw(WorldScreen& world);

  // Hurried world updates left (the willow switch).
  int32_t hurry = 0;
};

// An object that never moves, on one tile.
class PositionedObject : public virtual MapObject {
 public:
  bool is_at(int32_t x, int32_t y) const override;
  virtual void set_position(int32_t x, int32_t y);
  // Whether (x, y) is the object's own tile.
  bool on_tile(int32_t x, int32_t y) const { return x == this->x && y == this->y; }

  int32_t x = 0;
  int32_t y = 0;
};

// An object that steps from tile to tile. While a step is under way it
// occupies both its tile and the tile it steps onto, so the first walker to
// start towards a free tile keeps every other one off it.
class Walker : public virtual MapObject {
 public:
  bool is_at(int32_t x, int32_t y) const override;
  bool is_moving() const override { return moving != 0; }
  void draw(WorldScreen& world) override { draw_sprite(world); }

  virtual void set_position(int32_t x, int32_t y);
  // The canvas position of the walker, shifted by the step under way.
  virtual int32_t screen_x(const WorldScreen& world) const;
  virtual int32_t screen_y(const WorldScreen& world) const;
  // The tile being stepped onto, or the walker's own tile while standing.
  virtual int32_t next_x() const;
  virtual int32_t next_y() const;
  // Pixels per logic tick.
  virtual int32_t speed() const { return 1; }
  // Another object of the world occupies the tile, or the hero stands there.
  virtual bool blocked_by_object(const WorldScreen& world, int32_t x, int32_t y) const;
  // Another object of the world lets walkers onto the tile.
  virtual bool object_lets_enter(const WorldScreen& world, int32_t x, int32_t y) const;
  // Nobody in the way, and ground that is neither water nor blocked or that
  // an object opens.
  virtual bool may_enter(const WorldScreen& world, int32_t x, int32_t y) const;
  // may_enter of the neighbouring tile in that facing; starts nothing.
  virtual bool try_step(const WorldScreen& world, int32_t facing) const;
  virtual void start_step(int32_t facing);
  virtual void draw_sprite(WorldScreen& world) { (void)world; }

  // Moves a step under way on by speed(); true when that completed it.
  bool advance_step(const WorldScreen& world);
  // Whether any object of the world but this one passes the test at (x, y).
  using ObjectTest = bool (*)(const MapObject& object, int32_t x, int32_t y);
  bool any_other_object(const WorldScreen& world, ObjectTest test, int32_t x, int32_t y) const;
  // The offset of the step along the screen axes.
  int32_t shift_x() const;
  int32_t shift_y() const;

  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = DIRECTION_RIGHT;
  int32_t moving = 0;
  // Pixels already walked into the current step, 0 up to the tile size.
  int32_t step_offset = 0;
};

// The picture part of walkers: an eight-picture table, two pictures per
// facing in the order west, south, north, east. Every walker shows the
// same of its two pictures at the same time, changing every 32 updates.
class ActorSprite {
 public:
  // 0 for 32 world updates, then 1 for 32.
  static int32_t phase(const WorldScreen& world);
  // Picture facing x 2 - 2 + phase at the walker's screen position; nothing
  // without a table.
  void draw_frame(const WorldScreen& world, const Walker& walker) const;

  const SpriteTable* sprites = nullptr;
};
