#pragma once
// When slimes attack. After every step of the hero the world asks whether a
// random battle starts here; items and placed objects ask for battles of
// their own by setting one pending. This holds that decision: the zones of
// the map (the rule's special zones, the sea, the dark caves), the odds of
// a step, which battle a pending battle becomes, and the small random finds
// of the gathering tools, which a battle always guards.
//
// The world screen and the battle steps call through world/encounter.h;
// install_encounter_rule() puts the operations below behind those calls.

#include <cstdint>

// ---- Where the hero is ---------------------------------------------------------
// The map of the hero, -1 while no world runs.
int32_t current_map();

// The rule's zone of the current map, 1..33, or 0 outside every zone. Maps
// 55 and 56 are zone 20 while the complication is owned; maps 83 and 153
// are zone 27 only once the headdress is owned or handed over.
int32_t special_zone();
bool in_special_zone();
// The sea zone of the current map, 1..7 (maps 85..97), or 0.
int32_t sea_zone();
bool in_sea_zone();
// Maps 10..13 once the captives are rescued.
bool in_dark_cave();
// The blank book is in hand: battles ask the book's questions.
bool book_in_hand();

// Whether slimes may appear on the hero's tile: never on a hill; in every
// zone, on the sea maps and in the dark caves; elsewhere only on the open
// maps 0, 1, 23, 40, 43, 54, 78, 79 and 80.
bool encounter_allowed_here();

// The random test of one step: the rule's own roll in its zones; in woods
// 1 in 4 (1 in 32 under protection); in the dark caves 1 in 16 (1 in 32);
// on sea water 1 in 32; never on other water or a hill; elsewhere by the
// gold carried and the recent escapes.
bool encounter_check();

// ---- Random finds ----------------------------------------------------------------
struct RandomFind {
  int32_t item;
  int32_t weight;
};

// The tools' finds: one of the first `count` pairs, each as likely as its
// weight. Where slimes may appear the find is held for the next won battle
// and that battle is set pending; elsewhere it is lost silently.
void random_treasure(const RandomFind* pairs, int32_t count);
// The pick a roll of 1..total weight gives: the first pair at which the
// roll, less one, minus the weights walked, turns negative.
int32_t random_find_item(const RandomFind* pairs, int32_t count, uint32_t roll);

// The sickle's herbs, the pick's rocks, the woodaxe's sticks and the
// shovel's stones.
void find_herbs();
void find_rocks();
void find_sticks();
void find_stones();

inline constexpr int32_t HERB_FINDS_USED = 5;
inline constexpr int32_t ROCK_FINDS_USED = 7;
inline constexpr int32_t STICK_FINDS_USED = 6;
inline constexpr int32_t STONE_FINDS_USED = 6;
extern const RandomFind HERB_FINDS[6];
extern const RandomFind ROCK_FINDS[7];
extern const RandomFind STICK_FINDS[6];
extern const RandomFind STONE_FINDS[6];
