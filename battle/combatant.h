#pragma once
// The question enemies of an ordinary battle: the combatants, whose
// questions come from the trainer's battle list and are worth gold and
// experience; the deck enemies, whose questions come from the course's
// decks; and the echoes, which ask a missed combatant's question again
// before the combatant itself asks it once more.

#include <cstdint>

#include "battle/enemy_actor.h"

class QuestionPresenter;

class Combatant : public EnemyActor {
 public:
  // Counts the tick, then looks whether an echo is due.
  void tick() override;
  void reward() override;
  // With the flag, the timed score lifted above every other; otherwise the
  // tally's ranking.
  int32_t priority(int32_t flag) override;
  // A wrong answer to a new item costs nothing.
  int32_t counter_damage() const override;
  bool start(QuestionPresenter* new_question, int32_t sequence, int32_t new_kind);
  void check_echo();
  void start_echo();
  // By the question's kind: 2 nothing, 3 one, 4 three, any other one.
  int32_t gold_value() const;
  int32_t experience_value() const { return gold_value(); }
};

// Which deck group a deck enemy belongs to; it decides the priority.
enum class DeckKind : uint8_t { A, B, C };

class DeckCombatant : public EnemyActor {
 public:
  int32_t priority(int32_t flag) override;
  // Any of the 23 places, whatever the question's kind.
  bool bind_view(QuestionPresenter* new_question) override;
  bool start_from_deck(QuestionPresenter* new_question);

  DeckKind deck = DeckKind::A;
};

class EchoCombatant : public EnemyActor {
 public:
  // Leaves once its combatant is gone (when not busy).
  void tick() override;
  // While linked, its combatant's echo comes back.
  void clear_links() override;
  AnswerTally* tally() override;
  int32_t priority(int32_t flag) override;
  bool bind_view(QuestionPresenter* new_question) override;
  bool start_for(Combatant& combatant);
  Combatant* combatant() const;

  BattleListLink<BattleActor> combatant_link;
};
