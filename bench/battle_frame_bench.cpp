// One drawn frame of a full battle scene at 800x600 with the real pictures:
// the background, nine enemies (one stepped out to the front under its
// question balloon, one shaking under a damage number, one saying
// "CLANG!"), the hero with three small slimes circling him, and a caption
// of the outlined font. The second benchmark adds the two logic ticks that
// fall to each frame at 120 ticks and 60 frames a second. Reads the
// archives the build wrote into the run folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "battle/battle_presentation.h"
#include "platform/archive.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "shell/caption_text.h"
#include "shell/visual_element.h"
#include "world/player_state.h"

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;

struct Assets {
  bool ok = false;
  UiSpriteSet* sprites = nullptr;
};

// The display, the interface pictures, the fonts and the game pictures,
// once for the program.
const Assets& assets() {
  static const Assets loaded = [] {
    Assets a;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (init_platform() != 1) return a;
    if (!open_ui_archive((RUN_DIR + "/mvh.wad").c_str())) return a;
    load_ui_graphics();
    if (!load_fonts()) return a;
    if (!g_game_archive.load((RUN_DIR + "/bzl.wad").c_str()) || g_game_archive.count() < GAME_ARCHIVE_ENTRY_COUNT)
      return a;
    load_game_graphics();
    a.sprites = new UiSpriteSet;  // kept for the program
    a.ok = true;
    return a;
  }();
  return loaded;
}

class BattleFrame {
 public:
  BattleFrame() {
    g_random_seed = 99;
    g_player_state[PS_WEAPON] = 2;
    g_player_state[PS_OUTFIT] = 2;
    scene.grid().set_background(&g_enlarged_pictures[3].x4);
    scene.reset();
    scene.begin();
    const int32_t colours[9] = {4, 3, 2, 8, 12, 5, 9, 10, 11};
    for (int i = 0; i < 9; ++i) scene.cast().spawn_enemy(i % 3 == 1 ? 5 : 2, colours[i], 1 + i % 4, i == 8 ? 2 : 0);
    ticks(45);
    EnemyFigure& faced = *scene.cast().enemy(0);
    faced.step_out(scene.grid().front_anchor());
    ticks(25);
    scene.cast().enemy(3)->show_hit_number(12);
    scene.cast().enemy(8)->say_clang(scene.cast().hero());
    ticks(24);
    scene.cast().hero().show_orbit(0);
    question.set_text("\xa4\xcd\xa4\xb3");  // ねこ
    question.attach(&faced);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      scene.tick_early();
      scene.tick_late();
    }
  }
  void draw() {
    scene.draw_sorted();
    question.draw_here();
    draw_caption_text(400, 24, "Slimes left: 9", CAPTION_WHITE);
  }

  BattlePresentation scene;
  BalloonCaption question{1};
};

void battle_frame(benchmark::State& state) {
  if (!assets().ok) return state.SkipWithError("no display or the archives are missing");
  BattleFrame frame;
  for (auto _ : state) {
    frame.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(battle_frame)->Unit(benchmark::kMicrosecond);

void battle_frame_with_ticks(benchmark::State& state) {
  if (!assets().ok) return state.SkipWithError("no display or the archives are missing");
  BattleFrame frame;
  for (auto _ : state) {
    // The popups and the slimes' circling go on; restart them so that every
    // frame draws the same amount.
    if (!frame.scene.cast().enemy(3)->has_current()) frame.scene.cast().enemy(3)->show_hit_number(12);
    frame.ticks(2);
    frame.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(battle_frame_with_ticks)->Unit(benchmark::kMicrosecond);

}  // namespace
