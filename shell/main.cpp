// The composition root: the game's services are handed to the folders that
// call them before anything starts.
#include "battle/quiz_activities.h"
#include "game/player_files.h"
#include "game/title_screen.h"
#include "npcs/story_talk_window.h"
#include "shell/start_up.h"
#include "story/story_map.h"
#include "world/world_rules.h"

int main(int argc, char** argv) {
  install_player_files();
  install_world_rules(save_game_state);
  install_story_windows();
  // Every trainer a game builds presents its questions through the
  // battle's answer activities.
  install_activity_presenters();
  read_command_line(argc, argv);
  // Every world the program builds holds the story's areas.
  install_story_maps();
  // Each pass of the main loop shows the game's start menu.
  g_open_title_screen = open_title_screen;
  return start_up(main_loop) ? 0 : 1;
}
