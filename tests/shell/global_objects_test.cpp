/*
 * Checks that a table of build and release functions is run forwards to build and backwards to
 * release. The tests install a table, build it, release it and compare the events gathered in one
 * shared list, or count the live surfaces. The table and the observer are global, so the fixture
 * puts the shell's own table back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/text.h"
#include "shell/global_objects.h"
#include "shell/timed_screen.h"

namespace {

std::vector<std::string> g_events;

void note(const char* what) { g_events.push_back(what); }

// Each object notes its build and its release; two hold nothing.
constexpr GlobalObject ROWS[] = {
    {"a", [] { note("build a"); }, [] { note("release a"); }},
    {"b", [] { note("build b"); }, nullptr},
    {"c", nullptr, [] { note("release c"); }},
    {"d", [] { note("build d"); }, [] { note("release d"); }},
};

class GlobalObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    // The observer is told after the row's own function has run. It hears of the build of "c",
    // which has no build function, but not of a release of "b", which has none to run.
    g_global_object_observer = [](const char* event, const char* name) {
      g_events.push_back(std::string(event) + " seen " + name);
    };
  }
  void TearDown() override {
    // Released first, while the table that was built is still the installed one.
    release_global_objects();
    g_global_object_observer = nullptr;
    install_global_objects(SHELL_GLOBAL_OBJECTS, SHELL_GLOBAL_OBJECT_COUNT);
  }
};

TEST_F(GlobalObjectsTest, objects_are_built_in_order_and_released_in_reverse) {
  install_global_objects(ROWS, 4);
  build_global_objects();
  EXPECT_EQ(registered_release_count(), 3) << "b holds nothing";
  release_global_objects();
  EXPECT_EQ(registered_release_count(), 0);
  const std::vector<std::string> expected = {
      "build a",   "build seen a", "build b",   "build seen b",   "build seen c",   "build d",
      "build seen d", "release d", "release seen d", "release c", "release seen c", "release a",
      "release seen a"};
  EXPECT_EQ(g_events, expected);

  g_events.clear();
  release_global_objects();
  EXPECT_TRUE(g_events.empty()) << "a release runs once";
}

// The platform's own objects: the snapshots and the glyph drawer's images
// exist only between the build and the release, so nothing of them is left
// for the static destructors once SDL has gone.
TEST_F(GlobalObjectsTest, the_shell_objects_make_their_pictures_and_free_them) {
  // Pictures left from earlier are freed first, so that the count taken next holds none of those
  // the build is about to make.
  release_snapshots();
  g_glyph_drawer.free_images();
  const int before = Image::live_surface_count();
  // Zeroed so that the 4 found below must come from the build.
  g_ticks_per_step = 0;
  install_global_objects(SHELL_GLOBAL_OBJECTS, SHELL_GLOBAL_OBJECT_COUNT);
  build_global_objects();
  EXPECT_EQ(Image::live_surface_count(), before + 3 + 8) << "three snapshots, eight glyph images";

  EXPECT_EQ(g_ticks_per_step, 4) << "120 ticks a second in steps of four";
  for (const CanvasImage* s : {&g_snapshot_from, &g_snapshot_to, &g_snapshot_work}) {
    ASSERT_NE(s->surface(), nullptr);
    EXPECT_EQ(s->width(), 800);
    EXPECT_EQ(s->height(), 600);
    // The snapshots have no alpha channel, whereas the glyph images checked below must have one.
    EXPECT_EQ(s->surface()->format->Amask, 0u);
  }
  const int sizes[8] = {48, 24, 16, 12, 48, 24, 16, 12};
  for (int k = 0; k < 8; ++k) {
    const SDL_Surface* image = g_glyph_drawer.image(k).surface();
    ASSERT_NE(image, nullptr) << k;
    EXPECT_EQ(image->w, sizes[k]) << k;
    EXPECT_EQ(image->h, sizes[k]) << k;
    EXPECT_NE(image->format->Amask, 0u) << k;
  }

  release_global_objects();
  EXPECT_EQ(Image::live_surface_count(), before);
  EXPECT_EQ(g_snapshot_from.surface(), nullptr);
  EXPECT_EQ(g_snapshot_work.surface(), nullptr);
}

}  // namespace
