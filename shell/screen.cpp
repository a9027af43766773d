/*
 * Pushes and pops screens by moving g_top_screen along the parent links, and turns direction keys
 * into presses and repeats. A raw key-down sets a flag in g_direction_pressed, and the next
 * Screen::update clears the flags, so a press lasts until the following tick at most. Holding is
 * read separately, from the key state, and counted in g_direction_repeat. The flags are shared by
 * the screens, so entering a Screen wipes presses made over the one before.
 */
#include "shell/screen.h"

#include <initializer_list>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "shell/frame_driver.h"

ScreenBase* g_top_screen = nullptr;
ScreenBase* g_last_drawn_screen = nullptr;
uint32_t g_direction_repeat = 0;
int32_t g_ticks_per_step = g_logic_rate / 30;
uint32_t g_quit = 0;
uint32_t g_leave_game = 0;

int32_t save_settings_and_leave_game() {
  const int32_t saved = save_settings_file();
  // Loops that run while there is a top screen end on this. A failed save is reported but does not
  // stop the leaving.
  g_top_screen = nullptr;
  g_leave_game = 1;
  return saved;
}

int32_t save_settings_and_quit() {
  const int32_t saved = save_settings_and_leave_game();
  g_quit = 1;
  return saved;
}

namespace {

constexpr int KEY_ESCAPE = 27;

// Makes the next pass draw at once.
void make_draw_due() { g_draw_clock = g_now - static_cast<uint32_t>(draw_period_ms()); }

}  // namespace

void reset_screen_state() {
  reset_clock();
  g_held_key = 0;
  clear_direction_flags();
  make_draw_due();
}

void clear_direction_flags() {
  for (uint32_t& flag : g_direction_pressed) flag = 0;
}

int held_direction_by_keys() {
  for (int d : {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_DOWN, DIRECTION_UP}) {
    if (direction_held_any(d)) return d;
  }
  return DIRECTION_NONE;
}

void repeat_held_direction(ScreenBase& screen) {
  const int held = held_direction_by_keys();
  if (held == DIRECTION_NONE) {
    g_direction_repeat = 0;
    return;
  }
  g_direction_repeat += 1;
  // True at counts 31, 47, 63 and so on; the first test rules out 15, which would repeat too
  // early.
  if (g_direction_repeat > 16 && g_direction_repeat % 16 == 15) screen.on_direction(held);
}

// ---- ScreenBase --------------------------------------------------------------

void ScreenBase::enter() {
  reset_clock();
  g_held_key = 0;
  make_draw_due();
}

void ScreenBase::update_tree() {
  update();
  for (int i = 0; i < child_count(); ++i) {
    // This calls update, not update_tree, so a child's own children are not reached from here.
    if (ScreenBase* c = child(i)) c->update();
  }
}

void ScreenBase::late_update_tree() {
  late_update();
  for (int i = 0; i < child_count(); ++i) {
    if (ScreenBase* c = child(i)) c->late_update();
  }
}

int ScreenBase::key_direction(int symbol) const { return key_to_direction(symbol); }

// ---- Screen ----------------------------------------------------------------------

Screen::Screen() { reset_screen_state(); }

void Screen::on_key(int key) {
  if (key == KEY_ESCAPE) close();
}

void Screen::on_key_down_raw(int symbol, int shift_bits) {
  (void)shift_bits;
  const int d = key_direction(symbol);
  if (d != DIRECTION_NONE) {
    // A new press restarts the wait before repeating, even while another direction is held.
    g_direction_repeat = 0;
    g_direction_pressed[d] = 1;
  }
}

void Screen::on_key_up_raw(int symbol) {
  const int d = key_direction(symbol);
  if (d != DIRECTION_NONE) g_direction_pressed[d] = 0;
}

void Screen::update() {
  clear_direction_flags();
  repeat_held_direction(*this);
}

void Screen::draw() {
  if (parent != nullptr) parent->draw();
  draw_body();
}

void Screen::enter() {
  clear_direction_flags();
  ScreenBase::enter();
}

void Screen::run(ScreenBase* new_parent) {
  // The same screen can be run again, and a listener left from an earlier run must not hear of the
  // new close.
  listener = nullptr;
  parent = new_parent;
  g_top_screen = this;
  enter();
}

void Screen::close() {
  // A second close, or one from a covered screen, does nothing; it would otherwise drop the
  // screens above it from the stack.
  if (g_top_screen != this) return;
  g_top_screen = parent;
  // Forgotten before it is told, so that a listener that runs this screen
  // again and listens anew keeps its place.
  Listener* told = listener;
  listener = nullptr;
  if (told != nullptr) told->on_screen_closed(this);
}
