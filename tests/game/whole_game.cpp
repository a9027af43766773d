// The whole game, composed and started exactly as the program's main does,
// with one addition for a test that drives it with keys: after every
// presented frame whose state changed it writes whole_state.txt in its
// working folder, one line:
//
//   top page shown area x y answer gold level hp whistles
//
// top: the class of the top screen; page and shown: the page of a text box
// on top and whether it is typed out (-1 0 otherwise); area x y: the hero's
// place (-1 0 0 outside a game); answer: what the question being asked in a
// battle takes, typed ("-" when none is asked; spaces as "_"; an answer
// that is not plain ASCII as "x" and its bytes in hex); gold, level, hp:
// the hero's gold, level and health; whistles: the whistles carried.
//
//   whole_game [-fullscreen]

#include <cstdio>
#include <string>

#include "game/program.h"
#include "shell/frame_driver.h"
#include "shell/paged_message_box.h"
#include "shell/start_up.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/world_screen.h"
#include "play_probe.h"

namespace {

void (*g_present)() = nullptr;
std::string g_last_state;

void presenting_with_state() {
  g_present();
  const auto* box = dynamic_cast<const PagedMessageBox*>(g_top_screen);
  const bool in_game = g_world != nullptr;
  char line[400];
  std::snprintf(line, sizeof line, "%s %d %d %d %d %d %s %u %d %u %d\n", play_probe::class_name(g_top_screen).c_str(),
                box != nullptr ? static_cast<int>(box->page) : -1, box != nullptr && box->all_shown() ? 1 : 0,
                in_game ? g_world->area : -1, in_game ? g_world->hero.x : 0, in_game ? g_world->hero.y : 0,
                play_probe::asked(true).c_str(), g_player_state[PS_GOLD], in_game ? hero_level() : 0, g_player_state[PS_HP],
                in_game ? count_item(ITEM_WHISTLE) : 0);
  if (line != g_last_state) {
    play_probe::write_file("whole_state.txt", line);
    g_last_state = line;
  }
}

void observed_main_loop() {
  g_present = g_frame_platform.present;
  g_frame_platform.present = presenting_with_state;
  main_loop();
}

}  // namespace

int main(int argc, char** argv) {
  install_program();
  read_command_line(argc, argv);
  return start_up(observed_main_loop) ? 0 : 1;
}
