// The video layer under SDL's dummy driver, which draws into real surfaces.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas_scaler.h"
#include "platform/image.h"
#include "platform/video.h"

namespace {

// One request for a video mode, as the video layer passed it on.
struct ModeCall {
  int w, h, bpp;
  uint32_t flags;
};

// The replacement functions below capture nothing, so they keep their records in these globals.
// SetUp clears them, because they outlive a single test.
std::vector<ModeCall> g_mode_calls;
int g_fail_width = -1;  // set_mode of this width fails
int g_latches = 0;
int g_reloads = 0;

// Stands in for the real mode call. The request is recorded before the failure check, so a refused
// mode is listed too; the error text set here is what the video layer prints.
SDL_Surface* recording_set_mode(int w, int h, int bpp, uint32_t flags) {
  g_mode_calls.push_back({w, h, bpp, flags});
  if (w == g_fail_width) {
    SDL_SetError("no such mode");
    return nullptr;
  }
  return SDL_SetVideoMode(w, h, bpp, flags);
}

// The pitch counts bytes, so the row is found through a byte pointer before the pixel is read as
// 32 bits. It suits only surfaces with four bytes per pixel.
uint32_t pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// The video layer keeps its state in globals, so SetUp puts them back to start values and installs
// the recording functions before SDL starts. TearDown shuts the video down first and then removes
// the replacements.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_size_mode = INITIAL_SIZE_MODE;
    g_full_screen_option = g_full_screen_toggle = g_triple_buffer_option = g_scanlines = 0;
    // Zero makes start-up read the real desktop size. A test that stores a size here before
    // init_video keeps it, which is how the full-screen tests choose their desktop.
    g_desktop_width = g_desktop_height = 0;
    g_mode_calls.clear();
    g_fail_width = -1;
    g_latches = g_reloads = 0;
    g_set_video_mode_call = recording_set_mode;
    g_latch_modifier_keys_hook = [] { ++g_latches; };
    g_reload_ui_graphics_hook = [] { ++g_reloads; };
    ASSERT_EQ(init_sdl(), 1);
  }
  void TearDown() override {
    shutdown_video();
    g_set_video_mode_call = [](int w, int h, int bpp, uint32_t flags) { return SDL_SetVideoMode(w, h, bpp, flags); };
    g_latch_modifier_keys_hook = nullptr;
    g_reload_ui_graphics_hook = nullptr;
  }

  // Fills the canvas with a pattern whose scaled picture is never black.
  void paint_canvas() {
    uint32_t* p = lock_canvas();
    ASSERT_NE(p, nullptr);
    // The added part is at most 0x3f, so blue runs from 0x10 to 0x4f without carrying into green.
    // The index uses g_canvas_pitch, which counts pixels, not bytes.
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
      for (int x = 0; x < CANVAS_WIDTH; ++x) p[y * g_canvas_pitch + x] = 0x00402010u + ((x * 7 + y * 13) & 0x3f);
    unlock_canvas();
  }

  // The bounding box of the display's non-black pixels.
  SDL_Rect shown_region() {
    // The box starts inside out, so the first non-black pixel sets all four edges. Callers must
    // have painted something first, since an all-black display has no box.
    int x0 = g_screen->w, y0 = g_screen->h, x1 = -1, y1 = -1;
    for (int y = 0; y < g_screen->h; ++y) {
      for (int x = 0; x < g_screen->w; ++x) {
        if ((pixel(g_screen, x, y) & 0xffffffu) == 0) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    // Both corners belong to the box, hence the + 1: columns 12 to 1011 are 1000 pixels.
    return SDL_Rect{Sint16(x0), Sint16(y0), Uint16(x1 - x0 + 1), Uint16(y1 - y0 + 1)};
  }
};

TEST(SizeModes, sizes_ladder_and_fitting) {
  // Modes 0 and 9 have the same 800x600 size as mode 4, and numbers outside the table fall back to
  // that size as well.
  const int widths[] = {800, 400, 533, 600, 800, 960, 1000, 1200, 1333, 800};
  const int heights[] = {600, 300, 400, 450, 600, 720, 750, 900, 1000, 600};
  for (int mode = 0; mode < SIZE_MODE_COUNT; ++mode) {
    EXPECT_EQ(size_mode_width(mode), widths[mode]) << mode;
    EXPECT_EQ(size_mode_height(mode), heights[mode]) << mode;
  }
  EXPECT_EQ(size_mode_width(-1), 800);
  EXPECT_EQ(size_mode_height(10), 600);

  // The ladder holds modes 1 to 8 in order of size. Positions beyond either end are clamped to the
  // nearest mode, and modes 0 and 9, which are not on it, take the place of mode 4.
  EXPECT_EQ(size_ladder_length(), 8);
  EXPECT_EQ(size_ladder_entry(0), 1);
  EXPECT_EQ(size_ladder_entry(7), 8);
  EXPECT_EQ(size_ladder_entry(8), 8);
  EXPECT_EQ(size_ladder_entry(-3), 1);
  EXPECT_EQ(size_ladder_index(5), 4);
  EXPECT_EQ(size_ladder_index(0), size_ladder_index(4));
  EXPECT_EQ(size_ladder_index(9), size_ladder_index(4));

  struct Fit {
    int w, h, mode;
  };
  // The answer is the largest mode that fits in both directions. 974x718 is wide enough for mode
  // 5's 960x720 but two rows too low, so it gets mode 4; 1332x1000 misses mode 8 by one column.
  // Below 400x300 the smallest mode is still returned.
  const Fit fits[] = {{1024, 768, 6}, {974, 718, 4}, {1920, 1080, 8}, {1280, 1024, 7}, {1333, 1000, 8},
                      {1332, 1000, 7}, {400, 300, 1}, {399, 299, 1}, {0, 0, 1}, {960, 720, 5}};
  for (const Fit& f : fits) EXPECT_EQ(size_mode_fitting(f.w, f.h), f.mode) << f.w << "x" << f.h;

  struct Step {
    int mode, larger, smaller;
  };
  // Modes 1 and 8 stay where they are at the ends, while 0 and 9 step as if they were mode 4.
  const Step steps[] = {{1, 2, 1}, {4, 5, 3}, {8, 8, 7}, {0, 5, 3}, {9, 5, 3}, {5, 6, 4}};
  for (const Step& s : steps) {
    EXPECT_EQ(next_larger_size_mode(s.mode), s.larger) << s.mode;
    EXPECT_EQ(next_smaller_size_mode(s.mode), s.smaller) << s.mode;
  }
}

TEST(SizeModes, fitting_the_desktop_leaves_a_margin) {
  struct Case {
    int w, h, with_margin, whole;
  };
  // The results agree with a margin of 50 pixels each way: 1024x768 leaves 974x718, which takes
  // mode 4, while the whole desktop has room for mode 6's 1000x750.
  const Case cases[] = {{1024, 768, 4, 6}, {1920, 1080, 8, 8}, {1280, 1024, 7, 7}, {800, 600, 3, 4}};
  for (const Case& c : cases) {
    g_desktop_width = c.w;
    g_desktop_height = c.h;
    EXPECT_EQ(size_mode_fitting_desktop(), c.with_margin) << c.w;
    EXPECT_EQ(size_mode_fitting_whole_desktop(), c.whole) << c.w;
  }
  // This test runs without the fixture, so it clears the globals itself.
  g_desktop_width = g_desktop_height = 0;
}

TEST_F(VideoTest, start_up_opens_an_800x600_window_that_is_the_canvas) {
  ASSERT_EQ(init_video(), 1);
  char* caption = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&caption, &icon);
  EXPECT_STREQ(caption, "Project TORV: Quelmoor");
  EXPECT_STREQ(icon, "TORV");
  ASSERT_EQ(g_mode_calls.size(), 1u);
  EXPECT_EQ(g_mode_calls[0].w, 800);
  EXPECT_EQ(g_mode_calls[0].h, 600);
  EXPECT_EQ(g_mode_calls[0].bpp, 32);
  EXPECT_EQ(g_mode_calls[0].flags, 0x10000000u);
  EXPECT_EQ(g_canvas, g_screen) << "an 800x600 window draws straight into the display";
  EXPECT_EQ(g_canvas_surface, g_screen);
  EXPECT_EQ(g_canvas_width, 800);
  EXPECT_EQ(g_canvas_height, 600);
  // SDL gives the pitch in bytes; the canvas pitch is in pixels of four bytes.
  EXPECT_EQ(g_canvas_pitch, g_screen->pitch / 4);
  EXPECT_EQ(g_screen_width, 800);
  EXPECT_EQ(g_screen_height, 600);
  ASSERT_NE(g_back_surface, nullptr);
  EXPECT_EQ(g_back_surface->format->Amask, 0u);
  EXPECT_GT(g_desktop_width, 0);
  // SDL_QUERY reports the cursor state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(VideoTest, every_size_mode_gets_its_window_and_a_separate_canvas) {
  ASSERT_EQ(init_video(), 1);
  // Mode 4 comes last, so the change from a separate canvas back to drawing into the display is
  // covered too.
  for (int mode : {1, 2, 3, 5, 6, 7, 8, 0, 9, 4}) {
    SCOPED_TRACE(mode);
    g_mode_calls.clear();
    ASSERT_EQ(set_size_mode(mode), 1);
    ASSERT_EQ(g_mode_calls.size(), 1u);
    // Size alone does not decide this: modes 0 and 9 are 800x600 as well but still get a separate
    // canvas.
    const bool direct = mode == 4;
    EXPECT_EQ(g_mode_calls[0].flags, direct ? 0x10000000u : 0x50000001u);
    EXPECT_EQ(g_screen_width, size_mode_width(mode));
    EXPECT_EQ(g_screen_height, size_mode_height(mode));
    EXPECT_EQ(g_screen->format->BytesPerPixel, 4);
    EXPECT_EQ(g_canvas == g_screen, direct);
    EXPECT_EQ(g_canvas, g_canvas_surface);
    EXPECT_EQ(g_canvas->w, 800);
    EXPECT_EQ(g_canvas->h, 600);
    EXPECT_EQ(g_canvas->format->BitsPerPixel, 32);
    EXPECT_EQ(g_back_surface->w, g_screen_width);
  }
  // The counters were not cleared inside the loop, so ten means one call for each change and none
  // from start-up.
  EXPECT_EQ(g_latches, 10);
  EXPECT_EQ(g_reloads, 10);
}

