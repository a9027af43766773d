#pragma once
// The still objects an area places on its tiles: they have a picture and
// an action, and keep what must outlast a visit (a chest emptied, a door
// opened, a statue broken) in a word of the player state that they point
// at. Each kind below fixes how the object's state picks its picture and
// whether it occupies its tile and can be faced; the areas' own classes
// derive from one kind and add their action.
//
// The kinds with a fixed picture take their tile (and what else fixes
// them) in a constructor, so that an area's spawn builds one in a single
// call; built without arguments they stand at 0,0 with no picture.

#include <cstdint>

#include "world/map_object.h"
#include "world/player_state.h"

class Action;

// The two-frame game pictures of the placed objects: frame 0 and frame 1.
inline constexpr int32_t CHEST_ENTRY = 380;     // closed, open
inline constexpr int32_t DOOR_ENTRY = 381;      // shut, open
inline constexpr int32_t FLICKER_ENTRY = 383;   // the two flames
inline constexpr int32_t CROSSING_ENTRY = 386;  // closed, open
inline constexpr int32_t SHRINE_ENTRY = 388;    // not yet used, used
// Statue n's own picture (frame 0 only), n = 0..5.
inline constexpr int32_t STATUE_ENTRIES[STATUE_COUNT] = {382, 389, 377, 387, 378, 379};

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
  FlickerProp() = default;
  // Picture FLICKER_ENTRY at (x, y); SPACE runs the action, when one is given.
  FlickerProp(int32_t x, int32_t y, Action* action = nullptr);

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
  Statue() = default;
  // Statue n (0..5) at (x, y): its own picture and its word of the player
  // state (statue_word(n)). Any other n is a statue already broken.
  Statue(int32_t x, int32_t y, int32_t n);

  int32_t frame() const override { return state != nullptr ? static_cast<int32_t>(*state >= 2 ? 2 : *state) : 2; }
  bool is_at(int32_t x, int32_t y) const override { return frame() < 2 && on_tile(x, y); }
  bool faced_at(int32_t x, int32_t y) const override { return frame() < 2 && on_tile(x, y); }
  bool is_drawn_first() const override { return frame() > 1; }
  // Intact: its own first picture; cracked or broken: the shared remains.
  void draw(WorldScreen& world) override;
  // An intact statue's battle starts; a cracked one breaks. When no battle
  // starts, the cracking is not left waiting for some later won battle.
  void on_basic_action(WorldScreen& world) override;

  // The statue's number n; statue_cracked fights rule battle 22 + n for it.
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
  StoryCrossing() = default;
  // Picture CROSSING_ENTRY at (x, y).
  StoryCrossing(int32_t x, int32_t y);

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
