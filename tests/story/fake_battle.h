#pragma once
// A stand-in for the battle system in the story's tests. Installed, it
// answers the world's battle starts (the pending battle, a statue's fight,
// the egg nests' battle) by running a blank screen over the top screen and
// recording it as the latest battle screen; the test then ends the battle
// as won, fled or lost, and the fake hands out what a real outcome does:
// after a win the found item (when there is room) and the queued follow-up,
// after anything else neither. The battle screen's close tells its
// listener, as a real battle's end does.
//
// With `starts` false no battle starts, as where slimes cannot appear.

#include <cstdint>
#include <cstring>

#include "battle/egg_nest_action.h"
#include "shell/screen.h"
#include "world/action.h"
#include "world/encounter.h"
#include "world/inventory.h"
#include "world/player_state.h"

namespace story_test {

class FakeBattleScreen : public Screen {
 public:
  void draw_body() override {}
};

class FakeBattle {
 public:
  FakeBattle() {
    current_ = this;
    g_encounter_hooks.start_pending_battle = &FakeBattle::pending;
    g_encounter_hooks.statue_cracked = &FakeBattle::statue;
    g_nest_battle_start = &FakeBattle::nest;
    g_last_battle_screen = nullptr;
    clear_rewards();
  }
  ~FakeBattle() {
    g_encounter_hooks.start_pending_battle = nullptr;
    g_encounter_hooks.statue_cracked = nullptr;
    g_nest_battle_start = nullptr;
    g_last_battle_screen = nullptr;
    clear_rewards();
    current_ = nullptr;
  }
  FakeBattle(const FakeBattle&) = delete;
  FakeBattle& operator=(const FakeBattle&) = delete;

  bool running() const { return g_top_screen == &screen; }

  void won() {
    if (g_found_item != 0 && has_room_for_item(g_found_item)) add_item(g_found_item);
    if (g_battle_followup != nullptr) g_battle_followup->run();
    end();
  }
  void fled() { end(); }
  void lost() { end(); }

  FakeBattleScreen screen;
  bool starts = true;
  // Battles started, and the rule battle of the latest statue fight (-1 none).
  int battles = 0;
  int32_t rule_battle = -1;

 private:
  static void clear_rewards() {
    g_found_item = 0;
    g_found_text[0] = '\0';
    g_battle_followup = nullptr;
    g_battle_followup_text[0] = '\0';
  }

  void end() {
    clear_rewards();
    screen.close();
  }

  bool start() {
    if (!starts) return false;
    screen.run(g_top_screen);
    g_last_battle_screen = &screen;
    battles += 1;
    return true;
  }

  // The world asks on every tick the hero stands still; only a battle that
  // is pending starts.
  static int32_t pending() {
    if (g_battle_pending == 0) return 0;
    g_battle_pending = 0;
    return current_->start() ? 1 : 0;
  }

  // The statue event in the order the rule gives it: the cracking is queued,
  // then the rule battle 22 + n starts; the answer is whether it started.
  static int32_t statue(int32_t n, uint32_t* state) {
    if (state == nullptr || *state != 0) return 0;
    g_statue_crack_action.target = state;
    g_battle_followup = &g_statue_crack_action;
    std::strcpy(g_battle_followup_text, "The statue cracked!");
    current_->rule_battle = 22 + n;
    return current_->start() ? 1 : 0;
  }

  static Screen* nest() { return current_->start() ? &current_->screen : nullptr; }

  static inline FakeBattle* current_ = nullptr;
};

}  // namespace story_test
