#pragma once
// The invisible objects set off by the hero's step onto their tile: beds,
// warp machines and the sleeping spot of the last rest. They neither block
// their tile nor are faced nor drawn (the bed is the map's own picture).
//
//   spawn.place<Bed>(x, y, REST_BED);            // or REST_GUEST_BED, REST_ROUGH
//   spawn.place<WarpMachine>(x, y, 56, 17, 1);   // to area 56, tile 17,1
//   spawn.place<SleepSpot>(x, y);

#include <cstdint>

#include "npcs/effect_steps.h"
#include "npcs/treasure_actions.h"
#include "world/sleep.h"
#include "world/townsfolk.h"

// A bed: "    Rest now?", Yes chosen at first; Yes lays the hero down with
// the bed's rest type. An area whose bed says something first derives from
// it and sets action to its own sequence ending with ask.
class Bed : public TalkSpot {
 public:
  Bed(int32_t x, int32_t y, int32_t rest_type);

  InnYesNoBox question;
  RestQuestion ask;
};

// Sends the hero to another area's tile.
class WarpMachine : public TalkSpot {
 public:
  WarpMachine(int32_t x, int32_t y, int32_t area, int32_t to_x, int32_t to_y);

  WarpByMachine warp;
};

// Where the hero lies down for the last rest with the egg (rest type 8).
// The egg is asked for at every step onto the spot: once the rest has taken
// it, the spot is only a tile again.
class SleepSpot : public TalkSpot {
 public:
  SleepSpot(int32_t x, int32_t y);

  void on_touch(WorldScreen& world) override;

  RestAction rest;
};
