/*
 * Builds and releases the program's global objects and checks both the order of the steps and the
 * state they leave behind. An observer set by the fixture sorts the reported names into two lists,
 * one for builds and one for releases. The object table must be installed before
 * build_global_objects runs. The table, the observer and the objects are global, so the fixture
 * puts the shell's own table back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/kana_keyboard.h"
#include "game/program_objects.h"
#include "learning/record.h"
#include "npcs/story_talk_window.h"
#include "platform/keys.h"
#include "shell/global_objects.h"
#include "world/world_screen.h"

namespace {

// At namespace scope because the observer is a lambda without captures and cannot reach members of
// the fixture.
std::vector<std::string> g_built;
std::vector<std::string> g_released;

class ProgramObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_built.clear();
    g_released.clear();
    // An event other than "build" is filed as a release.
    g_global_object_observer = [](const char* event, const char* name) {
      (std::string(event) == "build" ? g_built : g_released).push_back(name);
    };
    install_program_objects();
  }
  void TearDown() override {
    // Runs while the program's table is still installed; the shell's table comes back only after
    // the release.
    release_global_objects();
    g_global_object_observer = nullptr;
    install_global_objects(SHELL_GLOBAL_OBJECTS, SHELL_GLOBAL_OBJECT_COUNT);
  }
};

TEST_F(ProgramObjectsTest, the_objects_come_in_their_fixed_order_and_go_in_reverse) {
  build_global_objects();
  // One entry may stand for several objects: the three snapshot names are a single string and a
  // single step, so the list has 25 steps.
  const std::vector<std::string> built = {"g_last_game_time",
                                          "key layout",
                                          "g_ticks_per_step",
                                          "g_background_screen",
                                          "g_ui_archive",
                                          "g_ui_entry_reader",
                                          "ui pictures",
                                          "g_snapshot_from, g_snapshot_to, g_snapshot_work",
                                          "g_glyph_drawer",
                                          "g_font_set",
                                          "g_door_states",
                                          "g_good_morning_notice",
                                          "g_game_archive",
                                          "game pictures",
                                          "g_result_code_index, g_mode_code_index",
                                          "g_keyboard_picture",
                                          "g_options_menu",
                                          "g_tool_menu",
                                          "g_game_menu",
                                          "g_no_room_notice, g_no_money_notice, g_not_your_money_notice",
                                          "g_knighting_talk, g_wake_at_home_talk",
                                          "g_keys_list",
                                          "answer activities",
                                          "course plans",
                                          "battle scene"};
  EXPECT_EQ(g_built, built);
  // Nine of the 25 steps report a release, in the reverse of their build order. That way the game
  // pictures go before g_game_archive and the ui pictures before g_ui_archive.
  release_global_objects();
  // Only what holds pictures, archives or copied names is let go; the
  // interface archive goes last.
  const std::vector<std::string> released = {"g_keyboard_picture",
                                             "g_result_code_index, g_mode_code_index",
                                             "game pictures",
                                             "g_game_archive",
                                             "g_font_set",
                                             "g_glyph_drawer",
                                             "g_snapshot_from, g_snapshot_to, g_snapshot_work",
                                             "ui pictures",
                                             "g_ui_archive"};
  EXPECT_EQ(g_released, released);
}

TEST_F(ProgramObjectsTest, after_the_build_the_tables_indexes_and_windows_are_in_place) {
  // Empties what an earlier test may have left filled, so that the checks below can only pass
  // through the work of this build.
  release_record_code_indexes();
  g_keyboard_picture.free();
  g_knighting_window = nullptr;
  g_home_window = nullptr;
  build_global_objects();

  const KeyLayout& keys = g_key_layout;
  // The maps are indexed by the character of the key pressed. The two treat untouched keys
  // differently: dvorak_map holds 0 for a digit, while punctuation_map gives 'k' back as itself.
  EXPECT_EQ(keys.dvorak_map['q'], '\'');
  EXPECT_EQ(keys.dvorak_map['/'], 'z');
  EXPECT_EQ(keys.dvorak_map['5'], 0) << "a digit is not remapped";
  EXPECT_EQ(keys.punctuation_map['k'], 'k');
  EXPECT_EQ(keys.punctuation_map['?'], '\'');
  EXPECT_EQ(keys.punctuation_map['-'], '-');

  EXPECT_EQ(g_result_code_index.filed(), 12u);
  EXPECT_EQ(g_mode_code_index.filed(), 8u);
  // Codes are numbered from 0, so the last of twelve result codes is 11 and the last of eight mode
  // codes is 7. The second argument is what find answers for a code it does not hold.
  EXPECT_EQ(g_result_code_index.find("wng", -1), 11);
  EXPECT_EQ(g_mode_code_index.find("tst", -1), 7);
  // "tst" is a mode code; finding it here would mean that the two indexes had been mixed.
  EXPECT_EQ(g_result_code_index.find("tst", -1), -1);

  EXPECT_FALSE(g_keyboard_picture.picture.empty()) << "the keys' frame is drawn before any game";
  EXPECT_EQ(g_knighting_window, &g_knighting_story_window);
  EXPECT_EQ(g_home_window, &g_wake_at_home_story_window);

  release_global_objects();
  EXPECT_EQ(g_result_code_index.filed(), 0u) << "the copied codes are freed";
  EXPECT_TRUE(g_keyboard_picture.picture.empty());
  // Looking a code up does not need a build first: the emptied index is filled on demand and gives
  // the same number as before.
  EXPECT_EQ(find_result_code("wng"), 11) << "a look-up after the release fills the index again";
}

}  // namespace
