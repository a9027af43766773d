#pragma once
// The start menu of a title pass. For now it holds one entry, "Exit"; the
// entries that start and continue games come with the saved games.

#include "shell/menu_screen.h"

class TitleScreen : public MenuScreen {
 public:
  TitleScreen();

  // Lays out the start menu: one row per entry, kept centred on y 284.
  void build_start_menu();
  // "Exit": the program ends.
  void select(int32_t row) override;

 private:
  const char* entries_[1];
};
