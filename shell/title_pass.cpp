/*
 * Runs a one-row menu whose row 0, chosen while it is the top screen, sets g_quit.
 */
#include "shell/title_pass.h"

TitleScreen::TitleScreen() : entries_{"Exit"} {
  texts = entries_;
  x = 160;
  width = 28;
}

void TitleScreen::build_start_menu() {
  count = 1;
  rows = count;
  cursor = 0;
  y = 284 - 8 * rows;
}

void TitleScreen::select(int32_t row) {
  if (g_top_screen != this || row != 0) return;
  g_quit = 1;
  close();
  g_top_screen = nullptr;
}
