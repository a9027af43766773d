#pragma once
// The rules of play behind the hooks the world screen, the rests and the
// battles call through: the item effects, sleeping and waking, the game
// menu and the encounter rule. Installed once, when the program starts;
// the saver is the player files' save of the running game.

#include "world/sleep.h"

void install_world_rules(GameSaver saver);
