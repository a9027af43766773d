#include "game/program.h"

#include "game/player_files.h"
#include "game/program_objects.h"
#include "game/title_screen.h"
#include "shell/start_up.h"
#include "story/story_map.h"
#include "world/world_rules.h"

void install_program() {
  install_player_files();
  install_world_rules(save_game_state);
  // The start-up builds the program's long-lived objects in their order.
  install_program_objects();
  // Every world the program builds holds the story's areas.
  install_story_maps();
  // Each pass of the main loop shows the game's start menu.
  g_open_title_screen = open_title_screen;
}
