#include "shell/start_up.h"
#include "story/story_map.h"

int main(int argc, char** argv) {
  read_command_line(argc, argv);
  // Every world the program builds holds the story's areas.
  install_story_maps();
  return start_up(main_loop) ? 0 : 1;
}
