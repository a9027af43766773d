#pragma once
// The two shops: a list of wares with their prices and a last row "Exit".
// Choosing a ware buys it (or shows why not) and the list stays open with
// its rows refreshed; "Exit" or Esc leaves. Beside the list the shop shows
// the highlighted ware's description, the hero's gold and what he carries.
// Each shop is a member of the shopkeeper the shop's area places.

#include <cstdint>

#include "shell/menu_screen.h"

// Buys an item for a price: refused with a notice over the screen when the
// gold sits exactly at the cap without a ship ("I don't believe all this is
// your money!"), when it is below the price, or when there is no room; a
// refusal changes nothing. 1 when bought.
int32_t buy_item(ScreenBase* screen, int32_t id, uint32_t price);

struct Ware {
  int32_t item;
  uint32_t price;
};

class ShopMenu : public MenuScreen {
 public:
  static constexpr int32_t MAX_ROWS = 16;
  static constexpr int32_t ROW_BUFFER = 32;

  // The rows refreshed, then the plain run, which opens on the first row.
  void run(ScreenBase* parent) override;
  // A ware is bought and the rows refreshed; "Exit" closes the shop.
  void select(int32_t row) override;
  // The list; the highlighted ware's description; the gold; the carried items.
  void draw_body() override;

  virtual int32_t item_count() const = 0;
  // The ware of a row; {0, 0} past the wares.
  virtual Ware ware_at(int32_t row) const = 0;
  virtual int32_t text_width() const = 0;
  int32_t item_at(int32_t row) const { return ware_at(row).item; }
  uint32_t price_at(int32_t row) const { return ware_at(row).price; }
  // "name price" for a ware, "Exit" past them.
  const char* row_text(int32_t row);
  // Entries = wares + 1; the cursor keeps its row or, when the rows shrank
  // below it, takes the last; the inventory is compacted.
  void prepare();

 private:
  char row_buffers_[MAX_ROWS][ROW_BUFFER] = {};
  const char* rows_[MAX_ROWS] = {};
};

// The village shop of Jagaimo: six wares, and the errand item the hero's
// brother asks for while the hero has none.
class JagaimoShopMenu : public ShopMenu {
 public:
  int32_t item_count() const override;
  Ware ware_at(int32_t row) const override;
  int32_t text_width() const override { return 26; }
};

// The town store of the nameless village: four wares.
class TownStoreMenu : public ShopMenu {
 public:
  int32_t item_count() const override { return 4; }
  Ware ware_at(int32_t row) const override;
  int32_t text_width() const override { return 23; }
};
