#pragma once
// The whole program's long-lived objects in the order the start-up builds
// them: the platform's, the shell's menus and boxes, the game archive and
// its pictures, the record code indexes, the on-screen keyboard, the world's
// menus and notices, the story's windows, the keys list, the answer
// activities, the course plans and the battle scene.

#include <cstdint>

#include "shell/global_objects.h"

extern const GlobalObject PROGRAM_OBJECTS[];
extern const int32_t PROGRAM_OBJECT_COUNT;

// Hands the list to the start-up (the composition root does it first).
void install_program_objects();
