#include "world/game_menu.h"

#include "shell/options_menu.h"

GameMenu g_world_menu;
ToolMenu g_tool_menu;

GameMenu::GameMenu() : entries_{"Status", "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue"} {
  texts = entries_;
  count = ENTRIES;
  rows = ENTRIES;
  x = 32;
  y = 32;
  width = 12;
}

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

ToolMenu::ToolMenu() : entries_{"Equip Tool", "Drop Tool", "Continue"} {
  texts = entries_;
  count = ENTRIES;
  rows = ENTRIES;
  x = 64;
  y = 64;
  width = 12;
}

void ToolMenu::select(int32_t row) {
  switch (row) {
    case 0: equip_list.run(this); break;
    case 1: drop_list.run(this); break;
    default: close(); break;
  }
}
