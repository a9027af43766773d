#pragma once
// What follows a battle: the hero died, got away, or won. The outcome
// applies the result to the player state and the escape count, shows the
// result lines one by one over the battle, hands out a pending found item
// or follow-up, and wipes back to the world. The story game sends a dead
// hero home; a storyless game ends.

#include <cstdint>

#include "shell/notice_box.h"
#include "shell/timed_screen.h"
#include "world/item_table.h"

class BattleOutcome;
class BattleScreen;

inline constexpr int32_t DEATH_QUIP_COUNT = 10;
extern const char* const DEATH_QUIPS[DEATH_QUIP_COUNT];

// How the last battle ended, for the scripted fights that wait on it.
enum class BattleResult : uint8_t { NONE, WON, GOT_AWAY, DIED };

// A one-line result over the battle, as a notice.
class BattleResultScreen : public NoticeBox {
 public:
  explicit BattleResultScreen(BattleOutcome& owner) : NoticeBox(""), owner(owner) {}
  void run(ScreenBase* new_parent) override;

  BattleOutcome& owner;
};

class DeathScreen : public BattleResultScreen {
 public:
  using BattleResultScreen::BattleResultScreen;
  // Any key: "You died." turns into a quip, a quip ends the screen.
  void on_key(int key) override;
  void update() override;
  void draw() override;

  ColourFade death_fade{120, 0x660000};
  uint32_t done = 0;
};

class VictoryScreen : public BattleResultScreen {
 public:
  enum class Line : uint8_t { WON, LEVEL_UP, GOLD, FOUND, NO_ROOM, FOLLOW_UP };

  using BattleResultScreen::BattleResultScreen;
  void run_with(ScreenBase* new_parent, int32_t new_gold, int32_t new_levels);
  // Space: the next line that applies, else back to the world.
  void on_key(int key) override;
  // The battle keeps moving below.
  void update() override;

  Line line = Line::WON;
  char gold_line[128] = {};
  int32_t gold = 0;
  int32_t levels = 0;
  uint32_t item_given = 0;
};

class EscapeScreen : public BattleResultScreen {
 public:
  using BattleResultScreen::BattleResultScreen;
  void on_key(int key) override;
  void update() override { Screen::update(); }

  char loss_line[128] = {};
  int32_t gold_lost = 0;
  bool showing_loss = false;
};

class BattleOutcome {
 public:
  BattleOutcome();
  virtual ~BattleOutcome() = default;
  BattleOutcome(const BattleOutcome&) = delete;
  BattleOutcome& operator=(const BattleOutcome&) = delete;

  // Wipes from what is on top to the world, which then is the top.
  void return_to_world();
  virtual void after_death() = 0;
  void clear_pending();
  void on_player_died(BattleScreen* battle_screen);
  void on_got_away(BattleScreen* battle_screen, int32_t hp, int32_t fee);
  void on_won(BattleScreen* battle_screen, int32_t hp, int32_t gold, int32_t experience);
  void note_level();
  // The escape screen's last Space: back to the world, or to the tile
  // where the hero entered an area that sends fleeing heroes back there.
  void leave_after_escape();

  GrowingTriangles world_transition{40, 50};
  DeathScreen death_screen{*this};
  VictoryScreen victory_screen{*this};
  EscapeScreen escape_screen{*this};
  CrossFade return_transition{120};
  BattleScreen* screen = nullptr;
  int32_t level_before = 0;

 protected:
  // The fade from the background to the world after a death.
  void fade_in_world();
  // Tells the battle screen's listener, once, how the battle ended.
  void tell_listener(BattleResult result);
};

class StoryBattleOutcome : public BattleOutcome {
 public:
  void after_death() override;
};

class StorylessBattleOutcome : public BattleOutcome {
 public:
  void after_death() override;
};
