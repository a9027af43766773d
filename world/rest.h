#pragma once
// Going to sleep and waking up: what a rest writes into the player state
// before the game is saved, and what the world asks of the rest rules when
// the hero wakes at the bed of a continued game. The rest type, the
// check-in time on the game clock and the sleeping place are kept, so that
// a continued game wakes where the hero lay down and judges the rest by the
// real time that passed.

#include <cstdint>

#include "world/map.h"

// Rest types, the values of PS_REST_TYPE (0: never slept).
inline constexpr int32_t REST_NONE = 0;
inline constexpr int32_t REST_BED = 1;
inline constexpr int32_t REST_INN = 2;
inline constexpr int32_t REST_CAMP = 3;
inline constexpr int32_t REST_TAVERN = 4;
inline constexpr int32_t REST_GUEST_BED = 5;
inline constexpr int32_t REST_ROUGH = 6;
inline constexpr int32_t REST_FORCED = 7;
inline constexpr int32_t REST_ENDING = 8;
inline constexpr int32_t REST_QUICK_SAVE = 9;

// The inns put their guests in the bed at this tile of their own map.
inline constexpr int32_t INN_BED_X = 3;
inline constexpr int32_t INN_BED_Y = 2;
// The tavern's guests all sleep in one room.
inline constexpr WarpRecord TAVERN_BED = {39, 4, 5};
// Where the hero wakes when the sleeping place a file holds is no place of
// this world: his bed at home.
inline constexpr WarpRecord HOME_BED = {9, 4, 3};

// Where the hero is: the current area and his tile. The world screen of the
// running game answers through this source (a test may answer in its
// place); it is null while no world runs.
using HeroPlaceSource = WarpRecord (*)();
extern HeroPlaceSource g_hero_place_source;

// Records a rest of the type in the player state: the check-in time (the
// game clock), the rest type and the sleeping place. An inn keeps the
// current area with its bed tile, the tavern its own room, every other type
// the hero's tile; the final rest (REST_ENDING) also gives up the egg and
// marks it delivered. Without a place source the sleeping place is left as
// it was (but for the tavern's, which is always the same). Saving and what
// follows the save are the caller's.
void record_rest(int32_t type);

// What waking asks of the rest rules, which install their operations here;
// without them waking changes nothing and tells nothing.
struct RestHooks {
  // The inns' kick-out test, run before the hero is put back at his bed.
  void (*overstay_charge)() = nullptr;
  // The outcome of the rest, shown as a chain of notices over the world.
  int32_t (*wake_up)() = nullptr;
};
extern RestHooks g_rest_hooks;

void overstay_charge();
int32_t wake_up();
