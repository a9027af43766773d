/*
 * Builds the two menus of play and sends the chosen row to a list or window, which runs with the
 * menu as its parent.
 */
#include "world/game_menu.h"

#include "shell/options_menu.h"

GameMenu g_world_menu;
ToolMenu g_tool_menu;

namespace {

// Both menus show all their entries, 12 characters wide.
void lay_out(MenuScreen& menu, const char* const* entries, int32_t n, int32_t x, int32_t y) {
  menu.texts = entries;
  menu.count = n;
  menu.rows = n;
  menu.x = x;
  menu.y = y;
  menu.width = 12;
}

}  // namespace

GameMenu::GameMenu() : entries_{"Status", "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue"} {
  lay_out(*this, entries_, ENTRIES, 32, 32);
}

// The case numbers follow the order of entries_ in the constructor, so the two must change
// together. The last entry shares the default case, which closes the menu.
void GameMenu::select(int32_t row) {
  switch (row) {
    case 0: status.run(this); break;
    case 1: use_list.run(this); break;
    case 2: equip_list.run(this); break;
    case 3: drop_list.run(this); break;
    case 4: g_options_menu.run(this); break;
    default: close(); break;
  }
}

ToolMenu::ToolMenu() : entries_{"Equip Tool", "Drop Tool", "Continue"} { lay_out(*this, entries_, ENTRIES, 64, 64); }

void ToolMenu::select(int32_t row) {
  switch (row) {
    case 0: equip_list.run(this); break;
    case 1: drop_list.run(this); break;
    default: close(); break;
  }
}
