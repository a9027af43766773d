#pragma once
// The enemy side's actor base: an enemy on the battle scene with its
// figure, its seven commands, its answer interfaces and its tally. The
// question enemies (the combatants, the deck and echo enemies, the rule
// enemies) carry a question; the sign-round enemies use the same base
// without a question or a tally.

#include <cstdint>

#include "battle/answer_interface.h"
#include "battle/answer_tally.h"
#include "battle/battle_command.h"

class Battle;
class BattleHero;
class EnemyFigure;
class EnemyGroup;
class EnemyActor;
class QuestionPresenter;

// The quiz form of an enemy's answer interface: a right answer asks for the
// hero's strike, a wrong one for his counter, a relay for the end of the
// exchange; each waits until the actors involved are free.
class QuizAnswerInterface : public AnswerInterface {
 public:
  explicit QuizAnswerInterface(EnemyActor& enemy);

  void after_tick() override;
  void deactivate() override;
  void notify_target() override;
  void do_strike() override;
  void do_end() override;
  void do_counter() override;
  void process() override;
  BattleHero* hero() const override;
  EnemyActor& enemy() const { return enemy_; }

 private:
  EnemyActor& enemy_;
};

// The rule form: the activity is locked while its enemy is faced (no
// suggestions, no details), and a wrong answer's counter ends the listening.
class RuleAnswerInterface : public QuizAnswerInterface {
 public:
  using QuizAnswerInterface::QuizAnswerInterface;
  void activate() override;
  void do_counter() override;
};

class EnemyActor : public BattleActor {
 public:
  EnemyActor();

  // Also busy while its figure is still moving.
  bool is_busy() const override;
  // Joins the group, free: no links, no figure, not on the field, no
  // command running.
  virtual void attach(EnemyGroup& new_group);
  void clear() override { remove(); }
  void act() override;

  EnemyFigure* view() const { return view_; }
  // The quiz form for kind 0 and kinds above 84, else the rule form.
  virtual AnswerInterface& answer_interface();
  virtual bool can_be_hurt() const { return true; }
  bool is_active() const { return active != 0; }
  // Counts the exchange, steps back, and the hero is free again.
  virtual void end_exchange();
  virtual void settle();
  virtual void reward() {}
  void fall();
  void leave();
  void attack(int32_t strength);
  void counter_attack(int32_t strength);
  void attack_and_retreat(int32_t strength);
  void end_and_settle();
  virtual bool take_plain_view();
  // Steps up to the hero when both are free; its question is then the one
  // to answer.
  virtual bool take_turn();
  virtual int32_t priority(int32_t flag);
  virtual int32_t counter_damage() const { return 1; }
  virtual AnswerTally* tally() { return &tally_; }
  // A figure for the question: its shape and colour, its kind as the
  // placement and this enemy's kind.
  virtual bool bind_view(QuestionPresenter* new_question);
  bool start(QuestionPresenter* new_question, int32_t new_kind);
  // Off the field: counted, links cleared, inactive, figure released.
  virtual void remove();
  // Carries out a request its interface still holds after it stopped
  // listening (a counter asked for while the actors were busy).
  void process_requests();

  QuestionPresenter* question() const { return quiz_interface.link_target; }
  void set_question(QuestionPresenter* new_question);
  Battle* battle() const;
  BattleHero* hero() const;

  EnemyGroup* group = nullptr;
  EnemyFigure* view_ = nullptr;
  uint32_t active = 0;
  EnemyCommand fall_command{EnemyMove::FALL};
  EnemyCommand leave_command{EnemyMove::LEAVE};
  EnemyCommand attack_command{EnemyMove::ATTACK};
  EnemyCommand counter_command{EnemyMove::COUNTER};
  EnemyCommand attack_retreat_command{EnemyMove::ATTACK_AND_RETREAT};
  EnemyCommand approach_command{EnemyMove::APPROACH};
  EnemyCommand retreat_command{EnemyMove::RETREAT};
  QuizAnswerInterface quiz_interface{*this};
  RuleAnswerInterface rule_interface{*this};
  int32_t enemy_kind = 0;
  AnswerTally tally_;

 protected:
  void release_view();
};
