#pragma once
// The frame driver: turns the event stream and the millisecond clock into
// 120 logic ticks a second and at most 60 draws a second on whatever screen
// is on top. Every loop that waits for something calls run_frame again and
// again. All screens share one set of clocks.

#include <SDL.h>

#include <cstdint>

class ScreenBase;

// Clock words, in milliseconds of the platform clock, or counts.
extern uint32_t g_now;              // read at the end of the last event pump
extern uint32_t g_logic_clock;      // logic ticks have run up to here
extern uint32_t g_second_start;     // start of the current second of ticks
extern uint32_t g_long_ticks;       // ticks of base + 1 ms in this second
extern uint32_t g_draw_clock;       // time of the last draw
extern uint32_t g_held_key;         // key symbol held down, 0 for none
extern uint32_t g_key_ticks;        // logic ticks since it went down
extern uint32_t g_key_repeat_tick;  // g_key_ticks at the last auto-repeat

// What the driver reads of the platform. Tests replace the members to run
// frames on a scripted clock and event queue.
struct FramePlatform {
  uint32_t (*ticks)();               // milliseconds since start
  void (*wait_for_event)();          // returns once an event is queued
  int (*poll_event)(SDL_Event* event);  // 1 and the event, or 0 when empty
  bool (*window_active)();           // shown and with input focus
  void (*present)();                 // the canvas onto the display
};
extern FramePlatform g_frame_platform;
// The members the program runs with.
FramePlatform default_frame_platform();

// Waits until an event is queued or the next logic tick or draw is due,
// whichever comes first, and then takes in the window system's input once.
// The wake-up timer of the platform cannot stand in for the clock here: its
// events come about every 10 ms, which would hold the draws near 50 a second.
void wait_for_any_event();
// The time the next logic tick, or the next draw while the window is
// active, falls due.
uint32_t next_frame_due();

// One pass of the driver on g_top_screen, re-reading the top after every
// call: pump the events, run the due logic ticks, draw when a draw is due or
// the top changed. While the window is inactive only the clocks advance.
void run_frame();

// Clock rules.
uint32_t tick_length();  // 9 ms for the first 40 ticks of a second, else 8
bool tick_due();
bool draw_due();
void advance_clock();
// The next tick becomes due 1 ms after this.
void reset_clock();
void restart_clock();
// Waits for an event, hands every queued one to this screen, reads the
// clock, and resets the clocks after a stall of more than 100 ms.
void pump_events(ScreenBase& screen);
// Key auto-repeat (children first), then the screen's update and its
// children's, then one more tick of the held key.
void logic_step(ScreenBase& screen);
// Draws a screen and its children onto g_canvas.
void draw_screen_tree(ScreenBase& screen);
