// Answering in a battle, with the real archives, in a real window: the
// question over the asking slime and the answer typed over the hero, as a
// battle draws them, each frame saved to look at.
//
//   answer_gallery RUN_DIR OUT_DIR   writes OUT_DIR/<name>.bmp for each
//                                    frame; exits 1 when a frame could not
//                                    be drawn or saved.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "battle/battle_presentation.h"
#include "battle/kana_keyboard.h"
#include "battle/quiz_activities.h"
#include "learning/dictionary.h"
#include "learning/material_entries.h"
#include "learning/material_trainers.h"
#include "learning/question_presenter.h"
#include "platform/archive.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/kana.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "shell/event_handler.h"
#include "shell/screen.h"
#include "shell/window_frame.h"
#include "world/player_state.h"

namespace {

void run_ticks(BattlePresentation& scene, int n) {
  for (int i = 0; i < n; ++i) {
    scene.tick_early();
    scene.tick_late();
  }
}

bool save(const std::string& folder, const char* name) {
  present_canvas();
  const std::string path = folder + "/" + name + ".bmp";
  if (SDL_SaveBMP(g_canvas_surface, path.c_str()) != 0) {
    std::fprintf(stderr, "answer_gallery: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The battle screen as far as answering goes: the scene, then the
// activity (its question and its extra drawing), then the current field.
class AnsweringScreen : public Screen {
 public:
  explicit AnsweringScreen(BattlePresentation& scene) : scene(scene) {}
  void draw_body() override {
    scene.draw_sorted();
    if (activity != nullptr) activity->draw();
  }
  int child_count() const override { return activity != nullptr && activity->current_field() != nullptr ? 1 : 0; }
  ScreenBase* child(int) const override { return activity->current_field(); }

  BattlePresentation& scene;
  Activity* activity = nullptr;
};

void draw_tree(ScreenBase& top) {
  top.draw();
  for (int i = 0; i < top.child_count(); ++i) top.child(i)->draw();
}

// A slime steps up to the hero with its question.
EnemyFigure& set_scene(BattlePresentation& scene) {
  g_random_seed = 4242;
  g_player_state[PS_WEAPON] = 1;
  g_player_state[PS_OUTFIT] = 1;
  scene.grid().set_background(&g_enlarged_pictures[3].x4);
  scene.reset();
  scene.begin();
  scene.cast().spawn_enemy(2, 4, 2, 0);
  scene.cast().spawn_enemy(5, 3, 1, 0);
  scene.cast().spawn_enemy(2, 8, 4, 0);
  run_ticks(scene, 45);
  EnemyFigure& faced = *scene.cast().enemy(0);
  faced.step_out(scene.grid().front_anchor());
  run_ticks(scene, 30);
  return faced;
}

void bind(TrainerKind kind, MaterialEntry& entry, AnsweringScreen& screen, const SceneObject* enemy) {
  QuestionPresenter question(trainer_presenter_class(kind));
  question.set_entry(&entry);
  question.load_activity(nullptr, &screen.scene.cast().hero(), enemy);
  screen.activity = question.activity();
}

void type(ScreenBase& field, const char* keys) {
  for (const char* p = keys; *p != '\0'; ++p) field.on_key(static_cast<unsigned char>(*p));
}

bool gallery(const std::string& out) {
  bool ok = true;
  install_activity_presenters();
  BattlePresentation scene;
  AnsweringScreen screen(scene);
  screen.run(nullptr);

  // A word's reading half typed: the kana so far and the letters pending.
  EnemyFigure& faced = set_scene(scene);
  SpecreadEntry reading(&g_special_word_table.records[0]);  // 一つ, hinted "one thing"
  bind(TrainerKind::SPECREAD, reading, screen, &faced);
  type(*screen.activity->current_field(), "hit");
  draw_tree(screen);
  ok &= save(out, "answer_romaji");

  // A wrong answer, then the correction gone strict: the guide in red
  // under what is typed, the answer to copy above it.
  KatafillEntry loan(&g_loan_word_table.records[3]);
  set_scene(scene);
  bind(TrainerKind::KATAFILL, loan, screen, &faced);
  type(*screen.activity->current_field(), "ka\r");
  type(*screen.activity->current_field(), "aqqqqq");
  draw_tree(screen);
  ok &= save(out, "answer_correction");

  // Kana touch-typing: a wrong key shows the keyboard with the key to press.
  g_settings[SETTING_KANA_INPUT] = 1;
  set_scene(scene);
  ReadingsEntry kanji_reading(&g_kanji_table.records[40]);
  bind(TrainerKind::READINGS, kanji_reading, screen, &faced);
  type(*screen.activity->current_field(), "\r\r");  // the empty answer: a miss
  screen.activity->current_field()->on_key_down_raw('q', 0);
  draw_tree(screen);
  ok &= save(out, "answer_keyboard");
  g_settings[SETTING_KANA_INPUT] = 0;

  // A kanji keyword answered right with ENTER: its look-alike group with
  // the details of the selected kanji.
  set_scene(scene);
  const KanjiLesson& group = g_kanji_lesson_list.records[12];
  KanjikeyEntry keyword(group.first[2]);
  bind(TrainerKind::KANJIKEY, keyword, screen, &faced);
  type(*screen.activity->current_field(), keyword.typed_answer());
  type(*screen.activity->current_field(), "\r");
  if (g_top_screen != &screen) draw_tree(*g_top_screen);
  ok &= save(out, "answer_kanji_details");
  g_kanjikey_activity.dismiss();

  // An unhinted word read right: the answer revealed, with its reading and
  // meaning in the panel at the right.
  set_scene(scene);
  NhspecrdEntry unhinted(&g_unhinted_special_word_table.records[5]);
  bind(TrainerKind::NHSPECRD, unhinted, screen, &faced);
  char romaji[64];
  kana_to_romaji(unhinted.answer(), romaji, sizeof romaji);
  type(*screen.activity->current_field(), romaji);
  type(*screen.activity->current_field(), "\r");
  draw_tree(screen);
  ok &= save(out, "answer_reveal");

  // A kana sound of the introduction typed right: its information panel.
  set_scene(scene);
  KanaintrEntry sound(&g_kana_sound_records[7]);
  bind(TrainerKind::KANAINTR, sound, screen, &faced);
  type(*screen.activity->current_field(), sound.answer());
  draw_tree(screen);
  ok &= save(out, "answer_kana_panel");

  // A verb form and a grammar form, their captions over the field.
  set_scene(scene);
  VerbformEntry verb(&g_verb_form_table.records[0]);
  bind(TrainerKind::VERBFORM, verb, screen, &faced);
  type(*screen.activity->current_field(), "nage");
  draw_tree(screen);
  ok &= save(out, "answer_verb_form");

  set_scene(scene);
  for (uint32_t i = 0; i < g_grammar_form_table.count; ++i) {
    if (g_grammar_form_table.records[i].placement != 1) continue;
    GramformEntry form(&g_grammar_form_table.records[i]);
    bind(TrainerKind::GRAMFORM, form, screen, &faced);
    draw_tree(screen);
    ok &= save(out, "answer_grammar");
    break;
  }

  // A starter word with its two hints, a suggestion shown in blue.
  set_scene(scene);
  SimphiraEntry starter(&g_starter_vocabulary_table.records[10]);
  bind(TrainerKind::SIMPHIRA, starter, screen, &faced);
  g_random_seed = 7;
  type(*screen.activity->current_field(), "\t");
  draw_tree(screen);
  ok &= save(out, "answer_suggestion");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: answer_gallery RUN_DIR OUT_DIR\n");
    return 2;
  }
  install_shell_platform_hooks();
  if (!init_platform()) return 1;
  if (!open_ui_archive()) return 1;
  load_ui_graphics();
  if (!load_fonts()) return 1;
  g_window_tiles = g_frame_tile_tables[0];
  reset_player_state();
  bool ok = load_game_archive();
  if (ok) load_game_graphics();
  {
    UiSpriteSet sprites;
    ok = ok && gallery(argv[2]);
  }
  g_keyboard_picture.free();
  close_game_archive();
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
  shutdown_video();
  return ok ? 0 : 1;
}