TEST_F(VideoTest, the_triple_buffer_option_always_uses_a_separate_canvas) {
  // Must be set before init_video, which chooses the canvas when it opens the window.
  g_triple_buffer_option = 1;
  ASSERT_EQ(init_video(), 1);
  EXPECT_EQ(g_mode_calls.back().flags, 0x50000001u);
  EXPECT_NE(g_canvas, g_screen);
  paint_canvas();
  present_canvas();  // an 800x600 display: a plain copy
  for (int y : {0, 300, 599})
    for (int x : {0, 400, 799}) EXPECT_EQ(pixel(g_screen, x, y), pixel(g_canvas, x, y));
}

TEST_F(VideoTest, full_screen_on_a_1920x1080_desktop_shows_mode_8_centred) {
  g_desktop_width = 1920;
  g_desktop_height = 1080;
  ASSERT_EQ(init_video(), 1);
  ASSERT_EQ(toggle_full_screen(), 1);
  EXPECT_TRUE(is_full_screen());
  EXPECT_EQ(g_mode_calls.back().w, 1920);
  EXPECT_EQ(g_mode_calls.back().h, 1080);
  EXPECT_EQ(g_mode_calls.back().flags, 0xd0000001u);
  EXPECT_NE(g_canvas, g_screen);
  paint_canvas();
  present_canvas();
  const SDL_Rect shown = shown_region();
  // The visible picture is 1330 pixels wide, not mode 8's nominal 1333, and is centred by that:
  // (1920 - 1330) / 2 = 295 and (1080 - 1000) / 2 = 40.
  EXPECT_EQ(shown.x, 295);
  EXPECT_EQ(shown.y, 40);
  EXPECT_EQ(shown.w, 1330);
  EXPECT_EQ(shown.h, 1000);

  // A size chord leaves full screen.
  ASSERT_EQ(set_size_mode(2), 1);
  EXPECT_FALSE(is_full_screen());
  EXPECT_EQ(g_screen_width, 533);
  EXPECT_EQ(g_desktop_width, 1920) << "the desktop size is read once only";
}

