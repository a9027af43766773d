// A game played in a real window: the program starts as the game does,
// plays one saved game of the games list (a game type by registry
// position, a slot) through play_saved_game, and when that returns writes
// what is left of the game and shows a title pass, until the program is
// asked to end.
//
//   play_window RUN_DIR TYPE SLOT
//
// The quit tool's effect (leaving the game) is installed here, as the item
// effects of the world do. After every presented frame whose top screen,
// page or hero place changed, the program writes RUN_DIR/play_state.txt,
// one line:
//
//   top_class page all_shown area x y
//
// and when the game has returned, RUN_DIR/play_report.txt:
//
//   quit leave freed|<what is left>
//
// so that a test driving it with keys knows where it is.

#include <cxxabi.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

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
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/frame_driver.h"
#include "shell/paged_message_box.h"
#include "shell/start_up.h"
#include "world/item_table.h"
#include "world/item_use.h"
#include "world/world_screen.h"

namespace {

int32_t g_type = 0;
int32_t g_slot = 0;
void (*g_present)() = nullptr;
std::string g_last_state;

std::string class_name(const ScreenBase* screen) {
  if (screen == nullptr) return "none";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? name.get() : typeid(*screen).name();
}

// Replaced whole, so that a reader never sees half a file.
void write_file(const char* name, const std::string& text) {
  const std::string temporary = std::string(name) + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "w");
  if (f == nullptr) return;
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::rename(temporary.c_str(), name);
}

void presenting_with_state() {
  g_present();
  const auto* box = dynamic_cast<const PagedMessageBox*>(g_top_screen);
  char line[200];
  std::snprintf(line, sizeof line, "%s %d %d %d %d %d\n", class_name(g_top_screen).c_str(),
                box != nullptr ? static_cast<int>(box->page) : -1, box != nullptr && box->all_shown() ? 1 : 0,
                g_world != nullptr ? g_world->area : -1, g_world != nullptr ? g_world->hero.x : 0,
                g_world != nullptr ? g_world->hero.y : 0);
  if (line != g_last_state) {
    write_file("play_state.txt", line);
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

void play_loop() {
  // The splash says "Ready!" from here on, as when the title is first shown.
  g_root_screen->update();
  g_present = g_frame_platform.present;
  g_frame_platform.present = presenting_with_state;
  g_item_user = [](int32_t id) -> int32_t {
    if (id == ITEM_QUIT) save_settings_and_leave_game();
    return 0;
  };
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
    write_file("play_report.txt", report);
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
    std::fprintf(stderr, "usage: play_window RUN_DIR TYPE SLOT\n");
    return 2;
  }
  g_type = std::atoi(argv[2]);
  g_slot = std::atoi(argv[3]);
  return start_up(play_loop) ? 0 : 1;
}
