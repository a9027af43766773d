#pragma once
// The steps of the story's scenes that change the game: give or take an
// item, set a story word, charge a toll, fill a chest again. Each makes its
// change and ends at once, so the node that started it goes straight on;
// the warp machine's step and the egg's note are the two that do not end
// (the first hands the hero to another area, the second is a chest's
// follow-up hook, run without an owner).

#include <cstdint>

#include "battle/egg_nest_action.h"
#include "world/action.h"

// A step that makes its change and ends.
class EffectStep : public Action {
 public:
  void execute(WorldScreen* context) final;
  virtual void apply() = 0;
};

// One more of the item (nothing when there is no room: scenes that give
// the artifacts, the storehouse key or the book ask for room first).
class GiveItemStep : public EffectStep {
 public:
  explicit GiveItemStep(int32_t item_id) : item(item_id) {}
  void apply() override;

  int32_t item;
};

// An empty branch.
class SkipStep : public EffectStep {
 public:
  void apply() override {}
};

// The chest whose follow-up is running (g_current_object_state) is full
// again, so that what it gives can be taken later; nothing while no chest's
// follow-up runs.
class RefillCurrentObject : public EffectStep {
 public:
  void apply() override;
};

// Story word n of the player state becomes 1.
void set_story_word(int n);

template <int N>
class SetWordStep : public EffectStep {
 public:
  void apply() override { set_story_word(N); }
};

using SetWord62 = SetWordStep<62>;  // silver ore delivered
using SetWord63 = SetWordStep<63>;  // copper ore delivered
using SetWord64 = SetWordStep<64>;  // wood delivered
using SetWord65 = SetWordStep<65>;  // coal delivered
using SetWord66 = SetWordStep<66>;  // the smith has everything
using SetWord70 = SetWordStep<70>;  // the map-maker asked about the book

// The three old foods, one of each: lumpy stone, salty rock, rockfish.
class TakeMineFinds : public EffectStep {
 public:
  void apply() override;
};

// The ceremonial glaive becomes the weapon; word 67 records it was given.
class GiveGlaive : public EffectStep {
 public:
  void apply() override;
};

// The tin ingot is taken; word 60.
class TakeTinIngot : public EffectStep {
 public:
  void apply() override;
};

// 77 gold; word 61. The scene asks first whether the hero has them.
class TakeToll : public EffectStep {
 public:
  static constexpr uint32_t TOLL = 77;
  void apply() override;
};

// The headdress is taken; word 99.
class TakeHeaddress : public EffectStep {
 public:
  void apply() override;
};

// The sickle is taken; word 77.
class TakeSickle : public EffectStep {
 public:
  void apply() override;
};

// Sends the hero to the machine's destination. The world performs the warp
// at the start of its next update, when no object of the old area is
// running, and keeps its own copy of the destination, as the warp frees
// this step with its machine.
class WarpByMachine : public Action {
 public:
  WarpByMachine(int32_t to_area, int32_t to_x, int32_t to_y) : area(to_area), x(to_x), y(to_y) {}

  void execute(WorldScreen* context) override;

  int32_t area;
  int32_t x;
  int32_t y;
};

// The egg chests' hook as a step: note_egg_found (battle/egg_nest_action.h).
class NoteEggFound : public Action {
 public:
  void execute(WorldScreen*) override { note_egg_found(); }
};
