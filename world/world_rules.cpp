/*
 * Connects the item, sleep, encounter and menu rules to the hooks the game calls.
 */
#include "world/world_rules.h"

#include "world/battle_start.h"
#include "world/game_menu.h"
#include "world/item_use.h"
#include "world/world_screen.h"

void install_world_rules(GameSaver saver) {
  install_item_use();
  install_sleep_rules(saver);
  install_encounter_rule();
  g_game_menu = &g_world_menu;
}
