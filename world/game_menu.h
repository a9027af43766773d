#pragma once
// The menus of play: the game menu Esc opens over the world ("Status",
// "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue") and the
// tool menu the toolbag opens ("Equip Tool", "Drop Tool", "Continue").
// Each opens its lists and windows over itself, so closing them comes back
// to it. Both are built before the game starts and reused at every opening.

#include <cstdint>

#include "shell/menu_screen.h"
#include "world/item_list_menu.h"
#include "world/status_window.h"

class GameMenu : public MenuScreen {
 public:
  static constexpr int32_t ENTRIES = 6;

  GameMenu();
  void select(int32_t row) override;

  UseItemList use_list;
  DropItemList drop_list;
  EquipItemList equip_list;
  StatusWindow status;

 private:
  const char* entries_[ENTRIES];
};

class ToolMenu : public MenuScreen {
 public:
  static constexpr int32_t ENTRIES = 3;

  ToolMenu();
  void select(int32_t row) override;

  EquipToolList equip_list;
  DropToolList drop_list;

 private:
  const char* entries_[ENTRIES];
};

// The world screen reaches the game menu through g_game_menu
// (world/world_screen.h), which the world rules point at this one.
extern GameMenu g_world_menu;
extern ToolMenu g_tool_menu;
