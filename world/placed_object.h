#pragma once
// The still objects an area places on its tiles: they have a picture and
// an action, and keep what must outlast a visit (a chest emptied, a door
// opened, a statue broken) in a word of the player state that they point
// at. Each kind below fixes how the object's state picks its picture and
// whether it occupies its tile and can be faced; the areas' own classes
// derive from one kind and add their action.

#include <cstdint>

#include "world/map_object.h"

class Action;

class PlacedObject : public PositionedObject {
 public:
  // The picture shown, from the object's state.
  virtual int32_t frame() const = 0;

  bool faced_at(int32_t x, int32_t y) const override { return on_tile(x, y); }
  // Runs the action, when there is one.
  void on_basic_action(WorldScreen& world) override;
  // Picture frame() at the object's tile.
  void draw(WorldScreen& world) override;

  // The state word's value, 0 without one.
  uint32_t state_value() const { return state != nullptr ? *state : 0; }

  Action* action = nullptr;
  const SpriteTable* sprites = nullptr;
  // A word of the player state, or of the object itself for a state that
  // starts afresh on every visit; null for none.
  uint32_t* state = nullptr;
};

// A two-picture decoration that changes its picture every 4 updates.
class FlickerProp : public PlacedObject {
 public:
  int32_t frame() const override { return phase; }
  void tick(WorldScreen& world) override;

  int32_t phase = 0;
  int32_t counter = 0;
};

// A treasure: shown open once its state is 0 (emptied); it still occupies
// its tile and still answers SPACE.
class ChestObject : public PlacedObject {
 public:
  int32_t frame() const override { return state != nullptr && *state == 0 ? 1 : 0; }
};

// A locked door: open once its state is 1. An open door neither occupies
// its tile nor is faced; a door without a state stays shut.
class DoorObject : public PlacedObject {
 public:
  int32_t frame() const override { return state != nullptr && *state == 1 ? 1 : 0; }
  bool is_at(int32_t x, int32_t y) const override { return frame() == 0 && on_tile(x, y); }
  bool faced_at(int32_t x, int32_t y) const override { return frame() == 0 && on_tile(x, y); }
};

// The statue pictures shared by every statue once it is cracked (frame 0)
// or broken (frame 1).
inline constexpr int32_t STATUE_REMAINS_ENTRY = 385;

// A statue of the statue hall: state 0 intact, 1 cracked by a won battle,
// 2 broken; without a state it counts as broken. A broken statue no longer
// occupies its tile and lies under everything else.
class Statue : public PlacedObject {
 public:
  int32_t frame() const override { return state != nullptr ? static_cast<int32_t>(*state >= 2 ? 2 : *state) : 2; }
  bool is_at(int32_t x, int32_t y) const override { return frame() < 2 && on_tile(x, y); }
  bool faced_at(int32_t x, int32_t y) const override { return frame() < 2 && on_tile(x, y); }
  bool is_drawn_first() const override { return frame() > 1; }
  // Intact: its own first picture; cracked or broken: the shared remains.
  void draw(WorldScreen& world) override;
  // An intact statue's battle starts; a cracked one breaks.
  void on_basic_action(WorldScreen& world) override;

  // The rule encounter of this statue's battle.
  int32_t battle_number = 0;
};

// A shrine: stepping onto it runs its action; its state picks the picture.
// It never occupies its tile and lies under everything else.
class ShrineObject : public PlacedObject {
 public:
  int32_t frame() const override { return static_cast<int32_t>(state_value()); }
  bool is_at(int32_t, int32_t) const override { return false; }
  bool faced_at(int32_t, int32_t) const override { return false; }
  bool touch_trigger_at(int32_t x, int32_t y) const override { return on_tile(x, y); }
  void on_touch(WorldScreen& world) override;
  bool is_drawn_first() const override { return true; }
};

// A crossing that the story opens (the headdress handed over): once open,
// walkers may step onto its tile whatever the tile is. It never occupies
// its tile and lies under everything else.
class StoryCrossing : public PlacedObject {
 public:
  int32_t frame() const override;
  bool is_at(int32_t, int32_t) const override { return false; }
  bool faced_at(int32_t, int32_t) const override { return false; }
  bool lets_enter(int32_t x, int32_t y) const override { return frame() != 0 && on_tile(x, y); }
  bool is_drawn_first() const override { return true; }
};

// An invisible spot that answers SPACE on its tile with its action.
class PlainSpot : public PlacedObject {
 public:
  int32_t frame() const override { return 0; }
  bool is_at(int32_t, int32_t) const override { return false; }
};
