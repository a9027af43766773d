/*
 * Feeds enemies into a battle and decides which of them acts. The main group draws questions from
 * the battle list and then the two waves, while the deck and sign groups supply extras as long as
 * main enemies are on the field. On each update the controller tops up or sends away the extras,
 * and if the hero is free it gives a turn to the idle enemy of highest priority. When the best
 * priority is negative and the lists are used up, it moves to the next phase, which loads another
 * wave for later spawns.
 */
#include "battle/battle_controller.h"

#include "battle/battle.h"
#include "battle/battle_hero.h"
#include "learning/deck_list.h"
#include "learning/question_presenter.h"
#include "learning/trainer.h"
#include "platform/random.h"
#include "shell/screen.h"
#include "world/player_state.h"

namespace {

// A list that was not set counts as used up, so callers need no separate null check.
bool at_end_or_absent(const QuestionQueue* list) { return list == nullptr || list->at_end(); }

}  // namespace

// --- MainEnemyGroup --------------------------------------------------------------

void MainEnemyGroup::reset(Battle* owner) {
  EnemyGroup::reset(owner);
  sequence = -30;
}

void MainEnemyGroup::update() {
  maybe_spawn();
  maybe_attack();
}

// The more enemies are active, the smaller the divisor and the likelier an attack: one active
// gives a factor of 11, all nine a factor of 3. With nine members at most, the factor cannot reach
// 0.
int32_t MainEnemyGroup::attack_divisor() { return g_ticks_per_step * 100 * (12 - count_active()); }

Combatant* MainEnemyGroup::random_free() { return static_cast<Combatant*>(random_inactive()); }

void MainEnemyGroup::spawn() {
  // The free member is looked for before a question is drawn, so a full field does not use up a
  // question.
  Combatant* c = random_free();
  if (c == nullptr) return;
  // A later list is asked only when the earlier ones gave nothing, so the battle list runs out
  // before the first wave, and that before the second.
  QuestionPresenter* q = battle_list != nullptr ? battle_list->next() : nullptr;
  if (q == nullptr && first_wave != nullptr) q = first_wave->next();
  if (q == nullptr && second_wave != nullptr) q = second_wave->next();
  if (q == nullptr) return;
  // A start without a figure still uses up the question and the number.
  c->start(q, sequence, 0);
  sequence += 1;
}

bool MainEnemyGroup::sources_spent() const {
  return at_end_or_absent(battle_list) && at_end_or_absent(first_wave) && at_end_or_absent(second_wave);
}

void MainEnemyGroup::maybe_attack() {
  // random_range counts from 1, so this passes once in attack_divisor() tries on average.
  if (random_range(static_cast<uint32_t>(attack_divisor())) != 1) return;
  EnemyActor* c = random_active();
  // Both sides must be idle, since an attack on a busy hero would cut into a running exchange.
  if (c == nullptr || c->is_busy()) return;
  BattleHero* hero = c->hero();
  if (hero == nullptr || hero->is_busy()) return;
  c->attack(static_cast<int32_t>(random_range(3)));
}

void MainEnemyGroup::maybe_spawn() {
  // Whether a spawn is due is asked only while some list still has questions.
  if (!sources_spent() && spawn_due()) spawn();
}

// --- EchoGroup --------------------------------------------------------------------

void EchoGroup::start_for(Combatant& combatant) {
  auto* echo = static_cast<EchoCombatant*>(random_inactive());
  if (echo != nullptr) echo->start_for(combatant);
}

// --- deck groups ------------------------------------------------------------------

DeckGroup::DeckGroup(DeckKind kind) : kind(kind) {
  // Each member is told its group's kind once, here; the kind is const, so the two cannot drift
  // apart.
  for (DeckCombatant& m : members) m.deck = kind;
}

// The deck must not be null; start_one() checks that before it calls.
QuestionPresenter* DeckGroup::next_question() {
  switch (kind) {
    case DeckKind::A: return deck->choose_next();
    case DeckKind::B: {
      QuestionPresenter* q = deck->ask_best_due();
      if (q == nullptr && second_deck != nullptr) q = second_deck->ask_best_due();
      if (q == nullptr) q = deck->ask_random_learned();
      return q;
    }
    case DeckKind::C: return deck->choose_next_item();
  }
  return nullptr;
}

int32_t DeckGroup::start_one() {
  if (deck == nullptr) return 0;
  auto* member = static_cast<DeckCombatant*>(random_inactive());
  if (member == nullptr) return 0;
  // Drawn last, once a deck and a free member are certain, so that no question is taken without
  // someone to carry it.
  QuestionPresenter* q = next_question();
  if (q == nullptr) return 0;
  member->start_from_deck(q);
  return 1;
}

int32_t SignGroup::start_one() {
  auto* member = static_cast<SignCombatant*>(random_inactive());
  if (member == nullptr) return 0;
  const int32_t sign = random_range(2) == 1 ? rps_throw() : 0;
  member->start(sign);
  return 1;
}

// --- ExtraEnemySet ----------------------------------------------------------------

EnemyPool* ExtraEnemySet::child_at(int32_t i) {
  switch (i) {
    case 0: return &deck_a;
    case 1: return &deck_b;
    case 2: return &deck_c;
    case 3: return &signs;
    default: return nullptr;
  }
}

void ExtraEnemySet::top_up() {
  // Each call that returns 1 has used a question, so the chain stops there and at most one extra
  // is started.
  if (deck_a.start_one() == 1) return;
  if (deck_b.start_one() == 1) return;
  if (deck_c.start_one() == 1) return;
  signs.start_one();
}

// --- BattleController -------------------------------------------------------------

