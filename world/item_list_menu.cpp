/*
 * Shows inventory slots as menu rows and uses, drops or equips the chosen one. A row is a word of
 * the player state counted from first_word(), so the same code serves the carried slots and the
 * toolbag. After a slot changes, prepare() must run, because it compacts the slots and rebuilds
 * the row texts.
 */
#include "world/item_list_menu.h"

#include "shell/window_frame.h"
#include "world/inventory.h"
#include "world/item_panels.h"
#include "world/item_table.h"
#include "world/item_use.h"
#include "world/player_state.h"

namespace {

constexpr const char* TOOL_SET_TEXT = "Tool set (press Enter to use)";
constexpr const char* CANT_EQUIP_TEXT = "This can't be equipped.";

// The description box stands this far under the list's corner.
constexpr int32_t DESCRIPTION_X = 336 - 3 * 16;
constexpr int32_t DESCRIPTION_BELOW = 320;
constexpr int32_t PROMPT_Y = 536;

// A tool is held without leaving its slot, so it goes on counting as owned.
void equip(const ItemListMenu& list, int32_t row, NoticeBox& set_notice, NoticeBox& refusal) {
  const int32_t id = list.item_in_row(row);
  if (item_is_tool(id)) {
    g_player_state[PS_HELD_TOOL] = static_cast<uint32_t>(id);
    set_notice.run(list.parent);
  } else {
    refusal.run(list.parent);
  }
}

}  // namespace

ItemListMenu::ItemListMenu() { texts = rows_; }

int32_t ItemListMenu::first_word() const { return PS_CARRIED; }
int32_t ToolListMenu::first_word() const { return PS_TOOLBAG; }

uint32_t& ItemListMenu::slot(int32_t row) const { return g_player_state[first_word() + row]; }

// A row outside the list reads as no item, because slot() itself does no range check.
int32_t ItemListMenu::item_in_row(int32_t row) const {
  return row >= 0 && row < ROWS ? static_cast<int32_t>(slot(row)) : ITEM_NONE;
}

const char* ItemListMenu::row_text(int32_t row) const { return item_name(item_in_row(row)); }

void ItemListMenu::prepare(int32_t new_cursor) {
  count = row_count();
  // A cursor outside the rows lands on the last one.
  cursor = new_cursor >= 0 && new_cursor < count ? new_cursor : count - 1;
  // Compacting comes before the texts are read; otherwise rows could name items that have since
  // moved.
  compact_inventory();
  for (int32_t i = 0; i < ROWS; ++i) rows_[i] = row_text(i);
  rows = ROWS;
  width = text_width();
  x = box_x();
  y = box_y();
}

void ItemListMenu::run(ScreenBase* new_parent) {
  prepare(1);
  MenuScreen::run(new_parent);
}

void ItemListMenu::draw_body() {
  MenuScreen::draw_body();
  draw_item_description(item_in_row(cursor), DESCRIPTION_X, y + DESCRIPTION_BELOW);
  if (prompt != nullptr) {
    // A prompt of 20 characters takes 320 of the 800, so its box starts at 240 - 16 = 224.
    const int32_t n = character_count(prompt);
    draw_framed_text_box(g_window_tiles, &prompt, 1, (800 - 16 * n) / 2 - 16, PROMPT_Y, n, 1);
  }
}

void UseItemList::select(int32_t row) {
  const int32_t id = item_in_row(row);
  if (item_is_tool(id)) return;
  // Cleared first, so that what an earlier use left behind cannot land in this slot.
  g_item_left_by_use = ITEM_NONE;
  g_item_use_slot = row;
  const int32_t used_up = use_item(id);
  g_item_use_slot = -1;
  // The use may have moved the slots itself (the sleeping potion empties
  // its own): only a slot that still holds the item takes what is left.
  if (used_up != 0 && slot(row) == static_cast<uint32_t>(id)) slot(row) = static_cast<uint32_t>(g_item_left_by_use);
  prepare(row);
  drop_unowned_held_tool();
}

void DropItemList::select(int32_t row) {
  if (item_is_kept(item_in_row(row))) return;
  slot(row) = ITEM_NONE;
  prepare(row);
  drop_unowned_held_tool();
  restore_book();
  // restore_book may have added the book, so the rows are built a second time.
  prepare(row);
}

void DropToolList::select(int32_t row) {
  if (item_is_kept(item_in_row(row))) return;
  slot(row) = ITEM_NONE;
  prepare(row);
  drop_unowned_held_tool();
}

EquipItemList::EquipItemList() : set_notice(TOOL_SET_TEXT), refusal(CANT_EQUIP_TEXT) {}
void EquipItemList::select(int32_t row) { equip(*this, row, set_notice, refusal); }

EquipToolList::EquipToolList() : set_notice(TOOL_SET_TEXT), refusal(CANT_EQUIP_TEXT) {}
void EquipToolList::select(int32_t row) { equip(*this, row, set_notice, refusal); }
