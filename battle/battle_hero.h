#pragma once
// The hero in a battle: his hit points, the enemy whose question he is
// answering and the one he is in an exchange with, and his four commands.
// His hit points are written back to the player state by the outcome.

#include <cstdint>

#include "battle/battle_actor.h"
#include "battle/battle_command.h"

class AnswerInterface;
class Battle;
class EnemyActor;
class HeroFigure;
class HeroParty;

class BattleHero : public BattleActor {
 public:
  // Below this many hit points the display blinks in red.
  static constexpr int32_t LOW_HP = 25;

  EnemyActor* questioned_enemy() const;
  AnswerInterface* faced_interface() const { return facing_link.list_owner(); }
  // Links to the enemy and its interface; the interface binds its question
  // and listens.
  void face(EnemyActor& enemy);
  void unface() { questioned_link.unlink(); }
  // Neither in an exchange nor facing anyone.
  bool is_free() const { return !exchange_link.is_linked() && !facing_link.is_linked(); }
  void engage(EnemyActor& enemy);
  void disengage() { exchange_link.unlink(); }
  HeroFigure& figure() const;
  void strike_down(EnemyActor& target) { strike_command.set(*this, target); }
  void bounce_off(EnemyActor& target) { bounce_command.set(*this, target); }
  bool can_hurt(const EnemyActor& target) const;
  void attack(EnemyActor& target);
  void counter(EnemyActor& target, int32_t damage) { counter_command.set(*this, target, damage); }
  void take_damage(int32_t amount, int32_t delay) { damage_command.set(*this, amount, delay); }
  // The hit points fall by the amount and stop at 0.
  void lose_hp(int32_t amount);
  void reset(HeroParty& owner, int32_t new_hp);
  bool is_dead() const { return hp < 1; }
  // The hit points at the lower right: white, or blinking red when low.
  void draw_hp() const;
  // Counts the blink ticks, and carries out what the faced enemy's
  // interface is waiting to do.
  void tick() override;
  // The idle pose for this frame.
  void update_pose();
  Battle* battle() const;

  HeroParty* party = nullptr;
  int32_t hp = 0;
  int32_t ticks = 0;
  BattleListLink<BattleActor> questioned_link;
  BattleListLink<AnswerInterface> facing_link;
  BattleListLink<BattleActor> exchange_link;
  StrikeCommand strike_command;
  HeroCounterCommand counter_command;
  BounceCommand bounce_command;
  DamageCommand damage_command;
};

// The hero's side of a battle.
class HeroParty {
 public:
  void set_battle(Battle* new_battle) { battle = new_battle; }
  void tick() { hero_.tick(); }
  void update_pose() { hero_.update_pose(); }
  void act() { hero_.act(); }
  BattleHero& hero() { return hero_; }
  const BattleHero& hero() const { return hero_; }
  bool is_defeated() const { return hero_.is_dead(); }
  void reset(Battle* new_battle, int32_t hp) {
    battle = new_battle;
    hero_.reset(*this, hp);
  }
  void draw_hp() const { hero_.draw_hp(); }

  Battle* battle = nullptr;

 private:
  BattleHero hero_;
};
