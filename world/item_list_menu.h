#pragma once
// The item lists of the game menu and the tool menu: one row per slot of
// the carried items or of the toolbag, the slot's item name (blank for an
// empty slot), and under the list the description of the highlighted item.
// Each kind of list gives the choice of a row its own meaning: use, equip
// or drop.

#include <cstdint>

#include "shell/menu_screen.h"
#include "shell/notice_box.h"

class ItemListMenu : public MenuScreen {
 public:
  static constexpr int32_t ROWS = 16;

  ItemListMenu();

  // The rows refreshed with the cursor on row 1, then the plain run, which
  // opens on the first row.
  void run(ScreenBase* parent) override;
  // The list, the description of the highlighted row's item under it and,
  // when there is one, the prompt line near the bottom.
  void draw_body() override;

  // The first player-state word of the list's slots, and its box.
  virtual int32_t first_word() const;
  virtual int32_t box_x() const { return 470; }
  virtual int32_t box_y() const { return 60; }

  uint32_t& slot(int32_t row) const;
  int32_t item_in_row(int32_t row) const;
  const char* row_text(int32_t row) const;
  int32_t row_count() const { return ROWS; }
  int32_t text_width() const { return 16; }
  // Compacts the inventory, then reads the slots into the rows; the cursor
  // stays where it was asked to be, inside the rows.
  void prepare(int32_t new_cursor);

  // A line a scene shows under its list (the smith asking for a gift); null
  // for none. Not owned.
  const char* prompt = nullptr;

 private:
  const char* rows_[ROWS] = {};
};

// The same over the toolbag's slots.
class ToolListMenu : public ItemListMenu {
 public:
  int32_t first_word() const override;
  int32_t box_x() const override { return 438; }
  int32_t box_y() const override { return 92; }
};

// Uses the chosen item (tools are used with ENTER once in hand, not here);
// an item used up leaves what the use puts in its place.
class UseItemList : public ItemListMenu {
 public:
  void select(int32_t row) override;
};

// Empties the chosen slot unless the item must be kept.
class DropItemList : public ItemListMenu {
 public:
  void select(int32_t row) override;
};

class DropToolList : public ToolListMenu {
 public:
  void select(int32_t row) override;
};

// Puts the chosen tool in hand, or refuses; the notice takes the list's
// place over the menu.
class EquipItemList : public ItemListMenu {
 public:
  EquipItemList();
  void select(int32_t row) override;

  NoticeBox set_notice;
  NoticeBox refusal;
};

class EquipToolList : public ToolListMenu {
 public:
  EquipToolList();
  void select(int32_t row) override;

  NoticeBox set_notice;
  NoticeBox refusal;
};
