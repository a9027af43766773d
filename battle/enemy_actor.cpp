/*
 * Runs an enemy's side of an exchange: it steps up to the hero, its answer interface holds the
 * request that an answer leads to, and the request becomes a strike, a counter or a retreat once
 * the actors are free. Both interfaces carry the same question, and enemy_kind picks the one in
 * use. Battle and hero are reached through the group, so attach has to come before start or a
 * turn. Battle, hero and tally can each be null, and the methods test for that before using them.
 */
#include "battle/enemy_actor.h"

#include "battle/activity.h"
#include "battle/battle.h"
#include "battle/battle_hero.h"
#include "battle/enemy_figure.h"
#include "battle/enemy_group.h"
#include "battle/hero_figure.h"
#include "learning/encounter_list.h"
#include "learning/question_presenter.h"

// --- the interfaces --------------------------------------------------------------

QuizAnswerInterface::QuizAnswerInterface(EnemyActor& enemy) : enemy_(enemy) { owner = &enemy; }

void QuizAnswerInterface::after_tick() {
  if (Battle* b = enemy_.battle()) b->after_tick();
}

// The pending request is left standing, so process_requests can still carry it out after listening
// has stopped. Where the request must go too, as in attach and remove, it is cleared separately.
void QuizAnswerInterface::deactivate() {
  active = 0;
  links.clear();
}

void QuizAnswerInterface::notify_target() {
  BattleHero* h = hero();
  if (link_target == nullptr || h == nullptr) return;
  link_target->load_activity(this, &h->figure(), enemy_.view());
}

void QuizAnswerInterface::do_strike() {
  if (BattleHero* h = hero()) h->attack(enemy_);
}

void QuizAnswerInterface::do_end() { enemy_.end_exchange(); }

void QuizAnswerInterface::do_counter() {
  if (BattleHero* h = hero()) h->counter(enemy_, enemy_.counter_damage());
}

void QuizAnswerInterface::process() {
  BattleHero* h = hero();
  if (h == nullptr) return;
  switch (pending) {
    case ANSWER_PENDING_END:
      // Ending waits for the enemy alone, while a strike or counter waits for the hero as well.
      // Returning here keeps the request for a later call.
      if (enemy_.is_busy()) return;
      pending = ANSWER_PENDING_NONE;
      do_end();
      return;
    case ANSWER_PENDING_STRIKE:
    case ANSWER_PENDING_COUNTER: {
      if (h->is_busy() || enemy_.is_busy()) return;
      const int32_t request = pending;
      // Cleared before acting, so the request is not carried out twice and a new one raised by the
      // action itself is not wiped.
      pending = ANSWER_PENDING_NONE;
      if (request == ANSWER_PENDING_COUNTER) {
        do_counter();
      } else {
        do_strike();
      }
      return;
    }
    default:
      return;
  }
}

BattleHero* QuizAnswerInterface::hero() const { return enemy_.hero(); }

void RuleAnswerInterface::activate() {
  QuizAnswerInterface::activate();
  if (Activity* a = signal_target()) a->lock();
}

void RuleAnswerInterface::do_counter() {
  QuizAnswerInterface::do_counter();
  deactivate();
}

// --- the enemy -------------------------------------------------------------------

EnemyActor::EnemyActor() = default;

bool EnemyActor::is_busy() const {
  if (BattleActor::is_busy()) return true;
  return view_ != nullptr && !view_->is_settled();
}

void EnemyActor::attach(EnemyGroup& new_group) {
  group = &new_group;
  for (EnemyCommand* c : {&fall_command, &leave_command, &attack_command, &counter_command, &attack_retreat_command,
                          &approach_command, &retreat_command})
    c->cancel();
  forget_commands();
  clear_links();
  // Both interfaces are silenced, not just the one in use, because the next start may bring a kind
  // that uses the other.
  quiz_interface.deactivate();
  rule_interface.deactivate();
  quiz_interface.pending = rule_interface.pending = ANSWER_PENDING_NONE;
  // The figure is only forgotten here; remove() is the path that releases it.
  view_ = nullptr;
  active = 0;
}

void EnemyActor::act() {
  if (AnswerTally* t = tally()) t->add_idle_tick();
}

