#pragma once
// The program's long-lived objects (pictures, menus, boxes, indexes, answer
// activities, the battle scene) are brought up in one fixed order by one
// explicit step of the start-up, once the video system exists, and let go in
// the reverse order before it goes away. Nothing of them touches the video
// system from a static initialiser.

#include <cstdint>

struct GlobalObject {
  const char* name;
  // Makes the object exist as every run starts with it.
  void (*build)();
  // Lets go of what it holds (pictures, copies, owned parts); null for an
  // object that holds nothing, which is then not registered for the exit.
  void (*release)();
};

// The objects the start-up builds; until the composition root installs the
// whole program's list, the start-up builds the platform's and the shell's
// own (SHELL_GLOBAL_OBJECTS), so that every program that starts up lets go
// of its interface pictures and fonts.
void install_global_objects(const GlobalObject* objects, int32_t count);

// Builds the installed objects in their order; right after building one
// whose release is set, registers that release.
void build_global_objects();
// Runs the registered releases, the last registered first, and forgets them.
void release_global_objects();
// The releases registered and not yet run.
int32_t registered_release_count();

// Told of every build ("build") and every release ("release") with the
// object's name; null outside tests.
extern void (*g_global_object_observer)(const char* event, const char* name);

// The rows of the platform's and the shell's objects that have something to
// build or to let go, for the program's list.
void build_game_clock_reading();
void build_ticks_per_step();
void release_ui_archive();
void release_ui_pictures();
void build_snapshots();
void release_snapshots();
void build_glyph_drawer();
void release_glyph_drawer();
void release_font_set();
void release_game_archive();
void release_game_pictures();

// The platform's and the shell's objects alone, in the program's order:
// what every program that starts up builds and lets go of.
inline constexpr GlobalObject SHELL_GLOBAL_OBJECTS[] = {
    {"g_last_game_time", build_game_clock_reading, nullptr},
    {"g_ticks_per_step", build_ticks_per_step, nullptr},
    {"g_ui_archive", nullptr, release_ui_archive},
    {"ui pictures", nullptr, release_ui_pictures},
    {"g_snapshot_from, g_snapshot_to, g_snapshot_work", build_snapshots, release_snapshots},
    {"g_glyph_drawer", build_glyph_drawer, release_glyph_drawer},
    {"g_font_set", nullptr, release_font_set},
    {"g_game_archive", nullptr, release_game_archive},
    {"game pictures", nullptr, release_game_pictures},
};
inline constexpr int32_t SHELL_GLOBAL_OBJECT_COUNT = sizeof SHELL_GLOBAL_OBJECTS / sizeof SHELL_GLOBAL_OBJECTS[0];
static_assert(SHELL_GLOBAL_OBJECT_COUNT == 9);
