/*
 * Blinks a cursor by counting updates down and flipping its phase; a run starts with it shown, and
 * a held direction or another screen on top keeps it visible.
 */
#include "shell/blink_screen.h"

#include <initializer_list>

#include "platform/keys.h"

int32_t blink_period() { return 8 * g_ticks_per_step; }

void BlinkScreen::restart_blink() {
  cursor_shown = 1;
  blink_counter = blink_period();
}

void BlinkScreen::run(ScreenBase* new_parent) {
  restart_blink();
  Screen::run(new_parent);
}

void BlinkScreen::update() {
  blink_counter -= 1;
  // Flipping below zero makes a full phase last period + 1 updates: 9 for a period of 8.
  if (blink_counter < 0) {
    cursor_shown = cursor_shown ? 0 : 1;
    blink_counter = blink_period();
  }
  for (int d : {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_DOWN, DIRECTION_UP}) {
    if (g_direction_pressed[d] != 0 || direction_held_any(d)) {
      // The next tick flips the phase; a held key keeps the cursor shown.
      blink_counter = 0;
      break;
    }
  }
  clear_direction_flags();
  repeat_held_direction(*this);
}

bool BlinkScreen::cursor_visible() const {
  return cursor_shown != 0 || g_top_screen != this || read_held_direction(this) != DIRECTION_NONE;
}
