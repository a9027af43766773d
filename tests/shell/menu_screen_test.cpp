/*
 * Checks menus by sending keys, counting update ticks and reading the drawn canvas back as text
 * and frame tiles. A spy built on either menu class records the selected rows instead of acting on
 * them. The fixture opens a six-entry menu over a plain screen; keys go to the screen on top, and
 * closing the menu puts the lower one back there. Many cases set the cursor directly, then look
 * where one key or direction leaves it.
 */
#include <gtest/gtest.h>

#include "shell/menu_screen.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

template <typename Base>
class SpyMenuOf : public Base {
 public:
  void select(int32_t row) override { selected.push_back(row); }
  bool uses_proportional_font() const override { return proportional; }
  std::vector<int32_t> selected;
  bool proportional = false;
};
using SpyMenu = SpyMenuOf<MenuScreen>;
using PageMenu = SpyMenuOf<PageWiseMenuScreen>;

const char* const ENTRIES[] = {"Status", "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue"};

class MenuTest : public ScreenTest {
 protected:
  // The lower screen has to run first: run(nullptr) makes it the bottom one, and the menu then
  // opens on top with it as parent.
  void SetUp() override {
    ScreenTest::SetUp();
    below.run(nullptr);
    menu.count = 6;
    menu.rows = 6;
    menu.texts = ENTRIES;
    menu.x = 32;
    menu.y = 32;
    menu.width = 12;
    menu.run(&below);
  }
  SpyScreen below;
  SpyMenu menu;
};

TEST_F(MenuTest, the_cursor_wraps_at_both_ends_and_tab_moves_down) {
  struct Case {
    int32_t from;
    int key;
    int32_t to;
  };
  // 9 is Tab. In this menu Right and Left act as Down and Up, w and s move as well, and x is
  // ignored.
  const Case cases[] = {
      {0, SDLK_UP, 5}, {5, SDLK_DOWN, 0}, {2, SDLK_DOWN, 3}, {2, SDLK_RIGHT, 3}, {2, SDLK_LEFT, 1},
      {5, 9, 0},       {1, 9, 2},         {3, 'w', 2},       {3, 's', 4},       {3, 'x', 3},
  };
  for (const Case& c : cases) {
    menu.cursor = c.from;
    press(c.key);
    EXPECT_EQ(menu.cursor, c.to) << c.from << " " << c.key;
  }
  EXPECT_TRUE(menu.selected.empty());
}

