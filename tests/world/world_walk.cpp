// The world in a real window: the program starts as the game does, opens
// the game archive, builds the world screen on a chosen area and tile and
// runs frames until the window is closed (or CTRL-Q). F2 takes the game's
// own screenshot, as everywhere.
//
//   world_walk RUN_DIR AREA X Y [ship]
//
// With "ship" the hero owns his ship, moored off the home island. After
// every frame in which the hero's or the ship's place changed, the program
// writes RUN_DIR/walk_state.txt, one line:
//
//   area x y next_x next_y facing moving aboard ship_x ship_y ship_facing
//
// so that a test driving it with keys knows where the hero is.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/frame_driver.h"
#include "shell/start_up.h"
#include "world/player_state.h"
#include "world/world_screen.h"
#include "support/state_file.h"

namespace {

int32_t g_area = 0, g_x = 0, g_y = 0;
bool g_with_ship = false;

std::string state_line(const WorldScreen& world) {
  char line[160];
  std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %u %u %u\n", world.area, world.hero.x, world.hero.y,
                world.hero.next_x(), world.hero.next_y(), world.hero.facing, world.hero.moving,
                world.hero.vehicle != nullptr ? 1 : 0, g_player_state[PS_SHIP_X], g_player_state[PS_SHIP_Y],
                g_player_state[PS_SHIP_FACING]);
  return line;
}

void write_state(const std::string& line) { replace_state_file("walk_state.txt", line); }

void walk_loop() {
  load_game_archive();
  load_game_graphics();
  reset_player_state();
  if (g_with_ship) give_ship();
  {
    WorldScreen world;
    g_world = &world;
    world.hero.facing = DIRECTION_DOWN;
    world.warp({g_area, g_x, g_y});
    world.run(g_root_screen);
    std::string last;
    while (g_quit == 0 && g_top_screen != nullptr && g_top_screen != g_root_screen) {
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
  if (argc < 5 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: world_walk RUN_DIR AREA X Y [ship]\n");
    return 2;
  }
  g_area = std::atoi(argv[2]);
  g_x = std::atoi(argv[3]);
  g_y = std::atoi(argv[4]);
  g_with_ship = argc > 5 && std::strcmp(argv[5], "ship") == 0;
  return start_up(walk_loop) ? 0 : 1;
}
