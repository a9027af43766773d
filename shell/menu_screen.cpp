/*
 * Moves a cursor through a list of entries, draws list and cursor in a frame, and hands the chosen
 * index to select. Keys and direction events both go through the virtual move_cursor, which may
 * step outside the list, and then through wrap_cursor, which brings the cursor back; the two calls
 * belong together. The paged variant replaces only the move.
 */
#include "shell/menu_screen.h"

#include "platform/keys.h"
#include "platform/text.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

}  // namespace

void MenuScreen::run(ScreenBase* new_parent) {
  cursor = 0;
  BlinkScreen::run(new_parent);
}

void MenuScreen::on_key(int key) {
  const int d = key_to_direction(key);
  if (d != DIRECTION_NONE) {
    move_cursor(d);
  } else if (key == KEY_ENTER || key == KEY_SPACE) {
    if (count > 0) select(cursor);
  } else if (key == KEY_TAB) {
    cursor += 1;
  } else if (key == KEY_ESCAPE) {
    close();
  }
  // Runs after select as well, so a count that select has lowered cannot leave the cursor past the
  // end.
  wrap_cursor();
}

void MenuScreen::on_direction(int direction) {
  move_cursor(direction);
  wrap_cursor();
}

void MenuScreen::wrap_cursor() {
  if (cursor >= count) {
    cursor = 0;
  } else if (cursor < 0) {
    cursor = count > 0 ? count - 1 : 0;
  }
}

void MenuScreen::move_cursor(int direction) {
  if (direction == DIRECTION_DOWN || direction == DIRECTION_RIGHT) {
    cursor += 1;
  } else if (direction == DIRECTION_UP || direction == DIRECTION_LEFT) {
    cursor -= 1;
  }
}

void MenuScreen::draw_body() {
  // A hidden cursor gets a row number that the loop never reaches, so every row draws a blank
  // mark.
  const int32_t marked = cursor_visible() ? cursor : rows + 2;
  draw_window_frame(g_window_tiles, width + 3, rows + 2, x, y);
  for (int32_t r = 0; r < rows; ++r) {
    const char mark[2] = {r == marked ? CURSOR_CHARACTER : ' ', '\0'};
    draw_text_cells(mark, x + 16, y + 16 + 16 * r, 1);
  }
  if (uses_proportional_font()) {
    // Every entry is drawn, even past the rows the box shows.
    draw_text_block(texts, texts != nullptr ? count : 0, x + 32, y + 16, width, rows);
    return;
  }
  for (int32_t r = 0; r < rows; ++r) {
    const char* text = (texts != nullptr && r < count) ? texts[r] : "";
    draw_text_cells(text, x + 32, y + 16 + 16 * r, width);
  }
}

// With 10 entries and 4 rows the last page has 2; with 8 entries it is full and has 4, not 0.
int32_t PageWiseMenuScreen::rows_on_last_page() const {
  if (rows <= 0) return count;
  const int32_t rest = count % rows;
  return rest == 0 ? rows : rest;
}

int32_t PageWiseMenuScreen::first_of_last_page() const { return count - rows_on_last_page(); }

int32_t PageWiseMenuScreen::row_in_page() const { return rows > 0 ? cursor % rows : cursor; }

void PageWiseMenuScreen::move_cursor(int direction) {
  if (rows <= 0 || count <= 0 || direction == DIRECTION_DOWN || direction == DIRECTION_UP) {
    MenuScreen::move_cursor(direction == DIRECTION_LEFT ? DIRECTION_UP
                            : direction == DIRECTION_RIGHT ? DIRECTION_DOWN
                                                           : direction);
    return;
  }
  if (direction == DIRECTION_RIGHT) {
    // With 10 entries and 4 rows, right takes 5 to 9, but 6 would land on 10, past the end, so it
    // goes to row 2 of the first page.
    cursor += rows;
    if (cursor >= count) {
      cursor -= rows;
      cursor = row_in_page();
    }
  } else if (direction == DIRECTION_LEFT) {
    cursor -= rows;
    if (cursor < 0) {
      cursor += rows;
      const int32_t r = row_in_page();
      // With the same 10 entries, left takes 1 to 9, row 1 of the last page; from 3 there is no
      // such row, so the last entry is taken.
      cursor = r < rows_on_last_page() ? first_of_last_page() + r : count - 1;
    }
  }
}
