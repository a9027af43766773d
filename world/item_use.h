#pragma once
// Using an item from the world: the tool in hand with ENTER, and the items
// of the game menu. The item effects install their handler in
// g_item_user; without one, using an item does nothing.

#include <cstdint>

extern void (*g_item_user)(int32_t id);

void use_item(int32_t id);
