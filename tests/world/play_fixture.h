#pragma once
// The world of play: the world screen over hand-made test areas (see
// world_fixture.h) with the rules of play installed (item effects, sleeping
// and waking, the game menu), a fixed wall clock, and a scratch working
// directory in which the running game is slot 0, so that rests really save.
// Helpers read the notice on top and walk a chain of notices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_outcome.h"
#include "battle/battle_screen.h"
#include "battle/egg_nest_action.h"
#include "battle/zone_rule.h"
#include "game/player_files.h"
#include "platform/clock.h"
#include "shell/notice_box.h"
#include "support/scratch_dir.h"
#include "world/action.h"
#include "world/encounter.h"
#include "world/item_use.h"
#include "world/rest.h"
#include "world/world_rules.h"
#include "world_fixture.h"

namespace world_test {

inline constexpr uint32_t PLAY_NOW = 1700000000;
inline uint32_t play_clock() { return PLAY_NOW; }

inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESCAPE = 27;

class PlayTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>();
    // Leaving the game saves the settings through the player files, as in
    // the program.
    install_player_files();
    set_wall_clock_source(play_clock);
    g_clock_ahead = 0;
    g_clock_behind = 0;
    g_last_game_time = PLAY_NOW;
    install_player_files();
    install_world_rules(save_game_state);
    g_game_slot = 0;
    g_world = world_.get();
    g_leave_game = 0;
    g_found_item = 0;
    g_found_text[0] = '\0';
    g_item_left_by_use = 0;
  }

  void TearDown() override {
    g_item_user = nullptr;
    g_rest_hooks = RestHooks{};
    g_game_saver = nullptr;
    g_game_menu = nullptr;
    g_world = nullptr;
    g_game_slot = -1;
    g_leave_game = 0;
    set_wall_clock_source(nullptr);
    scratch_.reset();
    WorldTest::TearDown();
  }

  // The notice on top, or null when the top is no notice.
  static const char* top_notice() {
    const auto* box = dynamic_cast<const NoticeBox*>(g_top_screen);
    return box != nullptr ? box->text : nullptr;
  }

  // Closes notice after notice with Space, reading each; stops at the first
  // top that is no notice.
  static std::vector<std::string> read_notices() {
    std::vector<std::string> texts;
    for (int guard = 0; guard < 20; ++guard) {
      const char* text = top_notice();
      if (text == nullptr) break;
      texts.emplace_back(text);
      g_top_screen->on_key(KEY_SPACE);
    }
    return texts;
  }

  // Runs the top screen's logic ticks until it changes (a transition ends).
  static void finish_transition(int most = 1000) {
    ScreenBase* const start = g_top_screen;
    for (int i = 0; i < most && g_top_screen == start && start != nullptr; ++i) start->update();
  }

  void set_carried(const std::vector<int32_t>& items) {
    for (int i = 0; i < CARRIED_SLOTS; ++i) {
      g_player_state[PS_CARRIED + i] = i < static_cast<int>(items.size()) ? static_cast<uint32_t>(items[i]) : 0;
    }
  }

  std::vector<uint32_t> carried() const {
    return std::vector<uint32_t>(g_player_state + PS_CARRIED, g_player_state + PS_CARRIED + CARRIED_SLOTS);
  }

  static std::string save_path() { return "playerdata/savestate0000.qv"; }

  // Word i of the slot's save state, as the file holds it.
  static uint32_t saved_word(int i) {
    const std::string bytes = scratch::read_file(save_path());
    if (bytes.size() < static_cast<size_t>(4 * (i + 1))) return 0xDEADBEEF;
    uint32_t w = 0;
    for (int b = 3; b >= 0; --b) w = w << 8 | static_cast<uint8_t>(bytes[static_cast<size_t>(4 * i + b)]);
    return w;
  }

 private:
  std::unique_ptr<ScratchDir> scratch_;
};

// The world of play with the story game's battle system built: the
// battle globals are cleared before and after each test, and the rule (set
// by the test in g_game_rule) is freed after it.
class BattlePlayTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    ASSERT_TRUE(build_story_battle_system());
    g_battle_followup = nullptr;
    g_battle_followup_text[0] = '\0';
    g_last_battle_screen = nullptr;
  }
  void TearDown() override {
    g_top_screen = nullptr;
    g_game_rule.reset();
    g_battle_followup = nullptr;
    g_last_battle_screen = nullptr;
    g_encounter_hooks = EncounterHooks{};
    g_nest_battle_start = nullptr;
    destroy_battle_system();
    PlayTest::TearDown();
  }

  // The battle screen's opening is on top: a battle has just started.
  static bool battle_opened() { return g_top_screen == &g_battle_screen->open_transition; }

  // Runs the top screen until the victory lines show; reads them out with
  // Space until the battle gives way.
  static std::vector<std::string> win_empty_battle() {
    for (int i = 0; i < 400 && dynamic_cast<VictoryScreen*>(g_top_screen) == nullptr; ++i) g_top_screen->update_tree();
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
      auto* victory = dynamic_cast<VictoryScreen*>(g_top_screen);
      if (victory == nullptr) break;
      lines.emplace_back(victory->text);
      victory->on_key(KEY_SPACE);
    }
    return lines;
  }
};

}  // namespace world_test
