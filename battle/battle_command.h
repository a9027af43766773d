#pragma once
// One exchange of a battle: a strike, a counter, a bounce, a hit on the
// hero, an enemy's fall, leave, attack, approach or retreat. A command marks
// its performer as engaged, waits for one animation of the scene and
// applies its effect when that animation ends (at once when it has already
// ended). Commands are members of their actors and are set again for every
// exchange; nothing is allocated during a battle.

#include <cstdint>

#include "battle/animation.h"
#include "battle/battle_actor.h"

class BattleCommand;
class BattleHero;
class EnemyActor;

// The command's waiter on its animation.
class CommandClock : public AnimationWaiter {
 public:
  explicit CommandClock(BattleCommand& command) : command(command) {}
  void animation_ended(Waitable& animation) override;

  BattleCommand& command;
};

class BattleCommand {
 public:
  BattleCommand() : links(this), clock(*this) {}
  virtual ~BattleCommand() = default;
  BattleCommand(const BattleCommand&) = delete;
  BattleCommand& operator=(const BattleCommand&) = delete;

  bool is_running() const { return running != 0; }
  virtual void step() {}
  virtual void apply() = 0;
  // Not running, the performer no longer engaged in it, then the effect.
  void finish();
  void wait_for(Waitable& animation) { animation.add_waiter(clock); }
  void perform(BattleActor& performer);
  void start(BattleActor& performer, Waitable& animation) {
    perform(performer);
    wait_for(animation);
  }
  // Drops the exchange without its effect: a new battle begins, and an
  // animation of the old one must not apply anything to it.
  virtual void cancel();

  BattleListHead<BattleCommand> links;
  uint32_t running = 0;
  BattleActor* actor = nullptr;
  CommandClock clock;
};

// The hero's swing; the target falls.
class StrikeCommand : public BattleCommand {
 public:
  void set(BattleHero& hero, EnemyActor& new_target);
  void apply() override;
  void cancel() override;
  EnemyActor* target = nullptr;
};

// The hero's short pose after a wrong answer; then the enemy strikes back
// (count above 0) or the exchange just ends.
class HeroCounterCommand : public BattleCommand {
 public:
  void set(BattleHero& hero, EnemyActor& new_target, int32_t damage);
  void apply() override;
  void cancel() override;
  EnemyActor* target = nullptr;
  int32_t count = 0;
};

// A strike that cannot hurt: the enemy shows how it bounced off, and the
// exchange ends.
class BounceCommand : public BattleCommand {
 public:
  void set(BattleHero& hero, EnemyActor& new_target);
  void apply() override;
  void cancel() override;
  EnemyActor* target = nullptr;
};

// The hero is hit: after its delay the hurt animation with the number, and
// when that ends the hit points fall. The hero performs it, so he is busy
// from the start.
class DamageCommand : public BattleCommand {
 public:
  void set(BattleHero& hero, int32_t new_amount, int32_t new_delay);
  void step() override;
  void apply() override;
  void try_start();
  void cancel() override;

  BattleHero* target = nullptr;
  int32_t amount = 0;
  int32_t delay = 0;
  uint32_t started = 0;
};

// The seven commands of an enemy.
enum class EnemyMove : uint8_t {
  FALL,                // struck: the hit, then off the field
  LEAVE,               // runs away, then off the field
  ATTACK,              // its own attack; the hero takes the damage
  COUNTER,             // after a wrong answer: the exchange ends, the hero takes the damage
  ATTACK_AND_RETREAT,  // as the counter (a sign round the enemy won)
  APPROACH,            // steps up to the front; the hero engages it
  RETREAT,             // steps back to its place
};

class EnemyCommand : public BattleCommand {
 public:
  explicit EnemyCommand(EnemyMove move) : move(move) {}
  // `strength` is the damage of the attacks.
  void set(EnemyActor& enemy, int32_t strength = 0);
  void apply() override;
  void cancel() override;

  const EnemyMove move;
  EnemyActor* performer = nullptr;
  int32_t amount = 0;
};
