#pragma once
// One battle: the hero's party, the enemy side, the question list of the
// encounter and the animated scene. The battle system builds one battle per
// kind of place and fills and starts it afresh for every encounter; the
// battle screen ticks it and asks it whether it is over.

#include <cstdint>
#include <memory>

#include "battle/battle_controller.h"
#include "battle/battle_hero.h"
#include "battle/battle_presentation.h"

class BattleOutcome;
class MaterialTrainer;
class QuestionChooser;
class QuestionQueue;

// The player's state when the battle opens; only the hit points are used.
struct HeroStats {
  int32_t hp = 0;
  int32_t gold = 0;
};

class Battle {
 public:
  explicit Battle(std::unique_ptr<BattlePresentation> scene);
  virtual ~Battle() = default;
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  BattlePresentation& presentation() { return *presentation_; }
  virtual EnemyController& controller() = 0;
  HeroParty& party() { return party_; }
  BattleHero& hero() { return party_.hero(); }
  // Each tick, unless ended or lost: the hero, then the enemies.
  void tick();
  void late_tick();
  // The hero is beaten, or the enemies are all gone.
  bool is_finished();
  void after_tick();
  // Stops the ticking; the hero gives up his place on the scene.
  void end();
  // A fresh fight: the list rewound, the scene emptied, the hero at the
  // given hit points, the enemy side reset, the hero on his place.
  void start(const HeroStats& stats, BattleOutcome* new_outcome);
  bool has_ended() const { return ended != 0; }

  BattleOutcome* outcome = nullptr;
  uint32_t ended = 0;

 protected:
  virtual void rewind_list() = 0;

 private:
  HeroParty party_;
  std::unique_ptr<BattlePresentation> presentation_;
};

// The battle of the course's encounters (woods, field, cave and sea).
class CourseBattle : public Battle {
 public:
  using Battle::Battle;

  EnemyController& controller() override { return controller_; }
  BattleController& course_controller() { return controller_; }
  // The encounter's sources: the trainer of the waves, its battle list and
  // the three decks of the encounter set (the first feeds two groups).
  void fill(MaterialTrainer* trainer, QuestionQueue* new_battle_list, QuestionChooser* list_a,
            QuestionChooser* list_b, QuestionChooser* list_c);

  QuestionQueue* battle_list = nullptr;

 protected:
  void rewind_list() override;

 private:
  BattleController controller_;
};
