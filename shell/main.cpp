#include "game/title_screen.h"
#include "shell/start_up.h"
#include "story/story_map.h"

int main(int argc, char** argv) {
  read_command_line(argc, argv);
  // Every world the program builds holds the story's areas.
  install_story_maps();
  // Each pass of the main loop shows the game's start menu.
  g_open_title_screen = open_title_screen;
  return start_up(main_loop) ? 0 : 1;
}
