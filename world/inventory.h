#pragma once
// What the hero carries: 16 carried slots and, while the toolbag is among
// them, 16 toolbag slots that take the tools (one copy of each), plus the
// tool in hand. The slots are words of the player state (world/
// player_state.h) holding item ids, 0 for an empty slot.
//
// After every change below: while the toolbag is carried no tool that fits
// it stays in the carried slots, and the held tool is 0 or something the
// hero owns. The toolbag words outlast a dropped toolbag but count for
// nothing until a toolbag is carried again.

#include <cstdint>

// Copies in the toolbag; 0 while no toolbag is carried.
int32_t toolbag_count(int32_t id);
int32_t count_carried(int32_t id);
// What the hero owns: carried plus toolbag.
int32_t count_item(int32_t id);
bool toolbag_carried();

// The toolbag is carried, id is a tool not in it yet and a toolbag slot is free.
bool fits_in_toolbag(int32_t id);
bool has_room_for_item(int32_t id);

// Into the toolbag when it fits there, else into the first free carried
// slot, else nowhere (silently: callers ask has_room_for_item when it
// matters); then compact_inventory.
void add_item(int32_t id);
// Stores id in the first free toolbag slot; the word used, or the word past
// the toolbag (60) when all 16 are taken.
int32_t put_in_toolbag(int32_t id);
// Takes one copy: the first carried slot holding it, else the first toolbag
// slot holding it while the toolbag is carried. Then compacts, lets go of a
// held tool no longer owned and gives a lost book back. An id not owned
// changes no slot.
void remove_item(int32_t id);

// Moves the tools that fit from the carried slots into the toolbag, closes
// the gaps of both lists and lets go of a held tool no longer owned. Each
// list is closed in one pass that never looks back at a slot it moved
// into, so two gaps in a row before an item close by one place only; the
// next compaction closes the other.
void compact_inventory();
void drop_unowned_held_tool();
// The navigation book comes back while its vault is emptied, the story has
// not moved past it, none is owned and there is room.
void restore_book();
// Holds the next owned tool after the one in hand, going round to the
// lowest once; the hand is kept when there is no other.
void select_next_tool();
