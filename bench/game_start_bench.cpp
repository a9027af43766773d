// Cost of starting a game, from the call of play to its first presented
// frame: the game archive read and its pictures decoded, the course of
// "Standard (with kana)" built (ten trainers over the whole dictionary)
// with an all-games learning record of 100,000 answers replayed into it,
// the logs opened, the player state reset, the world's 128 maps built and
// the world drawn for the fade-in. The interface archive and the fonts are
// loaded once, as at program start. The first game of a run also draws the
// key faces of the kana keyboard; the second benchmark counts them in.
// Reads the archives the build wrote into the run folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/kana_keyboard.h"
#include "game/course_builder.h"
#include "game/game_play.h"
#include "game/game_type_registry.h"
#include "game/games_list.h"
#include "learning/course_plans.h"
#include "learning/record.h"
#include "learning/record_manager.h"
#include "platform/font.h"
#include "platform/random.h"
#include "platform/ui_graphics.h"
#include "platform/video.h"
#include "shell/frame_driver.h"
#include "shell/screen.h"
#include "world/world_screen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
constexpr int32_t STANDARD_WITH_KANA = 3;
constexpr int64_t RECORD_LINES = 100000;
constexpr uint32_t START = 1600000000u;

// The folder the games run in: the game archive and a playerdata/ whose
// all-games record holds the answers.
struct Folder {
  std::string path;
  bool ok = false;
  ~Folder() {
    if (!path.empty()) fs::remove_all(path);
  }
};

// A record of n answers over the course's materials, most of them right.
void write_record(const char* path, int64_t n) {
  std::FILE* f = std::fopen(path, "w");
  if (f == nullptr) return;
  int32_t seed = 4242;
  char line[RECORD_LINE_CAPACITY];
  const uint32_t trainers = g_record_manager->count();
  for (int64_t i = 0; i < n; ++i) {
    MaterialProvider& p = g_record_manager->at(random_range(seed, trainers) - 1)->provider();
    MaterialEntry* e = p.entry(random_range(seed, p.count()) - 1);
    const bool right = random_range(seed, 100) <= 75;
    build_record_line(line, START + static_cast<uint32_t>(i * 30 + 60), e->material_id(), e->key(), MODE_TRN,
                      random_range(seed, 5) != 1, e->answer(), right ? RESULT_PER : RESULT_INC);
    std::fprintf(f, "%s\n", line);
  }
  std::fclose(f);
}

const Folder& folder() {
  static Folder made = [] {
    Folder f;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (init_platform() != 1) return f;
    if (!open_ui_archive((RUN_DIR + "/mvh.wad").c_str()) || !load_fonts()) return f;
    load_ui_graphics();
    char dir[] = "/tmp/qmr-game-start-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return f;
    f.path = dir;
    fs::create_directory(f.path + "/playerdata");
    fs::create_symlink(RUN_DIR + "/bzl.wad", f.path + "/bzl.wad");
    if (::chdir(f.path.c_str()) != 0) return f;
    if (build_course_characters_and_readings(-1) != 1) return f;
    write_record("playerdata/record_all.txt", RECORD_LINES);
    free_course();
    f.ok = true;
    return f;
  }();
  return made;
}

Clock::time_point g_first_frame;

// The first frame ends the game: its time is what is measured.
void first_frame_only() {
  g_first_frame = Clock::now();
  g_leave_game = 1;
  g_top_screen = nullptr;
}

FramePlatform measuring_platform() {
  FramePlatform p = default_frame_platform();
  p.wait_for_event = [] {};
  p.poll_event = [](SDL_Event*) { return 0; };
  p.window_active = [] { return true; };
  p.present = first_frame_only;
  return p;
}

void start_game(benchmark::State& state, bool first_of_run) {
  if (!folder().ok) return state.SkipWithError("no video, archives or folder");
  GameTypeRegistry registry;
  GameType* type = registry.get(STANDARD_WITH_KANA);
  GamesListEntry entry;
  entry.set_game_type(type->identifier());
  entry.set_slot(1);
  const FramePlatform saved = g_frame_platform;
  g_frame_platform = measuring_platform();
  double teardown = 0;
  if (!first_of_run) prepare_key_caps();
  for (auto _ : state) {
    if (first_of_run) {
      g_keyboard_picture.free();
      g_key_caps_ready = 0;
    }
    g_leave_game = 0;
    const Clock::time_point start = Clock::now();
    type->play(entry);
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(g_first_frame - start).count());
    teardown += std::chrono::duration<double, std::milli>(end - g_first_frame).count();
  }
  g_frame_platform = saved;
  state.counters["teardown_ms"] = benchmark::Counter(teardown / static_cast<double>(state.iterations()));
}

void BM_GameStart(benchmark::State& state) { start_game(state, false); }
void BM_FirstGameStartOfRun(benchmark::State& state) { start_game(state, true); }

// The parts of the start on their own: the course with its record, and
// the world's maps (built and freed).
void BM_CourseWithRecord(benchmark::State& state) {
  if (!folder().ok) return state.SkipWithError("no video, archives or folder");
  for (auto _ : state) {
    build_course_characters_and_readings(1);
    benchmark::DoNotOptimize(g_course_plan);
    state.PauseTiming();
    free_course();
    state.ResumeTiming();
  }
}

void BM_WorldScreen(benchmark::State& state) {
  if (!folder().ok) return state.SkipWithError("no video, archives or folder");
  for (auto _ : state) {
    WorldScreen world;
    benchmark::DoNotOptimize(world.map_total);
  }
}

BENCHMARK(BM_GameStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CourseWithRecord)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WorldScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstGameStartOfRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
