// The composition root: the game's services are handed to the folders that
// call them before anything starts.
#include "game/program.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  install_program();
  read_command_line(argc, argv);
  return start_up(main_loop) ? 0 : 1;
}
