/*
 * Runs the frame loop against a clock the fixture controls and checks when it ticks, draws,
 * repeats keys and waits. The fake wait moves the time on by step_per_wait, so that one number
 * makes a steady run, a hitch or a stall. How far g_logic_clock lags behind the fake time decides
 * whether ticks are caught up or dropped, and a spy screen on top counts the outcome. The later
 * PresentTest cases draw through the dummy display and count the frames it was really given.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "shell/frame_driver.h"
#include "shell/paged_message_box.h"
#include "shell/timed_screen.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

class FrameDriverTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen.run(nullptr);
  }

  // Logic-clock lengths of the ticks run while the clock moves on by ms.
  std::vector<uint32_t> tick_lengths_over(uint32_t ms) {
    std::vector<uint32_t> lengths;
    const uint32_t end = fake_.now + ms;
    while (fake_.now < end) {
      const int before = screen.updates;
      const uint32_t clock_before = g_logic_clock;
      run_frame();
      if (screen.updates == before + 1) lengths.push_back(g_logic_clock - clock_before);
    }
    return lengths;
  }

  SpyScreen screen;
};

// 120 ticks do not divide 1000 ms evenly, so a second is made of 40 ticks of 9 ms and 80 of 8 ms:
// 360 + 640 = 1000. Counting must begin where g_long_ticks is 0 and the clock is at
// g_second_start, or the change of length would not fall at index 40.
TEST_F(FrameDriverTest, a_steady_second_runs_120_ticks_forty_of_9_ms_first) {
  run_for(20);  // past the start-up tick
  // Line up on the start of a second of ticks.
  while (g_long_ticks != 0 || g_logic_clock != g_second_start) run_frame();
  const uint32_t start = g_logic_clock;
  std::vector<uint32_t> lengths;
  while (lengths.size() < 120) {
    const int before = screen.updates;
    const uint32_t clock_before = g_logic_clock;
    run_frame();
    ASSERT_LE(screen.updates - before, 1) << "one tick a millisecond at most in steady running";
    if (screen.updates > before) lengths.push_back(g_logic_clock - clock_before);
  }
  EXPECT_EQ(g_logic_clock - start, 1000u);
  EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0u), 1000u);
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], i < 40 ? 9u : 8u) << "tick " << i;
}

TEST_F(FrameDriverTest, a_hitch_of_60_ms_runs_one_tick_without_a_burst) {
  run_for(50);
  const int before = screen.updates;
  // 60 ms is more than the five ticks that are caught up and less than the 100 ms that reset the
  // clocks.
  fake_.step_per_wait = 60;
  run_frame();
  EXPECT_EQ(screen.updates - before, 1);
  // The clock ends ahead of now by one tick, which is 8 or 9 ms depending on the part of the
  // second it falls in.
  EXPECT_GE(g_logic_clock, fake_.now + 8) << "the backlog is dropped: the clock snaps to now and runs one tick";
  EXPECT_LE(g_logic_clock, fake_.now + 9);
}

TEST_F(FrameDriverTest, a_backlog_of_up_to_five_ticks_is_caught_up_and_a_longer_one_dropped) {
  struct Case {
    uint32_t lag;
    int ticks;
  };
  // Up to 47 ms the lag is worked off in whole ticks of 8 ms: 47 gives five and leaves 7 ms. At 48
  // a sixth would be due, so the backlog is dropped and one tick runs.
  const Case cases[] = {{8, 1}, {16, 2}, {40, 5}, {47, 5}, {48, 1}, {90, 1}};
  // Time stands still during the pass, so the lag is exactly the one in the row.
  fake_.step_per_wait = 0;
  for (const Case& c : cases) {
    // In the second's 8 ms part, so that every tick is 8 ms long.
    g_second_start = fake_.now - 500;
    g_long_ticks = 40;
    g_logic_clock = fake_.now - c.lag;
    const int before = screen.updates;
    run_frame();
    EXPECT_EQ(screen.updates - before, c.ticks) << c.lag;
  }
}

TEST_F(FrameDriverTest, a_stall_over_100_ms_resets_the_clocks_and_the_next_tick_comes_1_ms_later) {
  run_for(50);
  const int before = screen.updates;
  fake_.step_per_wait = 120;
  run_frame();
  EXPECT_EQ(screen.updates, before);
  // The pass that meets the stall runs no tick and leaves the clock 8 ms behind. The next wait
  // adds 1 ms, and a lag of 9 covers one tick of either length.
  EXPECT_EQ(g_logic_clock, fake_.now - 8);
  fake_.step_per_wait = 1;
  run_frame();
  EXPECT_EQ(screen.updates, before + 1);
}

TEST_F(FrameDriverTest, a_clock_going_backwards_resets_the_clocks_and_draws_at_once) {
  run_for(100);
  const int draws = screen.draws;
  fake_.step_per_wait = 0;
  // The new time is behind the clocks, and an unsigned difference would wrap to a huge value.
  // Without a reset, the next draw would have to wait for the old time to come round again.
  fake_.now -= 500;
  run_frame();
  EXPECT_EQ(g_logic_clock, fake_.now - 8);
  EXPECT_EQ(screen.draws, draws + 1);
}

TEST_F(FrameDriverTest, draws_are_at_least_16_ms_apart_and_the_ticks_keep_their_rate) {
  fake_.present_times.clear();
  const int updates = screen.updates;
  run_for(1000);
  ASSERT_GE(fake_.present_times.size(), 60u);
  // 1000 / 16 is 62.5, so draws kept 16 ms apart can number 63 at most.
  EXPECT_LE(fake_.present_times.size(), 63u);
  for (size_t i = 1; i < fake_.present_times.size(); ++i)
    EXPECT_GE(fake_.present_times[i] - fake_.present_times[i - 1], 16u);
  EXPECT_NEAR(screen.updates - updates, 120, 1);
}

TEST_F(FrameDriverTest, a_new_top_screen_is_drawn_in_the_same_pass) {
  run_for(30);
  SpyScreen box;
  box.run(&screen);
  // The last draw was just now, but the top changed.
  g_draw_clock = fake_.now;
  fake_.step_per_wait = 0;
  const int presents = fake_.presents;
  const int parent_draws = screen.draws;
  run_frame();
  EXPECT_EQ(fake_.presents, presents + 1);
  EXPECT_EQ(box.draws, 1);
  EXPECT_EQ(screen.draws, parent_draws + 1) << "the box's draw draws its parent first";
  run_frame();
  EXPECT_EQ(fake_.presents, presents + 1) << "no second draw within the period";
}

TEST_F(FrameDriverTest, an_inactive_window_only_keeps_the_clock_with_no_burst_afterwards) {
  run_for(50);
  const int updates = screen.updates;
  const int presents = fake_.presents;
  fake_.active = false;
  run_for(2000);
  EXPECT_EQ(screen.updates, updates);
  EXPECT_EQ(fake_.presents, presents);
  // The logic clock is carried along while the window is inactive and stays within one tick of
  // now, so the 2000 ms do not count as a backlog on return.
  EXPECT_LE(fake_.now - g_logic_clock, 9u);
  fake_.active = true;
  run_frame();
  EXPECT_LE(screen.updates - updates, 1);
}

// The first repeat comes after 32 ticks and the next ones 11 apart, at 120 ticks a second about
// 267 ms and then 92 ms. The loop ends at 60, before the one due at 65.
TEST_F(FrameDriverTest, a_held_key_repeats_on_steps_32_43_54) {
  run_for(20);
  fake_.queue.push_back(key_down('x'));
  std::vector<int> repeat_steps;
  const int first = screen.updates;
  while (screen.updates - first < 60) {
    const size_t before = screen.repeats.size();
    run_frame();
    if (screen.repeats.size() > before) repeat_steps.push_back(screen.updates - first);
  }
  EXPECT_EQ(repeat_steps, (std::vector<int>{32, 43, 54}));
  EXPECT_EQ(screen.repeats.front(), 'x');
}

TEST_F(FrameDriverTest, releasing_any_key_stops_the_repeat) {
  run_for(20);
  fake_.queue.push_back(key_down('x'));
  // 400 ms is about 48 ticks, enough for the first repeat at tick 32.
  run_for(400);
  ASSERT_FALSE(screen.repeats.empty());
  fake_.queue.push_back(key_up('y'));
  run_frame();
  const size_t repeats = screen.repeats.size();
  run_for(500);
  EXPECT_EQ(screen.repeats.size(), repeats);
}

TEST_F(FrameDriverTest, a_capturing_child_takes_the_repeat_and_its_parent_does_not) {
  SpyScreen field;
  screen.children = {&field};
  run_for(20);
  fake_.queue.push_back(key_down('x'));
  run_for(400);
  EXPECT_FALSE(field.repeats.empty());
  EXPECT_TRUE(screen.repeats.empty());

  // The field still gets the repeat first, but as it no longer keeps it, the screen behind it gets
  // the same one.
  field.captures = false;
  const size_t field_repeats = field.repeats.size();
  run_for(200);
  EXPECT_GT(field.repeats.size(), field_repeats);
  EXPECT_FALSE(screen.repeats.empty()) << "a child that keeps nothing passes the repeat on";
}

TEST_F(FrameDriverTest, children_are_updated_and_drawn_after_their_screen) {
  // Both spies write to this one log, which makes their order visible. It is declared before them
  // so that it outlives them.
  std::vector<std::string> log;
  SpyScreen parent(&log, "screen");
  SpyScreen field(&log, "field");
  parent.children = {&field};
  parent.run(nullptr);
  run_for(30);
  EXPECT_GT(field.updates, 0);
  EXPECT_EQ(field.updates, parent.updates);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "screen");
  EXPECT_EQ(log[1], "field");
}

// Esc closes the only screen in the middle of a pass, so the rest of that pass must cope with a
// null top screen and present nothing.
TEST_F(FrameDriverTest, closing_the_last_screen_in_a_tick_ends_the_pass) {
  run_for(20);
  fake_.queue.push_back(key_down(27));
  const int presents = fake_.presents;
  run_frame();
  EXPECT_EQ(g_top_screen, nullptr);
  run_frame();  // nothing to do, nothing to wait for
  EXPECT_EQ(fake_.presents, presents);
}

}  // namespace

namespace {

TEST_F(FrameDriverTest, the_wait_wakes_for_the_next_tick_or_draw_and_ignores_the_draw_clock_while_inactive) {
  struct Case {
    uint32_t tick_in;
    uint32_t draw_in;
    bool active;
    uint32_t wakes_in;
  };
  const Case cases[] = {{8, 12, true, 8}, {8, 3, true, 3}, {8, 3, false, 8}, {9, 0, true, 0}};
  for (const Case& c : cases) {
    g_second_start = fake_.now - 500;
    g_long_ticks = 40;  // ticks of 8 ms
    // A tick is due 8 ms after the logic clock and a draw 16 ms after the draw clock, so taking
    // the period off leaves tick_in and draw_in as the time to go. The earlier one wins: 8 and 3
    // give 3, but 8 once the window is inactive.
    g_logic_clock = fake_.now + c.tick_in - 8;
    g_draw_clock = fake_.now + c.draw_in - 16;
    fake_.active = c.active;
    EXPECT_EQ(next_frame_due() - fake_.now, c.wakes_in) << c.tick_in << " " << c.draw_in << " " << c.active;
  }
}

}  // namespace

// ---- Presenting on a real (dummy-driver) display ---------------------------------

namespace {

int g_handed_over = 0;  // frames present_canvas gave to the display

// Draws the fixture canvas and presents it for real: the display is the
// dummy driver's 800x600 window, the canvas the fixture's own surface.
class PresentTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_size_mode = INITIAL_SIZE_MODE;
    g_full_screen_option = g_full_screen_toggle = g_triple_buffer_option = g_scanlines = 0;
    ASSERT_EQ(init_sdl(), 1);
    ASSERT_EQ(init_video(), 1);
    // Done after init_video(), so that the screens draw on the fixture's surface and
    // present_canvas() reads the same one.
    g_canvas = g_canvas_surface = canvas_;
    g_handed_over = 0;
    g_frame_platform.present = [] {
      // The fake's counter takes in each draw, g_handed_over just those for which present_canvas()
      // returned true. The difference is the frames held back.
      g_fake->presents += 1;
      if (present_canvas()) ++g_handed_over;
    };
  }
  void TearDown() override {
    g_canvas_surface = g_screen;  // the video's own canvas, not the fixture's
    shutdown_video();
    ScreenTest::TearDown();
  }

  // Runs frames while keep_going() holds and counts the draws, and of them
  // those handed to the display.
  template <typename Condition>
  std::pair<int, int> draws_and_presents_while(Condition keep_going) {
    int draws = 0, handed = 0;
    // The limit on passes ends the loop even if the condition never turns false.
    for (int pass = 0; pass < 10000 && keep_going(); ++pass) {
      const int drawn = fake_.presents, shown = g_handed_over;
      run_frame();
      // The condition is asked again after the frame, so the frame that ends it, which may already
      // show the next state, is not counted.
      if (fake_.presents > drawn && keep_going()) {
        ++draws;
        handed += g_handed_over - shown;
      }
    }
    return {draws, handed};
  }
  int presents_over(uint32_t ms) {
    const int before = g_handed_over;
    run_for(ms);
    return g_handed_over - before;
  }
};

class PaintScreen : public Screen {
 public:
  explicit PaintScreen(uint32_t colour) : colour(colour) {}
  void draw_body() override { SDL_FillRect(g_canvas, nullptr, colour); }
  uint32_t colour;
};

class OneLineBox : public PagedMessageBox {};

// The screen is redrawn all the time, but the picture stays the same, so one frame is handed over.
// An expose makes the next frame go out once more although nothing in it changed.
TEST_F(PresentTest, an_idle_screen_presents_once_and_again_after_an_expose) {
  SpyScreen idle;
  idle.run(nullptr);
  const int draws_before = idle.draws;
  EXPECT_EQ(presents_over(1000), 1);
  EXPECT_GE(idle.draws - draws_before, 55) << "it is still drawn 60 times a second";
  SDL_Event expose{};
  expose.type = SDL_VIDEOEXPOSE;
  send(expose);
  EXPECT_EQ(presents_over(100), 1) << "the window lost its picture";
  EXPECT_EQ(presents_over(100), 0);
}

TEST_F(PresentTest, a_cross_fade_presents_every_frame) {
  PaintScreen old_scene(0x204060), new_scene(0xa0c0e0);
  old_scene.run(nullptr);
  run_for(50);
  CrossFade fade(32);
  fade.start_cross_fade(&old_scene, &new_scene, nullptr);
  const int before = g_handed_over;
  const auto [draws, handed] = draws_and_presents_while([&] { return g_top_screen == &fade; });
  EXPECT_GE(draws, 14);
  EXPECT_EQ(handed, draws);
  ASSERT_EQ(g_top_screen, &new_scene);
  EXPECT_EQ(presents_over(300), 0);
  EXPECT_EQ(g_handed_over - before, draws + 1) << "the fade's frames, then the new scene once";
  const auto* shown = static_cast<const uint32_t*>(g_screen->pixels);
  // The pitch is in bytes, so a quarter of it is a row in pixels, and the index is the pixel at
  // (400, 300), the middle of the window.
  EXPECT_EQ(shown[300 * g_screen->pitch / 4 + 400] & COLOUR_MASK, 0xa0c0e0u);
}

TEST_F(PresentTest, a_typing_message_box_presents_every_frame_until_its_text_is_out) {
  SpyScreen below;
  below.run(nullptr);
  OneLineBox box;
  // A blank would add a frame that looks like the one before it, which would not be handed over
  // and would upset the count.
  box.add("ABCDEFGHIJKLMNOPQRSTUVWXYZ012");  // one line of 29 characters, no blank
  box.run(&below);
  const auto [draws, handed] = draws_and_presents_while([&] { return !box.all_shown(); });
  EXPECT_GE(draws, 12);
  EXPECT_EQ(handed, draws);
  EXPECT_LE(presents_over(300), 1) << "then the finished page stands";
  EXPECT_EQ(presents_over(300), 0);
}

}  // namespace
