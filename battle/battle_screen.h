#pragma once
// The screen on which every battle of a game is fought, and the battle
// system: the screen and one pre-built battle per kind of place, built when
// a game starts and freed when it ends.

#include <cstdint>
#include <memory>

#include "battle/battle.h"
#include "battle/battle_outcome.h"
#include "shell/menu_screen.h"
#include "shell/notice_box.h"
#include "shell/timed_screen.h"

class Activity;
class RuleBattle;

// Esc in a battle: run, cast, the system menu, or back to the fight.
class BattleMenu : public MenuScreen {
 public:
  BattleMenu();
  void select(int32_t row) override;
  void run_with_request(ScreenBase* new_parent, uint32_t* new_request);

  uint32_t* request = nullptr;
  NoticeBox spell_box{"No spells prepared."};

 private:
  const char* entries_[4];
};

class BattleScreen : public Screen {
 public:
  static constexpr int32_t COUNTDOWN_TICKS = 360;

  explicit BattleScreen(std::unique_ptr<BattleOutcome> outcome_kind);

  // Esc: cancels the escape count-down, else opens the menu.
  void on_key(int key) override;
  void update() override;
  // Under a box that keeps the scene moving: the scene and the actors'
  // ticks only, with no new enemy, no turn and no outcome.
  void late_update() override;
  void draw() override;
  void draw_body() override {}
  int child_count() const override;
  ScreenBase* child(int i) const override;
  void enter() override;

  BattlePresentation& presentation() { return battle->presentation(); }
  Activity* active_activity() const;
  BattleOutcome& outcome() { return *outcome_; }
  // Fills nothing: the caller filled the battle. Starts it and runs the
  // opening transition from the screen that was on top.
  void open(ScreenBase* new_parent, Battle* new_battle);
  void try_escape();
  // The count-down text for the ticks left, e.g. "  . . 2".
  static void countdown_text(int32_t ticks, char (&out)[16]);

  Battle* battle = nullptr;
  uint32_t over = 0;
  uint32_t escape_requested = 0;
  uint32_t countdown_running = 0;
  int32_t countdown_ticks = 0;
  Swoop open_transition;
  BattleMenu menu;
  NoticeBox escape_failed_box{"Couldn't escape!"};
  BattleResult result = BattleResult::NONE;

 private:
  std::unique_ptr<BattleOutcome> outcome_;
};

extern std::unique_ptr<BattleScreen> g_battle_screen;
extern std::unique_ptr<CourseBattle> g_woods_battle;
extern std::unique_ptr<CourseBattle> g_field_battle;
extern std::unique_ptr<CourseBattle> g_cave_battle;
extern std::unique_ptr<CourseBattle> g_water_battle;
extern std::unique_ptr<RuleBattle> g_rule_battle;

// Build the battle system of a storyless or a story game; true when every
// part exists. On a failure what was built is freed again.
bool build_battle_system();
bool build_story_battle_system();
// Frees whatever exists; safe on a partly built or freed system.
void destroy_battle_system();