TEST_F(VideoTest, full_screen_from_the_command_line_toggles_back_to_a_window) {
  g_full_screen_option = 1;
  g_desktop_width = 1024;
  g_desktop_height = 768;
  ASSERT_EQ(init_video(), 1);
  EXPECT_TRUE(is_full_screen());
  paint_canvas();
  present_canvas();
  const SDL_Rect shown = shown_region();
  // The margins are (1024 - 1000) / 2 = 12 and (768 - 750) / 2 = 9.
  EXPECT_EQ(shown.x, 12);  // mode 6's 1000x750
  EXPECT_EQ(shown.y, 9);
  EXPECT_EQ(shown.w, 1000);
  EXPECT_EQ(shown.h, 750);
  // With the option set, one toggle leads out of full screen instead of into it. The window
  // returns at 800x600, so showing mode 6 in full screen did not replace the window's own size
  // mode.
  ASSERT_EQ(toggle_full_screen(), 1);
  EXPECT_FALSE(is_full_screen());
  EXPECT_EQ(g_screen_width, 800);
  EXPECT_EQ(g_canvas, g_screen);
}

TEST_F(VideoTest, windowed_presentation_matches_the_scaler) {
  ASSERT_EQ(init_video(), 1);
  for (int mode : {2, 5, 8}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(set_size_mode(mode), 1);
    // Scanlines are on for mode 5 only, so both ways of scaling are compared.
    g_scanlines = mode == 5;
    paint_canvas();
    present_canvas();
    const int w = g_screen_width, h = g_screen_height;
    // Starts black, so pixels the scaler leaves untouched must be black on the display too.
    std::vector<uint32_t> expected(static_cast<size_t>(w) * h, 0);
    scale_pixels(mode, g_scanlines != 0, static_cast<uint32_t*>(g_canvas->pixels), 800, 600, g_canvas_pitch,
                 expected.data(), w, h, w);
    // Differences are counted, so a mismatch gives one message instead of one for each pixel.
    int differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) differing += (pixel(g_screen, x, y) & 0xffffffu) != (expected[y * w + x] & 0xffffffu);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(VideoTest, a_frame_the_same_as_the_one_shown_is_not_handed_over_again) {
  ASSERT_EQ(init_video(), 1);
  paint_canvas();
  EXPECT_TRUE(present_canvas()) << "the first frame";
  EXPECT_FALSE(present_canvas()) << "drawn again the same";
  uint32_t* p = lock_canvas();
  // Flips the lowest blue bit of pixel (799, 599), the smallest change at the very end of the
  // frame, so a comparison that stops early or skips low bits would miss it.
  p[599 * g_canvas_pitch + 799] ^= 1u;
  unlock_canvas();
  EXPECT_TRUE(present_canvas()) << "one channel of the last pixel changed";
  EXPECT_FALSE(present_canvas());

  // A new mode shows the same canvas at once, and changes show in it.
  ASSERT_EQ(set_size_mode(5), 1);
  paint_canvas();
  EXPECT_TRUE(present_canvas()) << "the first frame of a new mode";
  EXPECT_FALSE(present_canvas());
  const uint32_t row_1_before = pixel(g_screen, 500, 1);
  g_scanlines = 1;
  EXPECT_TRUE(present_canvas()) << "scanlines on";
  // The shift halves the four bytes at once, and the mask removes the bit that each byte would
  // otherwise receive from its neighbour: 0x40 becomes 0x20.
  EXPECT_EQ(pixel(g_screen, 500, 1), (row_1_before >> 1) & 0x7f7f7f7fu) << "row 1 of a block is halved";
  EXPECT_FALSE(present_canvas());
  p = lock_canvas();
  p[300 * g_canvas_pitch + 400] = 0x00ffffffu;
  unlock_canvas();
  EXPECT_TRUE(present_canvas());
  // Mode 5 turns 5 canvas pixels into 6, so (400, 300) lies at the start of block (80, 60), which
  // begins at (480, 360) on the display.
  EXPECT_EQ(pixel(g_screen, 480, 360) & 0xffffffu, 0xffffffu) << "block (80, 60) copies its first pixel";

  ASSERT_EQ(toggle_full_screen(), 1);
  paint_canvas();
  EXPECT_TRUE(present_canvas()) << "the first frame in full screen";
  EXPECT_FALSE(present_canvas());
  // The canvas is unchanged here; only dropping the remembered frame makes the next call hand it
  // over again.
  forget_shown_frame();
  EXPECT_TRUE(present_canvas()) << "a window that lost its picture";
}

TEST_F(VideoTest, a_failed_mode_change_restores_the_old_mode) {
  ASSERT_EQ(init_video(), 1);
  ASSERT_EQ(set_size_mode(5), 1);
  g_latches = g_reloads = 0;
  // Only this width is refused, so the attempt to go back to mode 5 at 960 succeeds.
  g_fail_width = 1200;  // mode 7
  ::testing::internal::CaptureStdout();
  // The result is 1 although mode 7 was refused: it says that a usable mode is set, not that it is
  // the requested one. Callers have to look at g_size_mode for that.
  EXPECT_EQ(set_size_mode(7), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Failed on set_mode: no such mode\n");
  EXPECT_EQ(g_size_mode, 5u);
  EXPECT_EQ(g_screen_width, 960);
  ASSERT_NE(g_canvas, nullptr);
  // The refused attempt adds nothing; the single call belongs to the restored mode.
  EXPECT_EQ(g_latches, 1);
  EXPECT_EQ(g_reloads, 1) << "the restored mode reloads the pictures too";

  // A failing full-screen switch flips the toggle back.
  g_desktop_width = 1200;
  ::testing::internal::CaptureStdout();
  // Full screen asks for the desktop's width, now 1200, which is the width that fails.
  EXPECT_EQ(toggle_full_screen(), 1);
  ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(is_full_screen());
  EXPECT_EQ(g_screen_width, 960);
}

TEST_F(VideoTest, a_mode_change_failing_twice_reports_it_and_leaves_no_canvas_to_draw_into) {
  ASSERT_EQ(init_video(), 1);
  ASSERT_EQ(set_size_mode(3), 1);
  g_reloads = 0;
  // Refuses each request, so the return to the old mode fails as well.
  g_set_video_mode_call = [](int, int, int, uint32_t) -> SDL_Surface* {
    SDL_SetError("gone");
    return nullptr;
  };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(set_size_mode(6), 0);
  // One line for the requested mode and one for the attempt to restore mode 3.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Failed on set_mode: gone\nFailed on set_mode: gone\n");
  EXPECT_EQ(g_reloads, 0);
  EXPECT_EQ(g_canvas, nullptr);
  // Presenting and drawing after that do nothing rather than crash.
  present_canvas();
  fill_canvas(0xffffffffu);
  clear_canvas();
  Image picture(4, 4, false);
  // Drawing reports -1 when there is no canvas, and lock_canvas returns null, so code that writes
  // pixels has to check the pointer.
  EXPECT_EQ(picture.draw(0, 0), -1);
  EXPECT_EQ(lock_canvas(), nullptr);
}

TEST_F(VideoTest, a_display_of_another_depth_gets_a_32_bit_surface) {
  // A display that answers "any format" with 16 bits per pixel.
  g_set_video_mode_call = [](int w, int h, int bpp, uint32_t flags) {
    g_mode_calls.push_back({w, h, bpp, flags});
    return SDL_SetVideoMode(w, h, (flags & SDL_ANYFORMAT) ? 16 : bpp, flags);
  };
  ASSERT_EQ(init_video(), 1);
  // The first request came back with 16 bits, so a second one follows without flags, which makes
  // the display honour the 32 bits asked for.
  ASSERT_EQ(g_mode_calls.size(), 2u);
  EXPECT_EQ(g_mode_calls[1].flags, 0u);
  EXPECT_EQ(g_screen->format->BytesPerPixel, 4);
  EXPECT_EQ(g_canvas->format->BytesPerPixel, 4);
  EXPECT_EQ(g_back_surface->format->BytesPerPixel, 4);
}

TEST_F(VideoTest, video_start_failure_prints_its_line) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(init_video(), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  // Put back before the checks, so later tests start with the driver they expect.
  setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves SDL's own wording open.
  EXPECT_EQ(out.rfind("Failed on video init: ", 0), 0u) << out;
  EXPECT_EQ(out.back(), '\n');
}

TEST_F(VideoTest, the_wake_timer_pushes_one_event_into_an_empty_queue) {
  ASSERT_EQ(init_video(), 1);
  SDL_Event e;
  // Start-up may have queued events of its own; they are drained so that the timer finds an empty
  // queue.
  while (SDL_PollEvent(&e)) {
  }
  // An SDL timer callback returns the delay until its next call, so handing back the same 1 keeps
  // the timer running.
  EXPECT_EQ(wake_timer(1, nullptr), 1u);
  EXPECT_EQ(wake_timer(1, nullptr), 1u);  // the queue holds one: nothing more
  int user_events = 0, others = 0;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_USEREVENT && e.user.code == 0) {
      ++user_events;
    } else {
      ++others;
    }
  }
  EXPECT_EQ(user_events, 1);
  EXPECT_EQ(others, 0);
}

TEST_F(VideoTest, the_window_counts_as_active_only_with_input_focus) {
  ASSERT_EQ(init_video(), 1);
  // The dummy driver shows the window but never gives it focus.
  ASSERT_EQ(SDL_GetAppState() & (SDL_APPACTIVE | SDL_APPINPUTFOCUS), SDL_APPACTIVE);
  EXPECT_FALSE(app_is_active());
}

TEST_F(VideoTest, init_platform_starts_everything_once) {
  // SetUp has already called init_sdl, so this also shows that the full start-up works after it.
  ASSERT_EQ(init_platform(), 1);
  // An argument of -1 asks for the current state without changing it.
  EXPECT_EQ(SDL_EnableUNICODE(-1), 1);
  EXPECT_EQ(g_canvas, g_screen);
  fill_canvas(0x00123456u);
  EXPECT_EQ(pixel(g_canvas, 10, 10) & 0xffffffu, 0x123456u);
  clear_canvas();
  EXPECT_EQ(pixel(g_canvas, 10, 10) & 0xffffffu, 0u);
}

}  // namespace
