/*
 * Builds a table of long-lived objects in order and releases them in reverse. Building fills a
 * list of pending releases and releasing empties it, so only what was built is let go. The
 * functions at the end are the build and release steps that the default table points to.
 */
#include "shell/global_objects.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "shell/screen.h"
#include "shell/timed_screen.h"

void (*g_global_object_observer)(const char* event, const char* name) = nullptr;

namespace {

const GlobalObject* g_objects = SHELL_GLOBAL_OBJECTS;
int32_t g_object_count = SHELL_GLOBAL_OBJECT_COUNT;

struct Registered {
  const char* name;
  void (*release)();
};
// A local static exists from its first use, so the list does not depend on the order of static
// initialisation.
std::vector<Registered>& registered() {
  static std::vector<Registered> releases;
  return releases;
}

void tell(const char* event, const char* name) {
  if (g_global_object_observer != nullptr) g_global_object_observer(event, name);
}

}  // namespace

// Only the pointer is kept, so the array must stay alive until the build, and this must be called
// before it.
void install_global_objects(const GlobalObject* objects, int32_t count) {
  g_objects = objects;
  g_object_count = count;
}

void build_global_objects() {
  for (int32_t i = 0; i < g_object_count; ++i) {
    const GlobalObject& object = g_objects[i];
    if (object.build != nullptr) object.build();
    tell("build", object.name);
    // Registering in build order is what makes the reverse release work: with the default table
    // the game pictures go first and the interface archive last.
    if (object.release != nullptr) registered().push_back({object.name, object.release});
  }
}

void release_global_objects() {
  std::vector<Registered>& releases = registered();
  while (!releases.empty()) {
    // Copied and removed before the call, so the entry is already forgotten while its release
    // runs.
    const Registered last = releases.back();
    releases.pop_back();
    last.release();
    tell("release", last.name);
  }
}

int32_t registered_release_count() { return static_cast<int32_t>(registered().size()); }

// ---- The platform's and the shell's rows ---------------------------------------

void build_game_clock_reading() {
  // The start-up has read the game clock (wall clock plus the saved offsets)
  // before the video system came up; only a program that skipped that
  // reading starts from the wall clock.
  if (g_last_game_time == 0) g_last_game_time = wall_clock_now();
}

// Integer division: a rate of 120 gives 4 ticks per step.
void build_ticks_per_step() { g_ticks_per_step = g_logic_rate / 30; }

void release_ui_archive() { close_ui_archive(); }

void release_ui_pictures() { free_ui_images(); }

void build_snapshots() { create_snapshots(); }

void release_snapshots() {
  g_snapshot_from.free();
  g_snapshot_to.free();
  g_snapshot_work.free();
}

void build_glyph_drawer() {
  for (int32_t k = 0; k < 8; ++k) g_glyph_drawer.image(k);
  std::fill(std::begin(g_glyph48), std::end(g_glyph48), nullptr);
  std::fill(std::begin(g_glyph16), std::end(g_glyph16), nullptr);
}

void release_glyph_drawer() { g_glyph_drawer.free_images(); }

void release_font_set() { g_font_set.free_images(); }

void release_game_archive() { close_game_archive(); }

void release_game_pictures() { free_game_images(); }
