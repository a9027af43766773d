/*
 * Runs the shop windows: a list of wares with an Exit row below them, the gold box, the carried
 * items and a description of the ware under the cursor. A shop supplies its wares by row, and
 * prepare turns them into the menu's texts before the window opens and again after each purchase
 * attempt, since buying can change the list. Payment goes through buy_item, which works directly
 * on the gold word of the player state.
 */
#include "world/shop_menu.h"

#include <cstdio>
#include <iterator>

#include "shell/global_screens.h"
#include "shell/window_frame.h"
#include "world/inventory.h"
#include "world/item_panels.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

constexpr Ware JAGAIMO_WARES[] = {
    {ITEM_WHISTLE, 20},         {ITEM_HERB, 30},         {ITEM_ODAICON_BLESSING, 120},
    {ITEM_ODAICON_CIRCLE, 200}, {ITEM_SLIME_SHAKER, 400}, {ITEM_SHARK_REPELLANT, 1000},
};
static_assert(std::size(JAGAIMO_WARES) == 6);

constexpr Ware TOWN_STORE_WARES[] = {
    {ITEM_HERB, 30}, {ITEM_TWOLEAF, 75}, {ITEM_ODAICON_CIRCLE, 150}, {ITEM_ODAICON_BLESSING, 200}};
static_assert(std::size(TOWN_STORE_WARES) == 4);

constexpr int32_t SHOP_X = 16;
constexpr int32_t SHOP_Y = 80;
constexpr int32_t DESCRIPTION_X = 152;
constexpr int32_t DESCRIPTION_Y = 380;
constexpr int32_t GOLD_BOX_X = 48;
constexpr int32_t GOLD_BOX_Y = 16;
constexpr int32_t GOLD_BOX_COLUMNS = 7;

Ware ware_of(const Ware* wares, int32_t count, int32_t row) {
  return row >= 0 && row < count ? wares[row] : Ware{ITEM_NONE, 0};
}

// The errand ware is on sale while there is an errand and its item is not owned.
bool errand_on_sale() { return errand_item() != ITEM_NONE && count_item(errand_item()) == 0; }

}  // namespace

// Returns 1 only when the item was bought. Every test comes before the gold is touched, so a
// refusal costs nothing. Gold is unsigned, so subtracting without the price test would wrap to a
// huge sum.
int32_t buy_item(ScreenBase* screen, int32_t id, uint32_t price) {
  uint32_t& gold = g_player_state[PS_GOLD];
  // A purse exactly at the cap buys nothing until the ship is owned: with a cap of 99999, 99999
  // gold is refused even a 20 gold whistle, while 99998 passes.
  if (gold == g_player_state[PS_GOLD_CAP] && g_player_state[PS_SHIP_OWNED] == 0) {
    g_not_your_money_notice.run(screen);
    return 0;
  }
  if (gold < price) {
    g_no_money_notice.run(screen);
    return 0;
  }
  if (!has_room_for_item(id)) {
    g_no_room_notice.run(screen);
    return 0;
  }
  gold -= price;
  add_item(id);
  return 1;
}

const char* ShopMenu::row_text(int32_t row) {
  if (row < 0 || row >= item_count() || row >= MAX_ROWS) return "Exit";
  const Ware w = ware_at(row);
  // The row is formatted into a buffer of the shop's width; the names are
  // plain letters, so the cut never splits a character.
  std::snprintf(row_buffers_[row], static_cast<size_t>(text_width() + 1), "%s %u", item_name(w.item), w.price);
  return row_buffers_[row];
}

void ShopMenu::prepare() {
  count = item_count() + 1;
  if (count > MAX_ROWS) count = MAX_ROWS;
  for (int32_t i = 0; i < count; ++i) rows_[i] = row_text(i);
  // The list can shrink under the cursor. With the errand ware on row 6 and Exit on row 7, buying
  // it leaves seven rows, and a cursor on row 7 moves back to 6.
  if (cursor >= count) cursor = count - 1;
  if (cursor < 0) cursor = 0;
  compact_inventory();
  rows = MAX_ROWS;
  width = text_width();
  x = SHOP_X;
  y = SHOP_Y;
  texts = rows_;
}

void ShopMenu::run(ScreenBase* new_parent) {
  prepare();
  MenuScreen::run(new_parent);
}

void ShopMenu::select(int32_t row) {
  if (row >= item_count()) {
    close();
    return;
  }
  buy_item(this, item_at(row), price_at(row));
  prepare();
}

void ShopMenu::draw_body() {
  MenuScreen::draw_body();
  // The Exit row has no ware, so no description is drawn for it.
  if (cursor >= 0 && cursor < item_count()) draw_item_description(item_at(cursor), DESCRIPTION_X, DESCRIPTION_Y);
  char gold[16];
  std::snprintf(gold, sizeof gold, "%u", g_player_state[PS_GOLD]);
  const char* lines[2] = {"  Gold", gold};
  draw_framed_text_box(g_window_tiles, lines, 2, GOLD_BOX_X, GOLD_BOX_Y, GOLD_BOX_COLUMNS, 2);
  draw_carried_items_panel();
}

int32_t JagaimoShopMenu::item_count() const {
  return static_cast<int32_t>(std::size(JAGAIMO_WARES)) + (errand_on_sale() ? 1 : 0);
}

Ware JagaimoShopMenu::ware_at(int32_t row) const {
  const int32_t fixed = static_cast<int32_t>(std::size(JAGAIMO_WARES));
  // The errand ware takes row 6, just after the six fixed ones, and goes once the hero owns the
  // item.
  if (row == fixed && errand_on_sale()) return {errand_item(), static_cast<uint32_t>(errand_item_price())};
  return ware_of(JAGAIMO_WARES, fixed, row);
}

Ware TownStoreMenu::ware_at(int32_t row) const {
  return ware_of(TOWN_STORE_WARES, static_cast<int32_t>(std::size(TOWN_STORE_WARES)), row);
}
