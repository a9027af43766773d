/*
 * Shows the hero's state as text. run() has fill_lines() format the player state into lines before
 * the window opens, and draw_body() reads only those lines and line_count.
 */
#include "world/status_window.h"

#include <cstdio>

#include "shell/window_frame.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

constexpr int32_t WINDOW_X = 200;
constexpr int32_t WINDOW_Y = 32;

}  // namespace

void StatusWindow::fill_lines() {
  const uint32_t* s = g_player_state;
  std::snprintf(lines[0], LINE_SIZE, "  Health: %u/%u", s[PS_HP], s[PS_MAX_HP]);
  std::snprintf(lines[1], LINE_SIZE, "    Gold: %u", s[PS_GOLD]);
  std::snprintf(lines[2], LINE_SIZE, "   Level: %ld", static_cast<long>(hero_level()));
  std::snprintf(lines[3], LINE_SIZE, "     Exp: %u", s[PS_EXPERIENCE]);
  std::snprintf(lines[4], LINE_SIZE, "  Weapon: %s", weapon_name(s[PS_WEAPON]));
  std::snprintf(lines[5], LINE_SIZE, "  Outfit: %s", outfit_name(s[PS_OUTFIT]));
  std::snprintf(lines[6], LINE_SIZE, "    Tool: %s", item_name(static_cast<int32_t>(s[PS_HELD_TOOL])));
  char course[COURSE_STATUS_LINES][COURSE_STATUS_LINE_SIZE] = {};
  int32_t n = course_status_lines(course);
  // The count is held to 0..8, since 15 - 7 lines are left after the fixed ones; a larger one
  // would write past lines.
  if (n < 0) n = 0;
  if (n > MAX_LINES - FIXED_LINES) n = MAX_LINES - FIXED_LINES;
  for (int32_t i = 0; i < n; ++i) {
    // Ends the row by force, so that the copy stops inside it even when the text fills it.
    course[i][COURSE_STATUS_LINE_SIZE - 1] = '\0';
    copy_text(lines[FIXED_LINES + i], LINE_SIZE, course[i]);
  }
  line_count = static_cast<uint32_t>(FIXED_LINES + n);
}

void StatusWindow::run(ScreenBase* new_parent) {
  fill_lines();
  Screen::run(new_parent);
}

void StatusWindow::on_key(int) { close(); }

void StatusWindow::draw_body() {
  const char* shown[MAX_LINES];
  for (int32_t i = 0; i < MAX_LINES; ++i) shown[i] = lines[i];
  const int32_t n = static_cast<int32_t>(line_count);
  // The height follows line_count: 3 course lines make 10 rows.
  draw_framed_text_box(g_window_tiles, shown, n, WINDOW_X, WINDOW_Y, COLUMNS, n);
}
