// A story game at the Jagaimo inn in a real window: the program starts as
// the game does, with the rules of play installed, and plays saved game 0
// from RUN_DIR/playerdata. Without a save it starts a new game in the inn's
// common room, south of the counter, with GOLD gold; with one it continues
// it, waking the hero where he slept. An innkeeper stands behind the
// counter: SPACE across it asks "   Rest?  (20 GP)". The game ends as games
// end (the goodbye screen, CTRL-Q).
//
//   inn_stay RUN_DIR [GOLD]
//
// After every frame in which something changed the program writes
// RUN_DIR/play_state.txt, one line "area x y moving gold hp max", and
// appends to RUN_DIR/screens.txt a line for each notice or question that
// comes on top ("notice TEXT", "question TEXT"), so that a test driving
// it with keys knows where the hero is and what the player was told.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/player_files.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/frame_driver.h"
#include "shell/notice_box.h"
#include "shell/start_up.h"
#include "shell/yes_no_box.h"
#include "world/action.h"
#include "world/placed_object.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sleep.h"
#include "world/sprite_table.h"
#include "world/world_rules.h"
#include "world/world_screen.h"
#include "support/state_file.h"

namespace {

constexpr int32_t INN_AREA = 6;
constexpr WarpRecord COMMON_ROOM = {INN_AREA, 12, 5};
constexpr int32_t KEEPER_X = 12, KEEPER_Y = 1;
constexpr int32_t KEEPER_PICTURE = 325;
constexpr int32_t KEEPER_FACING_SOUTH = 2;

uint32_t g_start_gold = 0;

InnYesNoBox g_inn_question("   Rest?  (20 GP)", REST_INN);

// Asks the inn's question over the world; ends when the question closes.
class AskToRest : public Action {
 public:
  void execute(WorldScreen*) override {
    g_inn_question.run(g_top_screen);
    g_inn_question.listener = this;
  }
};
AskToRest g_ask_to_rest;

class Innkeeper : public PlacedObject {
 public:
  Innkeeper() {
    set_position(KEEPER_X, KEEPER_Y);
    sprites = sprite_table(KEEPER_PICTURE);
    action = &g_ask_to_rest;
  }
  int32_t frame() const override { return KEEPER_FACING_SOUTH; }
};

void place_keeper(WorldScreen& world) {
  if (world.area != INN_AREA || world.object_total >= MAP_OBJECT_CAPACITY) return;
  world.objects[world.object_total++] = new Innkeeper;
}

std::string state_line(const WorldScreen& world) {
  char line[128];
  std::snprintf(line, sizeof line, "%d %d %d %d %u %u %u\n", world.area, world.hero.x, world.hero.y,
                world.hero.moving, g_player_state[PS_GOLD], g_player_state[PS_HP], g_player_state[PS_MAX_HP]);
  return line;
}

void write_state(const std::string& line) { replace_state_file("play_state.txt", line); }

void log_screen(const ScreenBase* top) {
  const char* kind = nullptr;
  const char* text = nullptr;
  if (const auto* notice = dynamic_cast<const NoticeBox*>(top)) {
    kind = "notice";
    text = notice->text;
  } else if (const auto* question = dynamic_cast<const YesNoBox*>(top)) {
    kind = "question";
    text = question->question;
  }
  if (kind == nullptr) return;
  FILE* f = std::fopen("screens.txt", "a");
  if (f == nullptr) return;
  std::fprintf(f, "%s %s\n", kind, text != nullptr ? text : "");
  std::fclose(f);
}

void play_loop() {
  load_game_archive();
  load_game_graphics();
  load_game_state_or_reset(0);
  if (g_new_game != 0) g_player_state[PS_GOLD] = g_start_gold;
  {
    WorldScreen world;
    g_world = &world;
    world.run(g_root_screen);
    if (g_new_game != 0) {
      world.hero.facing = DIRECTION_UP;
      world.warp(COMMON_ROOM);
    } else {
      world.wake_at_bed();
    }
    place_keeper(world);
    g_leave_game = 0;
    std::string last;
    const ScreenBase* last_top = nullptr;
    while (g_quit == 0 && g_leave_game == 0 && g_top_screen != nullptr && g_top_screen != g_root_screen) {
      if (g_top_screen != last_top) {
        last_top = g_top_screen;
        log_screen(last_top);
      }
      run_frame();
      const std::string line = state_line(world);
      if (line != last) {
        write_state(line);
        last = line;
      }
    }
    g_top_screen = g_root_screen;
    g_world = nullptr;
  }
  close_game_archive();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: inn_stay RUN_DIR [GOLD]\n");
    return 2;
  }
  g_start_gold = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 0;
  install_player_files();
  install_world_rules(save_game_state);
  g_game_slot = 0;
  return start_up(play_loop) ? 0 : 1;
}
