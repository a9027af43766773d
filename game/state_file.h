#pragma once
// The contents of a save state or quick save: the 1,024 player-state words,
// little-endian, with no header (4,096 bytes). A file is only as good as
// its values: the area ids, item ids and small counters it holds become
// indexes into the game's tables, so each is checked before the state is
// used, and a value outside its range is mended.

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t STATE_FILE_WORDS = 1024;
inline constexpr uint32_t STATE_FILE_BYTES = STATE_FILE_WORDS * 4;

// Takes the words of a state file from its first bytes, in order, into
// `words`; the words the bytes do not hold in full are left as they were.
// The number of whole words taken, at most 1,024.
uint32_t state_words_from_bytes(const uint8_t* data, size_t size, uint32_t* words);

// The values of a state that lie outside their ranges, one bit each.
inline constexpr uint32_t STATE_FAULT_SLEEP_AREA = 1u << 0;   // the sleeping place names no area
inline constexpr uint32_t STATE_FAULT_SHIP_AREA = 1u << 1;    // the ship lies in no area
inline constexpr uint32_t STATE_FAULT_SHIP_FACING = 1u << 2;  // owned ship facing no direction
inline constexpr uint32_t STATE_FAULT_ITEMS = 1u << 3;        // held, carried or toolbag word past the item table
inline constexpr uint32_t STATE_FAULT_ERRAND = 1u << 4;       // errand stage past the last
inline constexpr uint32_t STATE_FAULT_WEAPON = 1u << 5;
inline constexpr uint32_t STATE_FAULT_OUTFIT = 1u << 6;

// 0 when every checked value is in its range.
uint32_t state_faults(const uint32_t* words);
// Brings every checked value into its range, touching nothing else: a
// sleeping place in no area becomes the bed at home, a ship in no area goes
// back to its mooring, an item id past the table empties its slot, an
// errand stage past the last becomes the last, an unknown weapon or outfit
// the first one, an owned ship's unknown facing east.
void mend_state(uint32_t* words);
// The sleeping place becomes the hero's bed at home.
void sleep_at_home(uint32_t* words);
