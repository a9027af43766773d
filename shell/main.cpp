// The composition root: the game's services are handed to the folders below
// before anything starts.
#include "game/player_files.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  install_player_files();
  read_command_line(argc, argv);
  return start_up(main_loop) ? 0 : 1;
}
