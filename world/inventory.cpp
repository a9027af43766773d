#include "world/inventory.h"

#include "world/item_table.h"
#include "world/player_state.h"

namespace {

uint32_t* carried() { return g_player_state + PS_CARRIED; }
uint32_t* toolbag() { return g_player_state + PS_TOOLBAG; }

// Slot values are compared as stored; an id that is no item matches
// nothing a slot can sensibly hold.
bool holds(uint32_t slot, int32_t id) { return id >= 0 && slot == static_cast<uint32_t>(id); }

int32_t count_in(const uint32_t* slots, int count, int32_t id) {
  int32_t n = 0;
  for (int i = 0; i < count; ++i) n += holds(slots[i], id) ? 1 : 0;
  return n;
}

// The first slot holding id, or -1.
int find_in(const uint32_t* slots, int count, int32_t id) {
  for (int i = 0; i < count; ++i) {
    if (holds(slots[i], id)) return i;
  }
  return -1;
}

// Closes the gaps in one pass: at each position whose slot before it is
// empty, everything from there moves down one place. The loop goes on past
// the slot that was just filled, so a gap that follows another gap is only
// moved, not closed.
void close_gaps_once(uint32_t* slots, int count) {
  for (int p = 1; p <= count; ++p) {
    if (slots[p - 1] != 0) continue;
    for (int j = p; j < count; ++j) slots[j - 1] = slots[j];
    slots[count - 1] = 0;
  }
}

}  // namespace

bool toolbag_carried() { return count_in(carried(), CARRIED_SLOTS, ITEM_TOOLBAG) > 0; }

int32_t toolbag_count(int32_t id) { return toolbag_carried() ? count_in(toolbag(), TOOLBAG_SLOTS, id) : 0; }

int32_t count_carried(int32_t id) { return count_in(carried(), CARRIED_SLOTS, id); }

int32_t count_item(int32_t id) { return count_carried(id) + toolbag_count(id); }

bool fits_in_toolbag(int32_t id) {
  return toolbag_carried() && item_is_tool(id) && toolbag_count(id) == 0 &&
         find_in(toolbag(), TOOLBAG_SLOTS, ITEM_NONE) >= 0;
}

bool has_room_for_item(int32_t id) { return fits_in_toolbag(id) || find_in(carried(), CARRIED_SLOTS, ITEM_NONE) >= 0; }

void add_item(int32_t id) {
  if (fits_in_toolbag(id)) {
    put_in_toolbag(id);
  } else {
    const int slot = find_in(carried(), CARRIED_SLOTS, ITEM_NONE);
    if (slot >= 0) carried()[slot] = static_cast<uint32_t>(id);
  }
  compact_inventory();
}

int32_t put_in_toolbag(int32_t id) {
  const int slot = find_in(toolbag(), TOOLBAG_SLOTS, ITEM_NONE);
  if (slot < 0) return PS_TOOLBAG + TOOLBAG_SLOTS;
  toolbag()[slot] = static_cast<uint32_t>(id);
  return PS_TOOLBAG + slot;
}

void remove_item(int32_t id) {
  const int slot = find_in(carried(), CARRIED_SLOTS, id);
  if (slot >= 0) {
    carried()[slot] = 0;
  } else if (toolbag_carried()) {
    // Without the toolbag its words are not the hero's: a tool left in them
    // is not owned, and removing what is not owned changes no slot.
    const int tool = find_in(toolbag(), TOOLBAG_SLOTS, id);
    if (tool >= 0) toolbag()[tool] = 0;
  }
  compact_inventory();
  drop_unowned_held_tool();
  restore_book();
}

void compact_inventory() {
  if (toolbag_carried()) {
    for (int i = 0; i < CARRIED_SLOTS; ++i) {
      const int32_t item = static_cast<int32_t>(carried()[i]);
      if (fits_in_toolbag(item)) {
        put_in_toolbag(item);
        carried()[i] = 0;
      }
    }
    close_gaps_once(toolbag(), TOOLBAG_SLOTS);
  }
  close_gaps_once(carried(), CARRIED_SLOTS);
  drop_unowned_held_tool();
}

void drop_unowned_held_tool() {
  uint32_t& held = g_player_state[PS_HELD_TOOL];
  if (count_item(static_cast<int32_t>(held)) == 0) held = 0;
}

void restore_book() {
  if (g_object_states[OS_NAVIGATION_BOOK] == 0 && count_item(ITEM_BOOK) == 0 &&
      g_player_state[PS_BOOK_READ] == 0 && has_room_for_item(ITEM_BOOK)) {
    add_item(ITEM_BOOK);
  }
}

void select_next_tool() {
  uint32_t& held = g_player_state[PS_HELD_TOOL];
  const auto owned_tool = [](int32_t id) { return item_is_tool(id) && count_item(id) > 0; };
  // The held word comes from the saved game; nothing past the table is a tool.
  const int32_t from = held < ITEM_COUNT ? static_cast<int32_t>(held) : ITEM_COUNT;
  for (int32_t id = from + 1; id < ITEM_COUNT; ++id) {
    if (owned_tool(id)) {
      held = static_cast<uint32_t>(id);
      return;
    }
  }
  if (held <= 1) return;
  for (int32_t id = 1; id < from; ++id) {
    if (owned_tool(id)) {
      held = static_cast<uint32_t>(id);
      return;
    }
  }
}
