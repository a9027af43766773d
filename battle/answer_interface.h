#pragma once
// An enemy's side of the question it asks: what the quiz activity tells of
// the player's answers. A right answer asks for the hero's strike, a wrong
// one for the enemy's counter, a finished correction ends the enemy's part
// in the exchange; each request waits, pending, until both the hero and the
// enemy are free to act on it. Every question enemy holds two: the quiz
// form and the rule form (which locks the activity while its enemy is faced,
// so that rule battles offer neither suggestions nor details).
//
// This class holds what the activity needs: the requests, the sequence
// "request, then the battle's after-tick" of each report, and the way back
// to the activity through the question. Carrying out a request needs the
// hero, the enemy and the battle; the enemy's own forms (battle/enemy_actor.h,
// battle/sign_round.h) supply those operations.

#include <cstdint>

#include "battle/battle_list_link.h"

class Activity;
class BattleActor;
class BattleHero;
class QuestionPresenter;

// What a request waits to do.
inline constexpr int32_t ANSWER_PENDING_NONE = 0;
inline constexpr int32_t ANSWER_PENDING_STRIKE = 1;
inline constexpr int32_t ANSWER_PENDING_END = 2;
inline constexpr int32_t ANSWER_PENDING_COUNTER = 3;

class AnswerInterface {
 public:
  AnswerInterface() : links(this) {}
  virtual ~AnswerInterface() = default;
  AnswerInterface(const AnswerInterface&) = delete;
  AnswerInterface& operator=(const AnswerInterface&) = delete;

  // The three requests: set what is pending, then try to carry it out.
  void want_strike();
  void want_counter();
  void want_end();
  // The owning battle's after-tick.
  virtual void after_tick() = 0;

  // The activity's four reports: a request, then the battle's after-tick.
  virtual void on_right();      // a right answer
  virtual void on_wrong();      // a wrong answer
  virtual void on_corrected();  // the correction was completed
  virtual void on_relay();      // the exchange ends without a strike

  // The activity the question is bound to, or null.
  virtual Activity* signal_target() const;
  bool is_active() const { return active != 0; }
  // Faced by the hero: active, nothing pending.
  virtual void activate();
  // No longer listening: inactive, and the links held on it are cleared.
  virtual void deactivate() = 0;
  // Binds the question to its activity with this interface, the hero's
  // figure and the enemy's figure.
  virtual void notify_target() = 0;
  virtual void do_strike() = 0;
  virtual void do_end() = 0;
  virtual void do_counter() = 0;
  // Carries out the pending request once the actors involved are free;
  // otherwise it stays pending for a later tick.
  virtual void process() = 0;
  virtual BattleHero* hero() const = 0;

  BattleListHead<AnswerInterface> links;      // the links held on this interface
  uint32_t active = 0;
  BattleActor* owner = nullptr;               // the enemy
  QuestionPresenter* link_target = nullptr;   // the enemy's question
  int32_t pending = ANSWER_PENDING_NONE;
};