void BattleController::reset(Battle* owner) {
  EnemyController::reset(owner);
  phase = 0;
}

EnemyPool* BattleController::child_at(int32_t i) {
  switch (i) {
    case 0: return &main;
    case 1: return &echoes;
    case 2: return &extras;
    default: return nullptr;
  }
}

void BattleController::update() {
  const int32_t a = main.count_active();
  if (a > 0) {
    // At most one start a try: a start whose figure found no place leaves
    // the count as it was, and the deck could go on giving questions.
    for (int32_t tries = 0; tries < EXTRAS_KEPT && extras.count_active() <= EXTRAS_KEPT - 1; ++tries) {
      const int32_t before = extras.count_active();
      if (extras.start_from_a() != 1 || extras.count_active() == before) break;
    }
    const int32_t e = extras.count_active();
    // With no extras the chance is 1 in 5, with one it is 1 in 35, and with two or more nothing is
    // added. This also brings in the other decks and the signs, which the loop above does not use.
    if (e <= 1 && random_range(static_cast<uint32_t>(30 * e + 5)) == 1) extras.top_up();
  } else if (extras.count_active() > 0) {
    // Without main enemies the extras are sent off. A busy one finishes its exchange first and is
    // caught by a later update.
    for (int32_t i = 0; i < extras.member_count(); ++i) {
      EnemyActor* m = extras.member_at(i);
      if (m->is_active() && !m->is_busy()) m->leave();
    }
  }
  BattleHero* hero = battle != nullptr ? &battle->hero() : nullptr;
  // The hero takes one enemy at a time, so no turn is given while he is facing one or is in an
  // exchange.
  if (hero == nullptr || !hero->is_free()) return;
  if (EnemyActor* target = choose_target()) target->take_turn();
}

bool BattleController::is_over() {
  if (main.count_active() > 0) return false;
  if (extras.count_active() > 0) return false;
  if (echoes.count_active() > 0) return false;
  // Only loaded waves count. A wave still null is treated as finished, so a battle can be over
  // while the phase is still 0.
  if (main.battle_list != nullptr && !main.battle_list->at_end()) return false;
  return at_end_or_absent(main.first_wave) && at_end_or_absent(main.second_wave);
}

// The phase moves on even when the source has no wave to give, so an absent wave cannot hold the
// battle in one phase. Phase 3 means nothing is left to load and is kept from then on.
void BattleController::next_phase() {
  switch (phase) {
    case 0:
      phase = 1;
      main.first_wave = wave_source != nullptr ? wave_source->first_wave() : nullptr;
      if (main.first_wave != nullptr) main.first_wave->rewind();
      return;
    case 1:
      phase = 2;
      main.second_wave = wave_source != nullptr ? wave_source->second_wave() : nullptr;
      if (main.second_wave != nullptr) main.second_wave->rewind();
      return;
    default:
      phase = 3;
      return;
  }
}

void BattleController::advance_if_stalled() {
  if (!main.sources_spent()) return;
  if (main.count_active() > 2) return;
  if (phase == 3) return;
  for (Combatant& c : main.members) {
    if (!c.is_active()) continue;
    const AnswerTally& t = *c.tally();
    if (t.exchanges <= 0) return;
    // A combatant short of both tries and ticks holds the next wave back: 2 tries and 100 ticks
    // left does, 2 tries and 200 ticks does not. One that has had no exchange yet holds it back as
    // well.
    if (t.tries_left() < 3 && t.ticks_left() < 150) return;
  }
  next_phase();
}

// Here n counts from 0 among the idle active members of exactly this priority, in member order.
// The filter must match the one in choose_target(), or its tie count would not fit.
EnemyActor* BattleController::nth_with_priority(int32_t priority, int32_t n) {
  for (int32_t i = 0; i < member_count(); ++i) {
    EnemyActor* m = member_at(i);
    if (!m->is_active() || m->is_busy() || m->priority(priority_argument()) != priority) continue;
    if (n-- == 0) return m;
  }
  return nullptr;
}

EnemyActor* BattleController::choose_target() {
  bool any = false;
  int32_t best = INT32_MIN;
  int32_t ties = 0;
  for (int32_t i = 0; i < member_count(); ++i) {
    EnemyActor* m = member_at(i);
    if (!m->is_active() || m->is_busy()) continue;
    const int32_t p = m->priority(priority_argument());
    if (!any || p > best) {
      best = p;
      ties = 1;
      any = true;
    } else if (p == best) {
      ++ties;
    }
  }
  if (!any) return nullptr;
  // This only hands the main group another list and changes no member, so the tie count above
  // still holds for the pick below.
  if (best < 0) advance_if_stalled();
  // The draw runs from 1 to the number of ties, so three equal members give an index of 0, 1 or 2.
  return nth_with_priority(best, static_cast<int32_t>(random_range(static_cast<uint32_t>(ties))) - 1);
}

void BattleController::set_battle_list(QuestionQueue* list) {
  main.battle_list = list;
  main.first_wave = nullptr;
  main.second_wave = nullptr;
}

void BattleController::fill(MaterialTrainer* trainer, QuestionQueue* list, QuestionChooser* deck_a,
                            QuestionChooser* deck_b2, QuestionChooser* deck_c) {
  set_wave_source(trainer);
  set_battle_list(list);
  set_deck_a(deck_a);
  // The first deck serves both group A and, as its main deck, group B.
  set_deck_b1(deck_a);
  set_deck_b2(deck_b2);
  set_deck_c(deck_c);
  // The waves were dropped with the old list, so the phases have to start over for next_phase() to
  // load them again.
  phase = 0;
}
