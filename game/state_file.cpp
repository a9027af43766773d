/*
 * Turns the bytes of a saved state into words and brings the checked words into range.
 * state_faults only reads and reports; mend_state asks it first, then writes a default over
 * whatever it names. Both find the item slots through is_item_word, so a slot added there is
 * checked and mended alike. Coordinates are not checked by themselves, only replaced together with
 * their area.
 */
#include "game/state_file.h"

#include <algorithm>

#include "platform/byte_stream.h"
#include "platform/keys.h"
#include "world/areas.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace {

// Where a ship is moored when the hero is given it.
constexpr WarpRecord SHIP_MOORING = {0, 4, 5};

bool is_item_word(int i) {
  return i == PS_HELD_TOOL || (i >= PS_CARRIED && i < PS_CARRIED + CARRIED_SLOTS) ||
         (i >= PS_TOOLBAG && i < PS_TOOLBAG + TOOLBAG_SLOTS);
}

// The bound comes before the cast, since a word such as 0xFFFFFFFF would otherwise reach find_area
// as a negative id.
bool names_area(uint32_t id) { return id <= static_cast<uint32_t>(INT32_MAX) && find_area(static_cast<int32_t>(id)); }

bool facing_fits(const uint32_t* words) {
  const uint32_t facing = words[PS_SHIP_FACING];
  // Counts on the four directions being consecutive values with left lowest and right highest.
  if (facing >= DIRECTION_LEFT && facing <= DIRECTION_RIGHT) return true;
  // A ship never given has never faced anywhere.
  return words[PS_SHIP_OWNED] == 0 && facing == DIRECTION_NONE;
}

}  // namespace

uint32_t state_words_from_bytes(const uint8_t* data, size_t size, uint32_t* words) {
  // A partial word at the end is dropped: 10 bytes give 2 words. The minimum is taken as size_t,
  // so a huge size cannot wrap when narrowed.
  const uint32_t whole = static_cast<uint32_t>(std::min<size_t>(size / 4, STATE_FILE_WORDS));
  for (uint32_t i = 0; i < whole; ++i) words[i] = load_u32_le(data + 4 * i);
  return whole;
}

uint32_t state_faults(const uint32_t* words) {
  uint32_t faults = 0;
  if (!names_area(words[PS_SLEEP_MAP])) faults |= STATE_FAULT_SLEEP_AREA;
  if (!names_area(words[PS_SHIP_MAP])) faults |= STATE_FAULT_SHIP_AREA;
  if (!facing_fits(words)) faults |= STATE_FAULT_SHIP_FACING;
  // The bound is the end of the toolbag, so an item range placed after it would need a higher one
  // here and in mend_state.
  for (int i = 0; i < PS_TOOLBAG + TOOLBAG_SLOTS; ++i) {
    if (is_item_word(i) && words[i] >= static_cast<uint32_t>(ITEM_COUNT)) faults |= STATE_FAULT_ITEMS;
  }
  if (words[PS_ERRAND_STAGE] > static_cast<uint32_t>(ERRAND_STAGE_LAST)) faults |= STATE_FAULT_ERRAND;
  if (words[PS_WEAPON] >= static_cast<uint32_t>(WEAPON_COUNT)) faults |= STATE_FAULT_WEAPON;
  if (words[PS_OUTFIT] >= static_cast<uint32_t>(OUTFIT_COUNT)) faults |= STATE_FAULT_OUTFIT;
  return faults;
}

void sleep_at_home(uint32_t* words) {
  words[PS_SLEEP_MAP] = static_cast<uint32_t>(HOME_BED.area);
  words[PS_SLEEP_X] = static_cast<uint32_t>(HOME_BED.x);
  words[PS_SLEEP_Y] = static_cast<uint32_t>(HOME_BED.y);
}

void mend_state(uint32_t* words) {
  const uint32_t faults = state_faults(words);
  if (faults & STATE_FAULT_SLEEP_AREA) sleep_at_home(words);
  if (faults & STATE_FAULT_SHIP_AREA) {
    words[PS_SHIP_MAP] = static_cast<uint32_t>(SHIP_MOORING.area);
    words[PS_SHIP_X] = static_cast<uint32_t>(SHIP_MOORING.x);
    words[PS_SHIP_Y] = static_cast<uint32_t>(SHIP_MOORING.y);
  }
  if (faults & STATE_FAULT_SHIP_FACING) {
    // Either value passes facing_fits, so the mended state no longer reports this fault.
    words[PS_SHIP_FACING] = words[PS_SHIP_OWNED] != 0 ? DIRECTION_RIGHT : DIRECTION_NONE;
  }
  // The fault bit does not say which slot is bad, so each item word is tested again.
  for (int i = 0; i < PS_TOOLBAG + TOOLBAG_SLOTS; ++i) {
    if (is_item_word(i) && words[i] >= static_cast<uint32_t>(ITEM_COUNT)) words[i] = ITEM_NONE;
  }
  if (faults & STATE_FAULT_ERRAND) words[PS_ERRAND_STAGE] = ERRAND_STAGE_LAST;
  if (faults & STATE_FAULT_WEAPON) words[PS_WEAPON] = WEAPON_FARM_HOE;
  if (faults & STATE_FAULT_OUTFIT) words[PS_OUTFIT] = OUTFIT_FARM_CLOTHES;
}