AnswerInterface& EnemyActor::answer_interface() {
  if (enemy_kind >= RULE_KIND_FIRST && enemy_kind <= RULE_KIND_LAST) return rule_interface;
  return quiz_interface;
}

void EnemyActor::end_exchange() {
  if (AnswerTally* t = tally()) t->add_exchange();
  retreat_command.set(*this);
  if (BattleHero* h = hero()) h->disengage();
}

void EnemyActor::settle() { answer_interface().deactivate(); }

// The reward is worked out first, while the question is still in place. This method leaves active
// set, so the enemy goes on ticking until something removes it.
void EnemyActor::fall() {
  reward();
  fall_command.set(*this);
  settle();
}

void EnemyActor::leave() {
  leave_command.set(*this);
  settle();
}

void EnemyActor::attack(int32_t strength) { attack_command.set(*this, strength); }

void EnemyActor::counter_attack(int32_t strength) { counter_command.set(*this, strength); }

void EnemyActor::attack_and_retreat(int32_t strength) {
  attack_retreat_command.set(*this, strength);
  settle();
}

void EnemyActor::end_and_settle() {
  end_exchange();
  settle();
}

bool EnemyActor::take_plain_view() {
  Battle* b = battle();
  view_ = b != nullptr ? b->presentation().cast().spawn_enemy(2, 4, 0, 0) : nullptr;
  // Being on the field follows from having a figure: without a battle or a figure the enemy stays
  // inactive.
  active = view_ != nullptr ? 1 : 0;
  return view_ != nullptr;
}

bool EnemyActor::take_turn() {
  BattleHero* h = hero();
  AnswerTally* t = tally();
  if (t == nullptr || h == nullptr || is_busy() || !h->is_free()) return false;
  approach_command.set(*this);
  // The approach may have ended the turn at once; the tally of a removed
  // echo is gone.
  if (AnswerTally* still = tally()) still->add_turn();
  return true;
}

int32_t EnemyActor::priority(int32_t) {
  AnswerTally* t = tally();
  // Without a tally the enemy gets the lowest possible value, so it never outranks one that has a
  // tally.
  return t != nullptr ? t->ranking() : INT32_MIN;
}

bool EnemyActor::bind_view(QuestionPresenter* new_question) {
  Battle* b = battle();
  if (b == nullptr || new_question == nullptr) return false;
  view_ = b->presentation().cast().spawn_enemy(new_question->second_constant(), new_question->first_constant(),
                                               static_cast<int32_t>(new_question->mode()), enemy_kind);
  return view_ != nullptr;
}

void EnemyActor::set_question(QuestionPresenter* new_question) {
  quiz_interface.link_target = new_question;
  rule_interface.link_target = new_question;
}

// On failure the new kind and question stay set while active keeps its old value, so the caller
// has to look at the result.
bool EnemyActor::start(QuestionPresenter* new_question, int32_t new_kind) {
  enemy_kind = new_kind;
  set_question(new_question);
  if (!bind_view(new_question)) return false;
  active = 1;
  return true;
}

void EnemyActor::remove() {
  // Counted while the links still stand, since an echo's tally is gone once it has been removed.
  if (AnswerTally* t = tally()) t->add_removed();
  clear_links();
  // Whatever exchange it was in ends with it: the hero faces it no more.
  quiz_interface.deactivate();
  rule_interface.deactivate();
  answer_interface().deactivate();
  quiz_interface.pending = rule_interface.pending = ANSWER_PENDING_NONE;
  active = 0;
  release_view();
}

void EnemyActor::release_view() {
  if (view_ != nullptr) view_->release();
  // Forgetting the pointer keeps a second call from releasing the same figure again.
  view_ = nullptr;
}

void EnemyActor::process_requests() {
  AnswerInterface& i = answer_interface();
  // While the interface is still listening, its request is not taken up here.
  if (!i.is_active() && i.pending != ANSWER_PENDING_NONE) i.process();
}

Battle* EnemyActor::battle() const { return group != nullptr ? group->battle : nullptr; }

BattleHero* EnemyActor::hero() const {
  Battle* b = battle();
  return b != nullptr ? &b->hero() : nullptr;
}
