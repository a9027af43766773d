// A game played in a real window: the program starts as the game does,
// with the player files, the world's rules, the story's windows, the answer
// activities and the story's areas, plays one saved game of the games list
// (a game type by registry position, a slot) through play_saved_game, and
// when that returns writes what is left of the game and shows the title,
// until the program is asked to end.
//
//   play_window RUN_DIR TYPE SLOT [woods]
//
// With "woods" the slot is first saved asleep in the woods of the home
// island, so that a story game resumes where slimes come often. After every
// presented frame whose top screen, page, hero place or question changed,
// the program writes RUN_DIR/play_state.txt, one line:
//
//   top_class page all_shown area x y answer
//
// (answer: what the question being asked in a battle takes, typed; "-"
// when none is asked)
// and when the game has returned, RUN_DIR/play_report.txt:
//
//   quit leave freed|<what is left>
//
// so that a test driving it with keys knows where it is.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/quiz_activities.h"
#include "battle/zone_rule.h"
#include "game/game_play.h"
#include "game/game_type_registry.h"
#include "game/games_list.h"
#include "game/player_files.h"
#include "game/title_screen.h"
#include "learning/course_plan.h"
#include "learning/course_plans.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "npcs/story_talk_window.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/frame_driver.h"
#include "shell/paged_message_box.h"
#include "shell/start_up.h"
#include "battle/activity.h"
#include "battle/battle_screen.h"
#include "learning/material.h"
#include "npcs/story_talk_window.h"
#include "story/story_map.h"
#include "world/areas.h"
#include "world/player_state.h"
#include "world/world_rules.h"
#include "world/world_screen.h"
#include "play_probe.h"

namespace {

int32_t g_type = 0;
int32_t g_slot = 0;
bool g_in_woods = false;
void (*g_present)() = nullptr;
std::string g_last_state;

void presenting_with_state() {
  g_present();
  const auto* box = dynamic_cast<const PagedMessageBox*>(g_top_screen);
  char line[300];
  std::snprintf(line, sizeof line, "%s %d %d %d %d %d %s\n", play_probe::class_name(g_top_screen).c_str(),
                box != nullptr ? static_cast<int>(box->page) : -1, box != nullptr && box->all_shown() ? 1 : 0,
                g_world != nullptr ? g_world->area : -1, g_world != nullptr ? g_world->hero.x : 0,
                g_world != nullptr ? g_world->hero.y : 0, play_probe::asked().c_str());
  if (line != g_last_state) {
    play_probe::write_file("play_state.txt", line);
    g_last_state = line;
  }
}

// What of the game outlived play.
std::string left_over() {
  std::string left;
  auto add = [&left](bool present, const std::string& what) {
    if (present) left += (left.empty() ? "" : ",") + what;
  };
  add(g_world != nullptr, "world");
  add(g_course_plan != nullptr, "course_plan");
  add(g_record_manager != nullptr, "record_manager");
  add(g_answer_recorder != nullptr, "answer_recorder");
  add(g_game_rule != nullptr, "game_rule");
  for (int k = 0; k < TRAINER_KIND_COUNT; ++k) {
    add(g_course_trainers[static_cast<TrainerKind>(k)] != nullptr, "trainer" + std::to_string(k));
  }
  add(g_record_all_log.is_open() || g_record_log.is_open(), "record_logs");
  add(g_game_graphics_loaded != 0, "game_graphics");
  add(g_game_archive.count() != 0, "game_archive");
  return left.empty() ? "freed" : left;
}

// The first woods tile of the home island with woods to its east: the
// hero can step to and fro between the two.
WarpRecord woods_of_the_home_island() {
  const std::unique_ptr<Map> island = create_area_map(g_areas[0]);
  for (int32_t y = 0; y < island->height; ++y) {
    for (int32_t x = 0; x + 1 < island->width; ++x) {
      const bool woods = island->tile_flags(x, y, TILE_FOREST) != 0 && island->tile_flags(x, y, TILE_BLOCKED) == 0;
      const bool east = island->tile_flags(x + 1, y, TILE_FOREST) != 0 && island->tile_flags(x + 1, y, TILE_BLOCKED) == 0;
      if (woods && east) return {g_areas[0].id, x, y};
    }
  }
  return {g_areas[0].id, 0, 0};
}

void save_asleep_in_the_woods() {
  const WarpRecord woods = woods_of_the_home_island();
  reset_player_state();
  g_player_state[PS_SLEEP_MAP] = static_cast<uint32_t>(woods.area);
  g_player_state[PS_SLEEP_X] = static_cast<uint32_t>(woods.x);
  g_player_state[PS_SLEEP_Y] = static_cast<uint32_t>(woods.y);
  g_game_slot = g_slot;
  save_game_state();
  g_game_slot = -1;
}

void play_loop() {
  // The splash says "Ready!" from here on, as when the title is first shown.
  g_root_screen->update();
  g_present = g_frame_platform.present;
  g_frame_platform.present = presenting_with_state;
  if (g_in_woods) save_asleep_in_the_woods();
  {
    GameTypeRegistry registry;
    GameType* type = registry.get(g_type);
    GamesListEntry entry;
    entry.set_game_type(type != nullptr ? type->identifier() : "");
    entry.set_slot(g_slot);
    entry.rank() = 1;
    g_leave_game = 0;
    play_saved_game(registry, entry);
    char report[400];
    std::snprintf(report, sizeof report, "%u %u %s\n", g_quit, g_leave_game, left_over().c_str());
    play_probe::write_file("play_report.txt", report);
  }
  // Back to the title, as the main loop does after every game.
  while (g_quit == 0) {
    TitleScreen title;
    title.run(g_root_screen);
    title.build_start_menu();
    g_leave_game = 0;
    while (g_top_screen != nullptr && g_top_screen != g_root_screen && g_quit == 0) run_frame();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: play_window RUN_DIR TYPE SLOT [woods]\n");
    return 2;
  }
  g_type = std::atoi(argv[2]);
  g_slot = std::atoi(argv[3]);
  g_in_woods = argc > 4 && std::strcmp(argv[4], "woods") == 0;
  // As the game's own start (shell/main.cpp).
  install_player_files();
  install_world_rules(save_game_state);
  install_story_windows();
  install_activity_presenters();
  install_story_maps();
  return start_up(play_loop) ? 0 : 1;
}
