#pragma once
// The enemy side of an ordinary battle: nine combatants that carry the
// trainer's battle list, fourteen echoes that re-ask missed questions, and
// the extras (three deck groups and the sign-round enemies) that keep the
// field busy. The controller decides who enters when, keeps the extras at
// three while combatants are on the field, chooses who asks next by
// priority, adds up what the beaten enemies are worth and says when the
// battle is won.

#include <array>
#include <cstdint>

#include "battle/combatant.h"
#include "battle/enemy_group.h"
#include "battle/sign_round.h"

class MaterialTrainer;
class QuestionChooser;
class QuestionQueue;
class EchoGroup;

// The nine combatants and the lists that feed them.
class MainEnemyGroup : public EnemyGroup {
 public:
  static constexpr int32_t MEMBERS = 9;

  void reset(Battle* owner) override;
  int32_t member_count() const override { return MEMBERS; }
  EnemyActor* member_at(int32_t i) override { return i >= 0 && i < MEMBERS ? &members[i] : nullptr; }
  // A spawn when one is due, then perhaps an attack.
  void update() override;
  int32_t attack_divisor();
  void spawn();
  bool sources_spent() const;
  void maybe_attack();
  void maybe_spawn();
  Combatant* random_free();

  EchoGroup* echoes = nullptr;
  QuestionQueue* battle_list = nullptr;
  QuestionQueue* first_wave = nullptr;
  QuestionQueue* second_wave = nullptr;
  std::array<Combatant, MEMBERS> members;
  int32_t sequence = -30;
};

class EchoGroup : public EnemyGroup {
 public:
  static constexpr int32_t MEMBERS = 14;

  int32_t member_count() const override { return MEMBERS; }
  EnemyActor* member_at(int32_t i) override { return i >= 0 && i < MEMBERS ? &members[i] : nullptr; }
  // A free echo starts on the combatant; nothing when none is free.
  void start_for(Combatant& combatant);

  std::array<EchoCombatant, MEMBERS> members;
};

// The deck groups A (the first deck's next question), B (the best due of
// B1, else of B2, else a random learned item of B1) and C (the third deck's
// next item).
class DeckGroup : public EnemyGroup {
 public:
  static constexpr int32_t MEMBERS = 14;

  explicit DeckGroup(DeckKind kind);
  int32_t member_count() const override { return MEMBERS; }
  EnemyActor* member_at(int32_t i) override { return i >= 0 && i < MEMBERS ? &members[i] : nullptr; }
  // 1 once a question went to a free member (whether or not the member got
  // a figure), 0 with no deck, no free member or no question.
  int32_t start_one();
  QuestionPresenter* next_question();

  const DeckKind kind;
  std::array<DeckCombatant, MEMBERS> members;
  QuestionChooser* deck = nullptr;         // A, B1 or C
  QuestionChooser* second_deck = nullptr;  // B2
};

class SignGroup : public EnemyGroup {
 public:
  static constexpr int32_t MEMBERS = 14;

  int32_t member_count() const override { return MEMBERS; }
  EnemyActor* member_at(int32_t i) override { return i >= 0 && i < MEMBERS ? &members[i] : nullptr; }
  // A free member with a start sign: half the time a thrown sign, else 0.
  int32_t start_one();

  std::array<SignCombatant, MEMBERS> members;
};

class ExtraEnemySet : public EnemyGroupSet {
 public:
  int32_t child_count() const override { return 4; }
  EnemyPool* child_at(int32_t i) override;
  int32_t start_from_a() { return deck_a.start_one(); }
  // The first of A, B and C that can start a member, else a sign enemy.
  void top_up();

  DeckGroup deck_a{DeckKind::A};
  DeckGroup deck_b{DeckKind::B};
  DeckGroup deck_c{DeckKind::C};
  SignGroup signs;
};

class BattleController : public EnemyController {
 public:
  // Extras kept on the field while combatants are there.
  static constexpr int32_t EXTRAS_KEPT = 3;

  BattleController() { main.echoes = &echoes; }

  void reset(Battle* owner) override;
  int32_t child_count() const override { return 3; }
  EnemyPool* child_at(int32_t i) override;
  void update() override;
  bool is_over() override;
  int32_t priority_argument() const { return 0; }
  void next_phase();
  void advance_if_stalled();
  EnemyActor* nth_with_priority(int32_t priority, int32_t n);
  // The free member on the field with the highest priority, ties at random.
  EnemyActor* choose_target();

  void set_wave_source(MaterialTrainer* trainer) { wave_source = trainer; }
  // Also drops both waves.
  void set_battle_list(QuestionQueue* list);
  void set_deck_a(QuestionChooser* deck) { extras.deck_a.deck = deck; }
  void set_deck_b1(QuestionChooser* deck) { extras.deck_b.deck = deck; }
  void set_deck_b2(QuestionChooser* deck) { extras.deck_b.second_deck = deck; }
  void set_deck_c(QuestionChooser* deck) { extras.deck_c.deck = deck; }
  void fill(MaterialTrainer* trainer, QuestionQueue* list, QuestionChooser* deck_a, QuestionChooser* deck_b2,
            QuestionChooser* deck_c);

  MainEnemyGroup main;
  EchoGroup echoes;
  ExtraEnemySet extras;
  MaterialTrainer* wave_source = nullptr;
  int32_t phase = 0;
};
