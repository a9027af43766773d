/*
 * Carries out the exchanges of a battle as commands that end with an animation. A set() stores the
 * target and amount, links the performer into the command's list and hangs the command's clock on
 * an animation. When that ends, the clock calls finish(), which clears the running state, releases
 * the performer and calls apply() for the effect. The links of performers and targets share one
 * list per command, and is_busy() reads them to tell whether an actor can be used.
 */
#include "battle/battle_command.h"

#include "battle/battle.h"
#include "battle/battle_hero.h"
#include "battle/enemy_actor.h"
#include "battle/enemy_figure.h"
#include "battle/hero_figure.h"

// --- actors ----------------------------------------------------------------------

bool BattleActor::is_busy() const {
  // A link alone does not make an actor busy: it can stay in the list of a command that has
  // finished, so the command must be running too.
  if (const BattleCommand* c = target_link.list_owner(); c != nullptr && c->is_running()) return true;
  const BattleCommand* c = engaged_link.list_owner();
  return c != nullptr && c->is_running();
}

BattleListLink<BattleCommand>& BattleActor::target_by(BattleCommand& command) {
  target_link.link_into(&command.links);
  return target_link;
}

void BattleActor::untarget_by(BattleCommand& command) {
  // The actor may have become the target of another command since, and that newer link has to
  // stay.
  if (target_link.is_in(command.links)) target_link.unlink();
}

void BattleActor::forget_commands() {
  engaged_link.unlink();
  target_link.unlink();
}

// --- the base --------------------------------------------------------------------

void CommandClock::animation_ended(Waitable&) { command.finish(); }

void BattleCommand::finish() {
  // Cleared before the effect, so that if apply() leads to this command being set again, the new
  // run is not switched off afterwards.
  running = 0;
  // The performer may be engaged in a later command already.
  if (actor != nullptr && actor->engaged_link.is_in(links)) actor->engaged_link.unlink();
  apply();
}

void BattleCommand::perform(BattleActor& performer) {
  actor = &performer;
  performer.engaged_link.link_into(&links);
  running = 1;
}

void BattleCommand::cancel() {
  // The clock lets go first, so the old animation can no longer reach finish(). Clearing the list
  // then releases the performer and a linked target together.
  clock.stop_waiting();
  running = 0;
  links.clear();
  actor = nullptr;
}

// --- the hero's ------------------------------------------------------------------

void StrikeCommand::set(BattleHero& hero, EnemyActor& new_target) {
  target = &new_target;
  start(hero, hero.figure().show_swing());
}

void StrikeCommand::apply() {
  // The target is taken out before the call, so a new target set during fall() would not be wiped
  // on return.
  EnemyActor* t = target;
  target = nullptr;
  if (t != nullptr) t->fall();
}

void StrikeCommand::cancel() {
  BattleCommand::cancel();
  target = nullptr;
}

void HeroCounterCommand::set(BattleHero& hero, EnemyActor& new_target, int32_t damage) {
  target = &new_target;
  count = damage;
  start(hero, hero.figure().show_short_pose());
}

void HeroCounterCommand::apply() {
  EnemyActor* t = target;
  target = nullptr;
  if (t == nullptr) return;
  if (count > 0) {
    t->counter_attack(count);
  } else {
    t->end_exchange();
  }
}

void HeroCounterCommand::cancel() {
  BattleCommand::cancel();
  target = nullptr;
}

void BounceCommand::set(BattleHero& hero, EnemyActor& new_target) {
  new_target.settle();
  // Must be set before start(): with an ended animation the effect is applied inside start() and
  // reads the target there.
  target = &new_target;
  EnemyFigure* view = new_target.view();
  start(hero, view != nullptr ? static_cast<Waitable&>(view->answer(hero.figure())) : ended_animation());
}

void BounceCommand::apply() {
  EnemyActor* t = target;
  target = nullptr;
  if (t != nullptr) t->end_exchange();
}

void BounceCommand::cancel() {
  BattleCommand::cancel();
  target = nullptr;
}

void DamageCommand::set(BattleHero& hero, int32_t new_amount, int32_t new_delay) {
  target = &hero;
  amount = new_amount;
  delay = new_delay;
  started = 0;
  // The hero is engaged before the delay runs out. With a delay of 2 the first step leaves 1 and
  // the second leaves 0 and shows the hit; a delay of 0 shows it at once.
  perform(hero);
  try_start();
}

void DamageCommand::step() {
  delay -= 1;
  try_start();
}

void DamageCommand::try_start() {
  // The delay keeps falling with later steps, so this flag is what stops the hit from being shown
  // twice.
  if (started != 0 || delay >= 1 || target == nullptr) return;
  started = 1;
  wait_for(target->figure().show_hit_number(amount));
}

void DamageCommand::apply() {
  if (target != nullptr) target->lose_hp(amount);
}

void DamageCommand::cancel() {
  BattleCommand::cancel();
  started = 0;
}

// --- the enemy's -----------------------------------------------------------------

void EnemyCommand::set(EnemyActor& enemy, int32_t strength) {
  performer = &enemy;
  amount = strength;
  EnemyFigure* view = enemy.view();
  BattleHero* hero = enemy.hero();
  if (view == nullptr || hero == nullptr) {
    // Without a figure there is nothing to wait for.
    start(enemy, ended_animation());
    return;
  }
  switch (move) {
    case EnemyMove::FALL:
      start(enemy, view->show_hit());
      return;
    case EnemyMove::LEAVE:
      start(enemy, view->run_away());
      return;
    case EnemyMove::ATTACK:
    case EnemyMove::COUNTER:
    case EnemyMove::ATTACK_AND_RETREAT:
      // Linked before the start, so the hero counts as busy during the attack and apply() finds
      // the link even if the animation has already ended.
      hero->target_by(*this);
      start(enemy, view->react(hero->figure()));
      return;
    case EnemyMove::APPROACH:
      perform(enemy);
      hero->engage(enemy);
      wait_for(view->step_out(enemy.battle()->presentation().grid().front_anchor()));
      return;
    case EnemyMove::RETREAT:
      start(enemy, view->step_back());
      return;
  }
}

void EnemyCommand::apply() {
  EnemyActor* e = performer;
  if (e == nullptr) return;
  BattleHero* hero = e->hero();
  switch (move) {
    case EnemyMove::FALL:
    case EnemyMove::LEAVE:
      e->remove();
      return;
    case EnemyMove::COUNTER:
    case EnemyMove::ATTACK_AND_RETREAT:
      // These two moves close the exchange first and then deal the damage exactly as a plain
      // attack does.
      e->end_exchange();
      [[fallthrough]];
    case EnemyMove::ATTACK:
      if (hero != nullptr) {
        hero->take_damage(amount, 0);
        hero->untarget_by(*this);
      }
      return;
    case EnemyMove::APPROACH:
    case EnemyMove::RETREAT:
      return;
  }
}

void EnemyCommand::cancel() {
  BattleCommand::cancel();
  performer = nullptr;
}
