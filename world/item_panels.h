#pragma once
// The two item windows of the menus and shops: the description box under
// the highlighted item, and the panel of the carried items beside a shop.

#include <cstdint>

// The item's description word-wrapped into at most three lines of 29
// characters, in a frame of 31 x 5 tiles whose corner is (x, y).
void draw_item_description(int32_t id, int32_t x, int32_t y);

// The names of the 16 carried slots, one a row (empty slots blank), in a
// frame of 18 x 18 tiles from (480, 32) to (752, 304).
void draw_carried_items_panel();
