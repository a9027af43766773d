// Start-up cost of the pictures and fonts: reading mvh.wad, decoding the
// interface pictures, building every font table and cutting the sprite set;
// and the cost of a game's start: decoding all of bzl.wad's pictures and the
// shade bank. Both read the archives the build wrote into the run folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/archive.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;

// A display of the program's own size, so that pictures are converted to a
// real canvas format, as at start-up.
bool start_video() {
  static const bool started = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return init_platform() == 1;
  }();
  return started;
}

void interface_start_up(benchmark::State& state) {
  if (!start_video()) return state.SkipWithError("no video");
  const std::string path = RUN_DIR + "/mvh.wad";
  for (auto _ : state) {
    if (!open_ui_archive(path.c_str())) return state.SkipWithError("mvh.wad is missing");
    load_ui_graphics();
    if (!load_fonts()) return state.SkipWithError("the fonts did not load");
    {
      UiSpriteSet sprites;
      benchmark::DoNotOptimize(sprites.balloon1.middle.surface());
      state.PauseTiming();
    }
    close_ui_archive();
    state.ResumeTiming();
  }
}
BENCHMARK(interface_start_up)->Unit(benchmark::kMillisecond)->UseRealTime();

void game_graphics(benchmark::State& state) {
  if (!start_video()) return state.SkipWithError("no video");
  const std::string path = RUN_DIR + "/bzl.wad";
  if (!g_game_archive.load(path.c_str()) || g_game_archive.count() < GAME_ARCHIVE_ENTRY_COUNT)
    return state.SkipWithError("bzl.wad is missing or incomplete");
  for (auto _ : state) {
    load_game_graphics();
    state.PauseTiming();
    unload_game_graphics();
    state.ResumeTiming();
  }
  close_game_archive();
}
BENCHMARK(game_graphics)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