TEST_F(MenuTest, enter_or_space_selects_the_cursor_and_esc_closes) {
  menu.cursor = 4;
  press(13);
  press(' ');
  EXPECT_EQ(menu.selected, (std::vector<int32_t>{4, 4}));
  press(27);
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(MenuTest, a_held_direction_moves_on_the_press_then_on_ticks_31_and_47) {
  send(key_down(SDLK_DOWN));
  EXPECT_EQ(menu.cursor, 1);
  // The sent event and the held state are separate here, so the key is marked as down by hand
  // before the ticks start.
  g_fake_keys[SDLK_DOWN] = 1;
  std::vector<int> moves;
  for (int tick = 1; tick <= 50; ++tick) {
    const int32_t before = menu.cursor;
    menu.update();
    if (menu.cursor != before) moves.push_back(tick);
  }
  EXPECT_EQ(moves, (std::vector<int>{31, 47}));
  EXPECT_EQ(menu.cursor, 3);
}

TEST_F(MenuTest, an_opened_menu_starts_at_its_first_entry_with_the_cursor_shown) {
  menu.cursor = 4;
  menu.cursor_shown = 0;
  menu.run(&below);
  EXPECT_EQ(menu.cursor, 0);
  EXPECT_EQ(menu.cursor_shown, 1u);
  EXPECT_EQ(menu.parent, &below);
  EXPECT_EQ(menu.listener, nullptr);
}

TEST_F(MenuTest, a_menu_of_12_rows_at_320_32_of_width_24_spans_320_751_by_32_255) {
  const char* const twelve[12] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  menu.texts = twelve;
  menu.count = menu.rows = 12;
  menu.x = 320;
  menu.width = 24;
  menu.draw();
  // Width 24 plus the cursor column and two borders is 27 tiles: 320 + 27 * 16 - 1 = 751. Twelve
  // rows plus two borders are 14 tiles: 32 + 14 * 16 - 1 = 255.
  const auto map = frame_map(320, 32, 27, 14);
  EXPECT_EQ(map.front(), "0" + std::string(25, '1') + "2");
  EXPECT_EQ(map.back(), "5" + std::string(25, '6') + "7");
  EXPECT_NE(pixel(751, 255), 0x123456u);
  EXPECT_EQ(pixel(752, 255), 0x123456u);
  EXPECT_EQ(pixel(751, 256), 0x123456u);
}

TEST_F(MenuTest, entries_are_drawn_after_the_cursor_column_and_the_cursor_blinks) {
  menu.cursor = 2;
  menu.draw();
  EXPECT_EQ(cell_text(48, 48, 13), " Status      ");
  EXPECT_EQ(cell_text(48, 80, 13), "`Equip Item  ");
  for (int i = 0; i < 32; ++i) menu.update();
  menu.draw();
  EXPECT_EQ(cell_text(48, 80, 1), "`") << "still shown on tick 32";
  menu.update();
  menu.draw();
  EXPECT_EQ(cell_text(48, 80, 1), " ") << "hidden from tick 33";
  // No update runs before the next draw, so the draw itself must look at the held key.
  g_fake_keys[SDLK_UP] = 1;
  menu.draw();
  EXPECT_EQ(cell_text(48, 80, 1), "`") << "a held direction shows it";
}

TEST_F(MenuTest, rows_past_the_entries_are_blank_and_entries_past_the_rows_are_not_shown) {
  menu.rows = 8;
  menu.draw();
  EXPECT_EQ(cell_text(64, 16 + 32 + 16 * 6, 12), std::string(12, ' '));
  menu.rows = 3;
  // Without the refill the lower part of the eight-row menu would still be on the canvas.
  SDL_FillRect(canvas_, nullptr, 0x123456);
  menu.draw();
  EXPECT_EQ(cell_text(64, 48 + 32, 12), "Equip Item  ");
  EXPECT_EQ(frame_map(32, 32, 15, 5).back(), "5" + std::string(13, '6') + "7");
}

TEST_F(MenuTest, the_proportional_menu_draws_every_entry) {
  menu.proportional = true;
  menu.rows = 2;
  menu.draw();
  EXPECT_EQ(pixel(64 + 1, 48 + 8), PROP_TAG | 'S');
  EXPECT_EQ(pixel(64 + 1, 48 + 16 * 5 + 8), PROP_TAG | 'C') << "entry 5 though only 2 rows show";
}

// With no entries there is nothing to wrap over, and the null texts must not be read. The six rows
// remain and are drawn blank.
TEST_F(MenuTest, an_empty_menu_never_selects_and_keeps_its_cursor_at_zero) {
  menu.count = 0;
  menu.texts = nullptr;
  for (int key : {static_cast<int>(SDLK_UP), static_cast<int>(SDLK_DOWN), 9, 13, 32}) {
    press(key);
    EXPECT_EQ(menu.cursor, 0) << key;
  }
  EXPECT_TRUE(menu.selected.empty());
  menu.draw();
  EXPECT_EQ(cell_text(64, 48, 12), std::string(12, ' '));
}

TEST_F(MenuTest, page_wise_lists_move_a_page_at_a_time) {
  PageMenu list;
  list.count = 23;
  list.rows = 10;
  list.run(&below);
  struct Case {
    int32_t from;
    int direction;
    int32_t to;
  };
  // 23 entries at 10 rows make pages 0-9, 10-19 and 20-22. Right from 21 leaves the last page and
  // lands on row 1 of the first.
  const Case cases[] = {
      {15, DIRECTION_RIGHT, 5},  // no third page at row 5: same row of the first page
      {4, DIRECTION_LEFT, 22},   // row 4 is not on the last page: the last entry
      {1, DIRECTION_LEFT, 21},   // row 1 is
      {3, DIRECTION_RIGHT, 13}, {21, DIRECTION_RIGHT, 1}, {14, DIRECTION_LEFT, 4},
      {22, DIRECTION_DOWN, 0},  {0, DIRECTION_UP, 22},
  };
  for (const Case& c : cases) {
    list.cursor = c.from;
    list.on_direction(c.direction);
    EXPECT_EQ(list.cursor, c.to) << c.from << " " << c.direction;
  }
  EXPECT_EQ(list.rows_on_last_page(), 3);
  EXPECT_EQ(list.first_of_last_page(), 20);
  // A full last page counts 10 rows, not the remainder 20 % 10 = 0.
  list.count = 20;
  EXPECT_EQ(list.rows_on_last_page(), 10);
}

TEST_F(MenuTest, a_page_wise_list_with_no_rows_or_entries_stays_in_range) {
  PageMenu list;
  list.run(&below);
  for (int d : {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_UP}) {
    list.on_direction(d);
    EXPECT_EQ(list.cursor, 0);
  }
  list.count = 5;
  list.rows = 0;
  // A page of no rows still moves by one entry, from 0 to 1.
  list.on_direction(DIRECTION_RIGHT);
  EXPECT_EQ(list.cursor, 1);
}

}  // namespace
