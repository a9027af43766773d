/*
 * Gives enemies their score keeping, their worth and their echoes. A Combatant counts ticks in its
 * tally and decides from it when the main group's echoes should start one; that echo takes the
 * same question and links itself to the combatant. The echo keeps no tally of its own but uses its
 * combatant's until the link is cut. Deck combatants replace the ranking and the way a start
 * resets the tally.
 */
#include "battle/combatant.h"

#include "battle/battle.h"
#include "battle/battle_controller.h"
#include "learning/question_presenter.h"
#include "platform/random.h"

// --- Combatant --------------------------------------------------------------------

void Combatant::tick() {
  tally_.add_tick();
  check_echo();
}

void Combatant::check_echo() {
  if (tally_.echo_allowed()) {
    start_echo();
    return;
  }
  if (!tally_.can_retry()) return;
  auto* main = dynamic_cast<MainEnemyGroup*>(group);
  if (main == nullptr || main->echoes == nullptr) return;
  // The second way to an echo: more idle echoes than active main enemies, and then a rare roll on
  // each tick.
  if (main->echoes->count_inactive() > main->count_active() && random_range(300) == 1) start_echo();
}

void Combatant::start_echo() {
  auto* main = dynamic_cast<MainEnemyGroup*>(group);
  if (main != nullptr && main->echoes != nullptr) main->echoes->start_for(*this);
}

void Combatant::reward() {
  Battle* b = battle();
  if (b == nullptr) return;
  EnemyController& c = b->controller();
  const int32_t gold = gold_value();
  // Worthless enemies raise an empty total to 1 but add nothing after that: two of them give 1,
  // and a new question's 3 then makes 4.
  if (gold == 0) {
    // A won battle is worth at least 1 gold.
    if (c.gold_total == 0) c.gold_total = 1;
  } else {
    c.gold_total += gold;
  }
  c.experience_total += experience_value();
}

int32_t Combatant::priority(int32_t flag) {
  if (flag != 0) return tally_.timed_score() + 100000000;
  return tally_.ranking();
}

int32_t Combatant::counter_damage() const {
  const QuestionPresenter* q = question();
  return q != nullptr && q->mode() == PRESENT_NEW ? 0 : 1;
}

bool Combatant::start(QuestionPresenter* new_question, int32_t sequence, int32_t new_kind) {
  // The negated sequence makes a later enemy start from a lower value.
  tally_.reset(-sequence);
  return EnemyActor::start(new_question, new_kind);
}

int32_t Combatant::gold_value() const {
  const QuestionPresenter* q = question();
  switch (q != nullptr ? q->mode() : 0) {
    case PRESENT_RANDOM: return 0;
    case PRESENT_TEST: return 1;
    case PRESENT_NEW: return 3;
    default: return 1;
  }
}

// --- DeckCombatant ----------------------------------------------------------------

int32_t DeckCombatant::priority(int32_t) {
  switch (deck) {
    case DeckKind::A: return tally_.fresh_score();
    case DeckKind::B: return tally_.score_98();
    case DeckKind::C: return tally_.score_99();
  }
  return tally_.fresh_score();
}

bool DeckCombatant::bind_view(QuestionPresenter* new_question) {
  Battle* b = battle();
  if (b == nullptr || new_question == nullptr) return false;
  view_ = b->presentation().cast().spawn_enemy(new_question->second_constant(), new_question->first_constant(), 1, 0);
  return view_ != nullptr;
}

bool DeckCombatant::start_from_deck(QuestionPresenter* new_question) {
  tally_.reset(0);
  return EnemyActor::start(new_question, 0);
}

// --- EchoCombatant ----------------------------------------------------------------

Combatant* EchoCombatant::combatant() const { return static_cast<Combatant*>(combatant_link.list_owner()); }

// While linked there is nothing to do. Once the link is gone the echo finishes what it is busy
// with and only then leaves.
void EchoCombatant::tick() {
  if (combatant_link.is_linked()) return;
  if (!is_busy()) leave();
}

void EchoCombatant::clear_links() {
  // Must come before the unlink, since the tally is reached through the link.
  if (Combatant* c = combatant()) c->tally()->echo_ended();
  combatant_link.unlink();
  EnemyActor::clear_links();
}

AnswerTally* EchoCombatant::tally() {
  Combatant* c = combatant();
  return c != nullptr ? c->tally() : nullptr;
}

int32_t EchoCombatant::priority(int32_t) {
  Combatant* c = combatant();
  // Without a combatant the echo gets the lowest possible value, so it exceeds no other priority.
  return c != nullptr ? c->tally()->timed_score() : INT32_MIN;
}

bool EchoCombatant::bind_view(QuestionPresenter* new_question) {
  Battle* b = battle();
  if (b == nullptr || new_question == nullptr) return false;
  view_ = b->presentation().cast().spawn_enemy(new_question->second_constant(), new_question->first_constant(), 1, 0);
  return view_ != nullptr;
}

bool EchoCombatant::start_for(Combatant& c) {
  // Linked before the base start, so tally() and priority() already find the combatant during it.
  // A failed start takes the link back, and the tally hears of the echo only after success.
  combatant_link.link_into(&c.links);
  if (!EnemyActor::start(c.question(), 0)) {
    combatant_link.unlink();
    return false;
  }
  c.tally()->echo_started();
  return true;
}
