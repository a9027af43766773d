#include "shell/frame_driver.h"

#include "platform/clock.h"
#include "platform/video.h"
#include "shell/screen.h"

uint32_t g_now = 0;
uint32_t g_logic_clock = 0;
uint32_t g_second_start = 0;
uint32_t g_long_ticks = 0;
uint32_t g_draw_clock = 0;
uint32_t g_held_key = 0;
uint32_t g_key_ticks = 0;
uint32_t g_key_repeat_tick = 0;

namespace {

uint32_t sdl_ticks() { return SDL_GetTicks(); }
// The wait has just pumped the window system's events into the queue, so
// the queue is drained as it stands: pumping again for every event taken
// costs a round to the window system each time and brings nothing new.
int take_queued_event(SDL_Event* event) { return SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0 ? 1 : 0; }

uint32_t base_tick() { return static_cast<uint32_t>(logic_tick_base_ms()); }

// A frame the same as the one shown is not handed over again.
void present_frame() { present_canvas(); }

}  // namespace

// Screens built before main restart the clocks, so the platform must be
// usable before any constructor runs: a constant initialiser.
constexpr FramePlatform PLATFORM{sdl_ticks, wait_for_any_event, take_queued_event, app_is_active, present_frame};

FramePlatform default_frame_platform() { return PLATFORM; }

FramePlatform g_frame_platform = PLATFORM;

uint32_t next_frame_due() {
  const uint32_t tick = g_logic_clock + tick_length();
  // Nothing is drawn while the window is inactive, so the draw clock then
  // stands still and says nothing about when to wake.
  if (!g_frame_platform.window_active()) return tick;
  const uint32_t draw = g_draw_clock + static_cast<uint32_t>(draw_period_ms());
  return static_cast<int32_t>(draw - tick) < 0 ? draw : tick;
}

void wait_for_any_event() {
  SDL_Event peeked;
  for (;;) {
    // An error (no event system) would never end the wait either.
    if (SDL_PeepEvents(&peeked, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) != 0) break;
    const int32_t left = static_cast<int32_t>(next_frame_due() - SDL_GetTicks());
    if (left <= 0) break;
    SDL_Delay(static_cast<uint32_t>(left));
  }
  // One round to the window system a pass: what came in while the pass ran
  // or the wait slept is taken in here, at most a tick late.
  SDL_PumpEvents();
}

uint32_t tick_length() {
  const int32_t base = logic_tick_base_ms();
  const int32_t rem = logic_tick_remainder_ms();
  if (rem == 0) return static_cast<uint32_t>(base);
  const int64_t seconds = static_cast<int32_t>(g_logic_clock - g_second_start) / 1000;
  const int64_t quota = g_long_ticks / static_cast<uint32_t>(rem);
  return static_cast<uint32_t>(seconds >= quota ? base + 1 : base);
}

void advance_clock() {
  const uint32_t len = tick_length();
  g_logic_clock += len;
  if (static_cast<int32_t>(len) > logic_tick_base_ms()) g_long_ticks += 1;
  const uint32_t seconds = (g_logic_clock - g_second_start) / 1000;
  if (seconds != 0) {
    g_long_ticks = 0;
    g_second_start += seconds * 1000;
  }
}

bool tick_due() {
  const uint32_t base = base_tick();
  const uint32_t len = tick_length();
  if (g_logic_clock + len > g_now) {
    // A clock far ahead of now means the millisecond counter went back.
    if (g_logic_clock > g_now + 2 * base) {
      g_logic_clock = g_now;
      return true;
    }
    return false;
  }
  // A backlog of six base ticks or more is dropped rather than caught up.
  if ((g_now - g_logic_clock - base) / base > 4) g_logic_clock = g_now;
  return true;
}

bool draw_due() {
  const uint32_t period = static_cast<uint32_t>(draw_period_ms());
  if (g_draw_clock + period <= g_now) return true;
  return g_draw_clock > g_now;
}

void reset_clock() {
  const uint32_t t = g_frame_platform.ticks();
  g_long_ticks = 0;
  g_now = t;
  g_logic_clock = t - base_tick();
  g_second_start = g_logic_clock;
}

void restart_clock() {
  g_held_key = 0;
  g_logic_clock = g_frame_platform.ticks();
}

void pump_events(ScreenBase& screen) {
  g_frame_platform.wait_for_event();
  SDL_Event event;
  while (g_frame_platform.poll_event(&event)) screen.handle_event(event);
  g_now = g_frame_platform.ticks();
  if (g_now - g_logic_clock > 100 || g_now < g_logic_clock) reset_clock();
}

void logic_step(ScreenBase& screen) {
  if (g_held_key != 0 && g_key_ticks > static_cast<uint32_t>(g_logic_rate / 4) &&
      g_key_ticks - g_key_repeat_tick > static_cast<uint32_t>(g_logic_rate / 12)) {
    bool taken = false;
    for (int i = 0; i < screen.child_count() && !taken; ++i) {
      ScreenBase* c = screen.child(i);
      if (c == nullptr) continue;
      c->on_key_repeat(static_cast<int>(g_held_key));
      taken = c->captures_input();
    }
    if (!taken) screen.on_key_repeat(static_cast<int>(g_held_key));
    g_key_repeat_tick = g_key_ticks;
  }
  screen.update_tree();
  g_key_ticks += 1;
}

void draw_screen_tree(ScreenBase& screen) {
  screen.draw();
  for (int i = 0; i < screen.child_count(); ++i) {
    if (ScreenBase* c = screen.child(i)) c->draw();
  }
}

void run_frame() {
  if (g_top_screen != nullptr) pump_events(*g_top_screen);

  if (!g_frame_platform.window_active()) {
    // Minimised or without focus: the clocks keep pace with real time, so
    // no burst of ticks follows when the focus returns.
    while (g_top_screen != nullptr && tick_due()) advance_clock();
    return;
  }

  while (g_top_screen != nullptr && tick_due()) {
    ScreenBase* stepped = g_top_screen;
    logic_step(*stepped);
    advance_clock();
    if (g_top_screen == nullptr) return;
  }
  if (g_top_screen == nullptr) return;
  if (!draw_due() && g_top_screen == g_last_drawn_screen) return;

  g_draw_clock = g_now;
  draw_screen_tree(*g_top_screen);
  g_frame_platform.present();
  g_last_drawn_screen = g_top_screen;
}
