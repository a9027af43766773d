#pragma once
// Using an item: ENTER on the world uses the tool in hand, the game menu's
// "Use Item" list uses a carried item that is not a tool. Both go through
// use_item, which applies the item's effect, shows its message (a one-line
// notice over the top screen; the effect has already happened when it
// shows) and answers 1 when the item is used up. The effects are installed
// in g_item_user by install_item_use(); without them using an item does
// nothing.

#include <cstdint>

#include "shell/notice_box.h"

extern int32_t (*g_item_user)(int32_t id);

int32_t use_item(int32_t id);

// The carried slot (0..15) whose item is being used, for the effects that
// take the item out themselves; -1 while no list is using a slot (ENTER).
extern int32_t g_item_use_slot;

// Puts the item effects behind use_item.
void install_item_use();

// The whistle makes the townsfolk jump about for a while; 0.
int32_t blow_whistle();
// The willow switch: the objects in front of the hero hurry; 0.
int32_t hurry_faced_objects_now();

inline constexpr uint32_t PROTECTION_TICKS = 9000;
inline constexpr int32_t WHISTLE_TICKS = 30;

// A notice whose closing also lays the hero down in camp: the holy sand's
// and the tent's.
class CampNotice : public NoticeBox {
 public:
  using NoticeBox::NoticeBox;
  void close() override;
};
