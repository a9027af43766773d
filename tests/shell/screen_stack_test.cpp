/*
 * Checks the stack of screens that g_top_screen and the parent links form: run() puts a screen on
 * top of a parent, and close() makes that parent the top again and then tells the listener. The
 * tests drive SpyScreens directly or through key events and read the globals back. Some also cover
 * what a tick does with held arrows and pressed directions, and how entering a screen resets the
 * clocks. The fixture clears the top screen and the key state before each test, so the first
 * run(nullptr) starts an empty stack.
 */
#include <gtest/gtest.h>

#include "shell_fixture.h"

using namespace shell_test;

namespace {

using ScreenStackTest = ScreenTest;

// Notes the top screen at the moment of the call, which shows the order of steps inside close().
// With then_run set it also opens a screen from within the callback.
struct RecordingListener : Listener {
  void on_screen_closed(Screen* s) override {
    closed.push_back(s);
    top_when_told = g_top_screen;
    if (then_run != nullptr) then_run->run(then_over);
  }
  std::vector<Screen*> closed;
  ScreenBase* top_when_told = nullptr;
  Screen* then_run = nullptr;
  ScreenBase* then_over = nullptr;
};

TEST_F(ScreenStackTest, closing_a_screen_that_is_not_the_top_does_nothing) {
  SpyScreen below, top;
  RecordingListener listener;
  below.run(nullptr);
  top.run(&below);
  // Still being registered at the end matters as much as not being called: a refused close must
  // not use up the listener.
  below.listener = &listener;
  below.close();
  EXPECT_EQ(g_top_screen, &top);
  EXPECT_TRUE(listener.closed.empty());
  EXPECT_EQ(below.listener, &listener);
}

TEST_F(ScreenStackTest, the_listener_is_told_once_after_the_parent_became_the_top) {
  SpyScreen below, box;
  RecordingListener listener;
  below.run(nullptr);
  box.run(&below);
  box.listener = &listener;
  box.close();
  EXPECT_EQ(g_top_screen, &below);
  ASSERT_EQ(listener.closed.size(), 1u);
  EXPECT_EQ(listener.closed[0], &box);
  EXPECT_EQ(listener.top_when_told, &below);
  EXPECT_EQ(box.listener, nullptr);
  // Put back on top by hand, because close() on a screen that is not the top does nothing and
  // would hide whether the listener was really dropped.
  g_top_screen = &box;
  box.close();
  EXPECT_EQ(listener.closed.size(), 1u) << "forgotten after being told";
}

TEST_F(ScreenStackTest, a_listener_may_push_the_next_screen_over_the_parent) {
  SpyScreen below, first, second;
  RecordingListener listener;
  listener.then_run = &second;
  listener.then_over = &below;
  below.run(nullptr);
  first.run(&below);
  first.listener = &listener;
  // The callback runs second over below while close() is still at work. close() must not set the
  // top after telling the listener, or second would be lost.
  first.close();
  EXPECT_EQ(g_top_screen, &second);
  EXPECT_EQ(second.parent, &below);
}

// A listener that opens the same screen again and listens to it anew keeps
// listening: it is told of the second close too.
TEST_F(ScreenStackTest, a_listener_that_reopens_the_screen_and_listens_again_is_told_again) {
  struct Reopener : Listener {
    void on_screen_closed(Screen* s) override {
      // Only the first call reopens, so the second close ends the chain. The listener is set
      // during the callback; a close() that cleared the field after the call would wipe it out
      // again.
      if (++times == 1) {
        s->run(over);
        s->listener = this;
      }
    }
    int times = 0;
    ScreenBase* over = nullptr;
  } reopener;
  SpyScreen below, box;
  reopener.over = &below;
  below.run(nullptr);
  box.run(&below);
  box.listener = &reopener;
  box.close();
  EXPECT_EQ(g_top_screen, &box);
  box.close();
  EXPECT_EQ(reopener.times, 2);
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(ScreenStackTest, closing_the_bottom_screen_leaves_no_top_and_frames_do_nothing) {
  SpyScreen only;
  only.run(nullptr);
  only.close();
  EXPECT_EQ(g_top_screen, nullptr);
  // Taken after the close, so the comparison covers just the one frame that runs with no screen.
  const int presents = fake_.presents;
  run_frame();
  EXPECT_EQ(fake_.presents, presents);
}

TEST_F(ScreenStackTest, a_screen_draws_the_whole_stack_below_it_first) {
  std::vector<std::string> log;
  SpyScreen bottom(&log, "bottom"), middle(&log, "middle"), top(&log, "top");
  bottom.run(nullptr);
  middle.run(&bottom);
  top.run(&middle);
  // Only the top is asked to draw; the log shows that it reached its parents first, from the
  // bottom up.
  top.draw();
  EXPECT_EQ(log, (std::vector<std::string>{"bottom", "middle", "top"}));
}

TEST_F(ScreenStackTest, a_closed_screen_runs_again_over_another_parent) {
  SpyScreen a, b, box;
  a.run(nullptr);
  box.run(&a);
  box.close();
  // b starts a stack of its own with no parent. The box must then take its parent from this run,
  // not keep a from the last one.
  b.run(nullptr);
  box.run(&b);
  EXPECT_EQ(box.parent, &b);
  box.close();
  EXPECT_EQ(g_top_screen, &b);
}

TEST_F(ScreenStackTest, esc_closes_a_plain_screen) {
  SpyScreen below, box;
  below.run(nullptr);
  box.run(&below);
  press(27);
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(ScreenStackTest, a_held_arrow_repeats_on_ticks_31_47_63_and_release_resets_the_count) {
  SpyScreen screen;
  screen.run(nullptr);
  g_fake_keys[SDLK_DOWN] = 1;
  // The repeats come 16 ticks apart after the first at 31, so 64 updates hold three of them; the
  // next would be due at 79.
  for (int i = 0; i < 64; ++i) screen.update();
  EXPECT_EQ(screen.directions,
            (std::vector<std::pair<int, int>>{{31, DIRECTION_DOWN}, {47, DIRECTION_DOWN}, {63, DIRECTION_DOWN}}));
  g_fake_keys[SDLK_DOWN] = 0;
  screen.update();
  EXPECT_EQ(g_direction_repeat, 0u);
  g_fake_keys[SDLK_LEFT] = 1;
  screen.directions.clear();
  for (int i = 0; i < 31; ++i) screen.update();
  ASSERT_EQ(screen.directions.size(), 1u);
  // The spy's own update count is not reset: 64 held ticks and one released make 65, and the new
  // key repeats 31 ticks later, at 96.
  EXPECT_EQ(screen.directions[0].first, 65 + 31);
}

TEST_F(ScreenStackTest, a_direction_key_press_marks_its_direction_until_the_next_tick) {
  SpyScreen screen;
  screen.run(nullptr);
  // Sent as a bare key down, since the release alone would clear the mark, as the second half of
  // the test shows.
  send(key_down(SDLK_UP));
  EXPECT_EQ(g_direction_pressed[DIRECTION_UP], 1u);
  screen.update();
  EXPECT_EQ(g_direction_pressed[DIRECTION_UP], 0u);
  send(key_down('a'));  // WASD: left
  EXPECT_EQ(g_direction_pressed[DIRECTION_LEFT], 1u);
  send(key_up('a'));
  EXPECT_EQ(g_direction_pressed[DIRECTION_LEFT], 0u);
}

TEST_F(ScreenStackTest, entering_a_screen_restarts_the_clocks_and_makes_a_draw_due) {
  SpyScreen screen;
  fake_.now = 5000;
  g_held_key = 'x';
  screen.run(nullptr);
  EXPECT_EQ(g_held_key, 0u);
  // The clock starts 8 ms in the past, at 4992. At 5000 only 8 of the 9 ms have gone by, so no
  // tick is due; at 5001 it is.
  EXPECT_EQ(g_logic_clock, 5000u - 8);
  EXPECT_TRUE(draw_due());
  EXPECT_FALSE(tick_due()) << "the first tick of a second is 9 ms long";
  fake_.now += 1;
  // No frame runs here to bring g_now up to date, so the test sets it.
  g_now = fake_.now;
  EXPECT_TRUE(tick_due());
}

}  // namespace
