/*
 * Asks a question with two answers, keeping the marked one in choice from the moment the box is
 * run. Keys move the mark or confirm it through on_yes or on_no, and the drawing code puts the
 * blinking pointer before the marked word. The wide variant replaces only the drawing, while the
 * quit box replaces the yes action and adds an explanatory panel.
 */
#include "shell/yes_no_box.h"

#include <cstring>

#include "platform/keys.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

constexpr int32_t PLAIN_COLUMNS = 20;

// Clips each character to the row, so a column that is negative or too far right loses letters
// instead of writing outside the buffer.
void put_word(char* row, int32_t width, int32_t column, const char* word) {
  for (int32_t i = 0; word[i] != '\0'; ++i) {
    if (column + i >= 0 && column + i < width) row[column + i] = word[i];
  }
}

}  // namespace

YesNoBox::YesNoBox(const char* text) { copy_text(question, sizeof question, text); }

void YesNoBox::run(ScreenBase* new_parent) { run_with_choice(new_parent, YES); }

void YesNoBox::run_with_choice(ScreenBase* new_parent, uint32_t initial_choice) {
  BlinkScreen::run(new_parent);
  choice = initial_choice ? YES : NO;
}

// The start is inverted: a word of 0 marks Yes, and a nonzero one marks No.
void YesNoBox::run_for_setting(ScreenBase* new_parent, uint32_t setting_word) {
  run_with_choice(new_parent, setting_word == 0 ? YES : NO);
}

void YesNoBox::on_key(int key) {
  if (key == KEY_ENTER || key == KEY_SPACE) {
    if (choice == YES) {
      on_yes();
    } else {
      on_no();
    }
    return;
  }
  // Escape closes the box without calling on_yes or on_no, whichever answer is marked.
  if (key == KEY_ESCAPE) {
    close();
    return;
  }
  if (key == KEY_TAB) {
    choice = choice == YES ? NO : YES;
    return;
  }
  const int d = key_to_direction(key);
  if (d == DIRECTION_LEFT || d == DIRECTION_UP) choice = YES;
  if (d == DIRECTION_DOWN || d == DIRECTION_RIGHT) choice = NO;
}

void YesNoBox::choice_row(char* row) const {
  // The extra byte copies the terminating zero, so row must hold 21 bytes. The words begin at
  // columns 4 and 14, leaving 3 and 13 for the pointer.
  std::memcpy(row, "    Yes       No    ", PLAIN_COLUMNS + 1);
  if (cursor_visible()) row[choice == YES ? 3 : 13] = CURSOR_CHARACTER;
}

void YesNoBox::draw_body() {
  char row[PLAIN_COLUMNS + 1];
  choice_row(row);
  const char* lines[3] = {question, "", row};
  draw_framed_text_box(g_window_tiles, lines, 3, 224, 260, PLAIN_COLUMNS, 3);
}

void WideYesNoBox::draw_body() {
  const int32_t w = width > 0 ? width : 1;
  // Centres the w + 2 tiles on x 400: w = 20 gives left 224 and a frame 352 pixels wide.
  const int32_t left = (48 - w) * 8;
  draw_window_frame(g_window_tiles, w + 2, 5, left, 260);
  char row[256];
  // Caps the answer row at 255 characters plus the zero; draw_text_cells pads the rest of a wider
  // box with blanks.
  const int32_t cells = w < static_cast<int32_t>(sizeof row) ? w : static_cast<int32_t>(sizeof row) - 1;
  std::memset(row, ' ', static_cast<size_t>(cells));
  row[cells] = '\0';
  const int32_t yes_column = w / 2 - 7;
  const int32_t no_column = w / 2 + 4;
  put_word(row, cells, yes_column, "Yes");
  put_word(row, cells, no_column, "No");
  if (cursor_visible()) {
    const int32_t mark = (choice == YES ? yes_column : no_column) - 1;
    // In a narrow box the pointer can fall outside the row: at w = 14 "Yes" starts at column 0 and
    // its mark would be -1.
    if (mark >= 0 && mark < cells) row[mark] = CURSOR_CHARACTER;
  }
  draw_text_cells(question, left + 16, 276, w);
  draw_text_cells("", left + 16, 292, w);
  draw_text_cells(row, left + 16, 308, w);
}

QuitBox::QuitBox() : YesNoBox("Quit without saving?") {}

bool (*g_delete_quick_save_hook)() = nullptr;

void QuitBox::on_yes() {
  // Leaving depends on the hook: if it is unset or returns false, the box just closes and the game
  // goes on.
  if (g_delete_quick_save_hook == nullptr || !g_delete_quick_save_hook()) {
    close();
    return;
  }
  save_settings_and_leave_game();
}

void QuitBox::draw_body() {
  YesNoBox::draw_body();
  static constexpr const char* PANEL[9] = {"This won't save your game.",
                                           "",
                                           "The normal way to exit and save is",
                                           "to go to sleep in a bed.",
                                           "",
                                           "This will revert your game to the",
                                           "last time you saved normally.  Use",
                                           "it if you get stuck because of a",
                                           "bug."};
  // Eleven tiles high from y 84, the panel ends at 260, exactly where the question box begins.
  draw_framed_text_box(g_window_tiles, PANEL, 9, 112, 84, 34, 9);
}
