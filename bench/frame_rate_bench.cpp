// The frame rate a player sees at the title: draws and logic ticks a second
// over 10 s of the real frame driver in a real window, and the processor
// time the idle title costs. Needs a display with input focus for the
// window (xvfb-run gives one) and the interface archive of the run folder:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/frame_rate_bench
//
// "wait" 0 is the program's own wait for events, 1 SDL's SDL_WaitEvent,
// for comparison; "focus" 0 runs the driver as for a window without input
// focus (clocks only, nothing drawn). Counters: draws and ticks a second,
// and the frames a second handed to SDL (a frame the same as the one shown
// is not); the processor time of the whole process and of the main thread,
// in percent of one core; the main thread's share spent drawing the title
// and presenting the canvas; the mean wall time of one present.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "game/title_screen.h"
#include "platform/font.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "shell/frame_driver.h"
#include "shell/start_up.h"
#include "shell/window_frame.h"

namespace {

int g_presents = 0;
int g_handed_over = 0;
uint32_t g_present_ms = 0;
uint32_t g_wait_ms = 0;
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double g_present_cpu_ms = 0;
void counting_present() {
  ++g_presents;
  const uint32_t t = SDL_GetTicks();
  const double c = thread_cpu_ms();
  if (present_canvas()) ++g_handed_over;
  g_present_cpu_ms += thread_cpu_ms() - c;
  g_present_ms += SDL_GetTicks() - t;
}

void own_wait() {
  const uint32_t t = SDL_GetTicks();
  wait_for_any_event();
  g_wait_ms += SDL_GetTicks() - t;
}

void sdl_wait() {
  const uint32_t t = SDL_GetTicks();
  SDL_WaitEvent(nullptr);
  g_wait_ms += SDL_GetTicks() - t;
}

class CountingTitle : public TitleScreen {
 public:
  void update() override {
    ++ticks;
    TitleScreen::update();
  }
  void draw() override {
    const double c = thread_cpu_ms();
    TitleScreen::draw();
    draw_cpu_ms += thread_cpu_ms() - c;
  }
  long ticks = 0;
  double draw_cpu_ms = 0;
};

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void title_frames(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display: run it under xvfb-run");
    return;
  }
  if (chdir(QUELMOOR_RUN_DIR) != 0 || !init_platform()) {
    state.SkipWithError("no video");
    return;
  }
  if (!open_ui_archive() || (load_ui_graphics(), !load_fonts())) {
    shutdown_video();
    state.SkipWithError("no interface archive in the run folder");
    return;
  }
  g_window_tiles = g_frame_tile_tables[0];
  g_frame_platform = default_frame_platform();
  g_frame_platform.present = counting_present;
  g_frame_platform.wait_for_event = state.range(0) == 1 ? sdl_wait : own_wait;
  const bool focused = state.range(1) != 0;

  const uint32_t seconds = 10;
  {
    UiSpriteSet sprites;
    RootScreen root;
    root.loading = 0;
    g_root_screen = &root;
    CountingTitle title;
    title.run(&root);
    title.build_start_menu();
    // Settle in before measuring.
    for (uint32_t end = SDL_GetTicks() + 500; SDL_GetTicks() < end;) run_frame();
    if (!app_is_active()) state.SkipWithError("the window has no input focus");
    if (!focused) g_frame_platform.window_active = [] { return false; };

    for (auto _ : state) {
      g_presents = 0;
      g_handed_over = 0;
      g_present_ms = g_wait_ms = 0;
      title.ticks = 0;
      title.draw_cpu_ms = 0;
      const double cpu_start = cpu_seconds();
      const double main_start = thread_cpu_ms();
      g_present_cpu_ms = 0;
      const uint32_t start = SDL_GetTicks();
      while (SDL_GetTicks() - start < seconds * 1000 && g_top_screen == &title) run_frame();
      const double elapsed = (SDL_GetTicks() - start) / 1000.0;
      state.counters["draws_per_s"] = g_presents / elapsed;
      state.counters["handed_over_per_s"] = g_handed_over / elapsed;
      state.counters["ticks_per_s"] = static_cast<double>(title.ticks) / elapsed;
      state.counters["cpu_percent"] = 100.0 * (cpu_seconds() - cpu_start) / elapsed;
      state.counters["main_cpu_percent"] = (thread_cpu_ms() - main_start) / (10.0 * elapsed);
      state.counters["present_cpu_percent"] = g_present_cpu_ms / (10.0 * elapsed);
      state.counters["draw_cpu_percent"] = title.draw_cpu_ms / (10.0 * elapsed);
      state.counters["present_ms"] = g_presents ? static_cast<double>(g_present_ms) / g_presents : 0.0;
      state.counters["wait_percent"] = g_wait_ms / (10.0 * elapsed);
    }
    g_top_screen = nullptr;
    g_last_drawn_screen = nullptr;
    g_root_screen = nullptr;
  }
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
  shutdown_video();
  g_frame_platform = default_frame_platform();
}

}  // namespace

BENCHMARK(title_frames)
    ->ArgNames({"wait", "focus"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
