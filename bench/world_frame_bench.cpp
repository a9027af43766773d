// The cost of one frame of the world: the 800 x 600 view of 21 x 16 tiles
// around the hero, the three passes over the objects (here 60 of them, all
// in view: walking townsfolk, chests, doors and a floor-layer shrine) and
// the status line, with the real pictures of bzl.wad from the run folder.
// Also the cost of one logic update of the same world. Goal: a frame well
// under 1 ms.
//
//   build-rel/bench/world_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/archive.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/ui_graphics.h"
#include "platform/video.h"
#include "world/placed_object.h"
#include "world/player_state.h"
#include "world/sprite_table.h"
#include "world/townsfolk.h"
#include "world/world_screen.h"

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;

bool start_game_pictures() {
  static const bool started = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (init_platform() != 1) return false;
    if (!open_ui_archive((RUN_DIR + "/mvh.wad").c_str()) || !load_fonts()) return false;
    const std::string path = RUN_DIR + "/bzl.wad";
    if (!g_game_archive.load(path.c_str()) || g_game_archive.count() < GAME_ARCHIVE_ENTRY_COUNT) return false;
    load_game_graphics();
    return true;
  }();
  return started;
}

// Jagaimo Village with 60 objects around the hero: 30 townsfolk walking up
// and down, 20 chests, 9 doors and a shrine.
struct BusyVillage {
  BusyVillage() {
    reset_player_state();
    g_player_state[PS_GOLD] = 1234;
    world.warp({2, 30, 12});
    uint32_t* states = g_object_states;
    for (int32_t i = 0; i < 30; ++i) {
      auto* walker = new WanderingMover;
      walker->set_position(world.hero.x - 9 + (i % 10) * 2, world.hero.y - 6 + (i / 10) * 5);
      walker->facing = 1 + i % 4;
      walker->sprites = sprite_table(325 + i % 40);
      walker->right = 1000;
      walker->bottom = 1000;
      walker->countdown = 1 + i;
      add(walker);
    }
    for (int32_t i = 0; i < 20; ++i) {
      auto* chest = new ChestObject;
      chest->set_position(world.hero.x - 9 + i, world.hero.y + 6);
      chest->state = states + i;
      chest->sprites = sprite_table(380);
      add(chest);
    }
    for (int32_t i = 0; i < 9; ++i) {
      auto* door = new DoorObject;
      door->set_position(world.hero.x - 8 + 2 * i, world.hero.y - 7);
      door->state = g_door_states + i % 5;
      door->sprites = sprite_table(381);
      add(door);
    }
    auto* shrine = new ShrineObject;
    shrine->set_position(world.hero.x + 1, world.hero.y + 1);
    shrine->state = &g_player_state[spell_word(1)];
    shrine->sprites = sprite_table(388);
    add(shrine);
  }
  void add(MapObject* object) { world.objects[world.object_total++] = object; }

  WorldScreen world;
};

void world_frame(benchmark::State& state) {
  if (!start_game_pictures()) return state.SkipWithError("the run folder's archives are missing");
  BusyVillage village;
  benchmark::DoNotOptimize(village.world.object_count());
  for (auto _ : state) {
    village.world.draw();
    benchmark::ClobberMemory();
  }
  state.counters["objects"] = village.world.object_count() - 1;
}
BENCHMARK(world_frame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void world_update(benchmark::State& state) {
  if (!start_game_pictures()) return state.SkipWithError("the run folder's archives are missing");
  BusyVillage village;
  for (auto _ : state) {
    village.world.update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(world_update)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
