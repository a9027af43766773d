/*
 * Looks up item names and descriptions in the item table and passes them as rows of text to the
 * framed box drawer, which gets its tiles from g_window_tiles.
 */
#include "world/item_panels.h"

#include "shell/window_frame.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

constexpr int32_t PANEL_X = 480;
constexpr int32_t PANEL_Y = 32;
constexpr int32_t PANEL_COLUMNS = 16;

}  // namespace

void draw_item_description(int32_t id, int32_t x, int32_t y) {
  DescriptionLines lines;
  wrap_description(item_description(id), lines);
  const char* rows[DESCRIPTION_LINES];
  for (int32_t i = 0; i < DESCRIPTION_LINES; ++i) rows[i] = lines[i];
  draw_framed_text_box(g_window_tiles, rows, DESCRIPTION_LINES, x, y, DESCRIPTION_COLUMNS, DESCRIPTION_LINES);
}

void draw_carried_items_panel() {
  const char* names[CARRIED_SLOTS];
  // The cast can turn a very large slot word negative; item_name answers such an id with the empty
  // slot's blank name.
  for (int32_t i = 0; i < CARRIED_SLOTS; ++i) names[i] = item_name(static_cast<int32_t>(g_player_state[PS_CARRIED + i]));
  draw_framed_text_box(g_window_tiles, names, CARRIED_SLOTS, PANEL_X, PANEL_Y, PANEL_COLUMNS, CARRIED_SLOTS);
}
