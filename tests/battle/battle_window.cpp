// One story battle after another in a real window, for the window test to
// fight with the keyboard: a battle to win, one to run from and one to die
// in, over the world. The program writes its state to battle_state.txt
// whenever it changes (the phase, the answer to type, the player's hit
// points, gold, experience and escape count) and saves the canvas as
// won.bmp, escaped.bmp and died.bmp when each result is shown.
//
//   battle_window RUN_DIR

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/activity.h"
#include "battle/answer_interface.h"
#include "battle/battle.h"
#include "battle/battle_hero.h"
#include "battle/battle_screen.h"
#include "battle/quiz_activities.h"
#include "learning/dictionary.h"
#include "learning/material_entries.h"
#include "learning/material_trainers.h"
#include "learning/question_presenter.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "platform/random.h"
#include "platform/video.h"
#include "shell/frame_driver.h"
#include "shell/start_up.h"
#include "world/player_state.h"
#include "world/world_screen.h"
#include "support/state_file.h"

namespace {

enum class Phase { WIN, ESCAPE, DIE, DONE };

const char* phase_name(Phase p) {
  switch (p) {
    case Phase::WIN: return "win";
    case Phase::ESCAPE: return "escape";
    case Phase::DIE: return "die";
    default: return "done";
  }
}

void write_state(const std::string& line) { replace_state_file("battle_state.txt", line); }

void save_canvas(const char* name) {
  if (g_top_screen != nullptr) g_top_screen->draw();
  SDL_SaveBMP(g_canvas_surface, name);
}

// A seed whose next roll of 1..16 gets the hero away.
int32_t escaping_seed() {
  for (int32_t seed = 1;; ++seed) {
    int32_t s = seed;
    if (random_range(s, 16) <= 12) return seed;
  }
}

void battle_loop() {
  load_game_archive();
  load_game_graphics();
  reset_player_state();
  g_player_state[PS_GOLD] = 20;
  if (!build_story_battle_system()) return;
  {
    // The course: questions of the first hiragana, answered in letters.
    HiraromaEntry entry(&g_basic_hiragana_table.records[0]);
    QuestionQueue questions(trainer_presenter_class(TrainerKind::HIRAROMA));
    WorldScreen world;
    g_world = &world;
    world.run(g_root_screen);
    Phase phase = Phase::WIN;
    bool fighting = false;
    bool shot = false;
    bool death_kept = false;
    std::string last;
    while (g_quit == 0 && g_top_screen != nullptr && g_top_screen != g_root_screen && phase != Phase::DONE) {
      BattleScreen& screen = *g_battle_screen;
      if (!fighting && g_top_screen == &world) {
        questions.clear();
        const int n = phase == Phase::WIN ? 2 : 3;
        for (int i = 0; i < n; ++i) questions.add(&entry, phase == Phase::WIN ? PRESENT_NEW : PRESENT_RANDOM);
        g_player_state[PS_HP] = phase == Phase::DIE ? 1 : 50;
        g_field_battle->fill(nullptr, &questions, nullptr, nullptr, nullptr);
        screen.open(&world, g_field_battle.get());
        fighting = true;
        shot = false;
      }
      if (fighting && screen.countdown_running != 0 && screen.countdown_ticks == 0) g_random_seed = escaping_seed();
      BattleOutcome& o = screen.outcome();
      const char* shot_name = g_top_screen == &o.victory_screen   ? "won.bmp"
                              : g_top_screen == &o.escape_screen  ? "escaped.bmp"
                              : g_top_screen == &o.death_screen   ? "died.bmp"
                                                                  : nullptr;
      if (shot_name != nullptr && !shot) {
        save_canvas(shot_name);
        shot = true;
      }
      if (fighting && screen.over != 0 && g_top_screen == &world) {
        fighting = false;
        phase = phase == Phase::WIN ? Phase::ESCAPE : phase == Phase::ESCAPE ? Phase::DIE : Phase::DONE;
        if (phase == Phase::DONE) break;
      }
      char line[256];
      const char* top = g_top_screen == &screen           ? "battle"
                        : g_top_screen == &o.victory_screen ? "victory"
                        : g_top_screen == &o.escape_screen  ? "escape"
                        : g_top_screen == &o.death_screen   ? "death"
                        : g_top_screen == &world            ? "world"
                                                            : "other";
      const char* text = shot_name != nullptr ? static_cast<NoticeBox*>(g_top_screen)->text : "-";
      // Whether the hero's answer field waits for the shown answer to be
      // copied after a miss.
      const AnswerInterface* faced = g_field_battle->hero().faced_interface();
      const Activity* activity = faced != nullptr ? faced->signal_target() : nullptr;
      const int copying = activity != nullptr && activity->is_correcting() ? 1 : 0;
      std::snprintf(line, sizeof line, "%s %s %s hp=%u gold=%u exp=%u escapes=%d copy=%d line=%s\n", phase_name(phase),
                    top, entry.answer(), g_player_state[PS_HP], g_player_state[PS_GOLD],
                    g_player_state[PS_EXPERIENCE], g_escape_count, copying, text);
      if (line != last) {
        write_state(line);
        last = line;
      }
      // The death screen can close on a key the test sent while the battle
      // was still on, before the test read its state: the line it showed is
      // kept apart for the test to read afterwards.
      if (g_top_screen == &o.death_screen && !death_kept) {
        replace_state_file("death_state.txt", line);
        death_kept = true;
      }
      run_frame();
    }
    char line[256];
    std::snprintf(line, sizeof line, "done world %s hp=%u gold=%u exp=%u escapes=%d copy=0 line=-\n", entry.answer(),
                  g_player_state[PS_HP], g_player_state[PS_GOLD], g_player_state[PS_EXPERIENCE], g_escape_count);
    write_state(line);
    destroy_battle_system();
    g_top_screen = g_root_screen;
    g_world = nullptr;
  }
  close_game_archive();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: battle_window RUN_DIR\n");
    return 2;
  }
  // As the game does: the trainers present their questions through the
  // battle's answer activities.
  install_activity_presenters();
  return start_up(battle_loop) ? 0 : 1;
}
