// The battle scene with the real archives, in a real window: slimes on
// their places, the hero, hits, popups, captions and label panels, drawn
// as a battle draws them and each frame saved to look at.
//
//   battle_gallery RUN_DIR OUT_DIR   writes OUT_DIR/<name>.bmp for each
//                                    scene; exits 1 when a frame could not
//                                    be drawn or saved.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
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
#include "shell/event_handler.h"
#include "shell/screen.h"
#include "shell/visual_element.h"
#include "shell/window_frame.h"
#include "world/player_state.h"

namespace {

// EUC-JP texts of the captions.
constexpr const char* NEKO = "\xa4\xcd\xa4\xb3";        // ねこ
constexpr const char* UMI = "\xb3\xa4";                 // 海
constexpr const char* KATA_A = "\xa5\xa2";              // ア
constexpr const char* SAKURA = "\xba\xf9";              // 桜
constexpr const char* SAKURA_READING = "\xa4\xb5\xa4\xaf\xa4\xe9";  // さくら
constexpr const char* YAMA = "\xa4\xe4\xa4\xde";        // やま

void run_ticks(BattlePresentation& scene, int n) {
  for (int i = 0; i < n; ++i) {
    scene.tick_early();
    scene.tick_late();
  }
}

// The canvas is never blank once a scene is drawn over it.
bool drew_something() {
  const auto* row = static_cast<const uint32_t*>(g_canvas->pixels);
  const uint32_t first = row[0] & 0xFFFFFF;
  for (int y = 0; y < 600; y += 7) {
    const auto* r = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(g_canvas->pixels) + y * g_canvas->pitch);
    for (int x = 0; x < 800; x += 7)
      if ((r[x] & 0xFFFFFF) != first) return true;
  }
  return false;
}

bool save(const std::string& folder, const char* name) {
  present_canvas();
  if (!drew_something()) {
    std::fprintf(stderr, "battle_gallery: %s is blank\n", name);
    return false;
  }
  const std::string path = folder + "/" + name + ".bmp";
  if (SDL_SaveBMP(g_canvas_surface, path.c_str()) != 0) {
    std::fprintf(stderr, "battle_gallery: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// Six slimes of the learning materials' colours on a field, their entries
// over.
void fill_field(BattlePresentation& scene) {
  g_random_seed = 4242;
  g_player_state[PS_WEAPON] = 1;
  g_player_state[PS_OUTFIT] = 1;
  scene.grid().set_background(&g_enlarged_pictures[3].x4);
  scene.reset();
  scene.begin();
  struct Look {
    int32_t shape, colour, placement;
  };
  const Look looks[] = {{2, 4, 2}, {5, 3, 1}, {2, 2, 1}, {2, 8, 4}, {5, 11, 1}, {2, 12, 3}};
  for (const Look& l : looks) scene.cast().spawn_enemy(l.shape, l.colour, l.placement, 0);
  run_ticks(scene, 45);
}

bool gallery(const std::string& out) {
  bool ok = true;
  BattlePresentation scene;

  // A question: the faced slime has stepped out to the front and shows its
  // word in a balloon; the hero faces it; another slime falls to a strike.
  fill_field(scene);
  EnemyFigure& faced = *scene.cast().enemy(0);
  faced.step_out(scene.grid().front_anchor());
  run_ticks(scene, 25);
  scene.cast().hero().show_pose5();
  scene.cast().enemy(3)->show_hit_number(12);
  run_ticks(scene, 9);
  BalloonCaption balloon(1);
  balloon.set_text(NEKO);
  balloon.attach(&faced);
  scene.draw_sorted();
  balloon.draw_here();
  ok &= save(out, "battle_question");

  // A kanji question in its picture frame, a costumed slime shrugging off a
  // strike, and the small slimes circling the hero while he copies the
  // right answer.
  fill_field(scene);
  EnemyFigure& kanji = *scene.cast().enemy(0);
  kanji.step_out(scene.grid().front_anchor());
  EnemyFigure& costumed = *scene.cast().spawn_enemy(0, 2, 1, 2);
  run_ticks(scene, 45);
  costumed.say_clang(scene.cast().hero());
  scene.cast().hero().show_orbit(4);
  run_ticks(scene, 28);
  PictureCaption square(PictureCaption::Frame::SQUARE);
  square.set_text(UMI);
  square.attach(&kanji);
  scene.draw_sorted();
  square.draw_here();
  ok &= save(out, "battle_kanji");

  // Captions sliding into place and label panels: a tall picture caption
  // halfway along its slide, a reading strip and a word strip beside two
  // slimes, and an enemy's attack pictures falling on the hero.
  fill_field(scene);
  EnemyFigure& thrower = *scene.cast().spawn_enemy(2, 9, 1, 5);
  run_ticks(scene, 45);
  thrower.react(scene.cast().hero());
  run_ticks(scene, 57);  // the second piece on its way down to the hero
  PictureCaption tall(PictureCaption::Frame::TALL);
  tall.set_text(KATA_A);
  tall.base_x = 260;
  tall.base_y = 210;
  tall.slide_to_point(560, 120);
  for (int i = 0; i < 5; ++i) tall.advance();
  scene.draw_sorted();
  tall.draw_here();
  if (g_ui_sprite_set) {
    const ScenePoint a = scene.cast().enemy(1)->position();
    g_ui_sprite_set->reading_strips[0].draw_with_reading(a.x, scene_screen_y(a) - 132, SAKURA, SAKURA_READING);
    const ScenePoint b = scene.cast().enemy(2)->position();
    g_ui_sprite_set->strips48[0].draw(b.x, scene_screen_y(b) - 132, YAMA);
  }
  draw_caption_text(400, 24, "Captions stay left of 784", CAPTION_WHITE);
  draw_caption_text(780, 64, "CLAMPED", CAPTION_RED);
  ok &= save(out, "battle_captions");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: battle_gallery RUN_DIR OUT_DIR\n");
    return 2;
  }
  install_shell_platform_hooks();
  if (!init_platform()) return 1;
  if (!open_ui_archive()) return 1;
  load_ui_graphics();
  if (!load_fonts()) return 1;
  g_window_tiles = g_frame_tile_tables[0];
  bool ok = load_game_archive();
  if (ok) load_game_graphics();
  {
    UiSpriteSet sprites;
    ok = ok && gallery(argv[2]);
  }
  close_game_archive();
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
  shutdown_video();
  return ok ? 0 : 1;
}
