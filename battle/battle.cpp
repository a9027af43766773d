/*
 * Runs one encounter by passing ticks to the hero's party first and then to the enemy controller.
 * Ticks and after-ticks do nothing once the battle has ended or the party is defeated. A course
 * battle is filled with its sources before start(), which rewinds the list and resets both sides.
 */
#include "battle/battle.h"

#include "battle/hero_figure.h"
#include "learning/question_presenter.h"

Battle::Battle(std::unique_ptr<BattlePresentation> scene) : presentation_(std::move(scene)) {
  party_.set_battle(this);
}

void Battle::tick() {
  if (ended != 0 || party_.is_defeated()) return;
  party_.tick();
  controller().tick();
}

void Battle::late_tick() {
  if (ended != 0 || party_.is_defeated()) return;
  party_.tick();
  // The hero ticks as in tick(); only the enemy side takes its quiet variant.
  controller().tick_quiet();
}

bool Battle::is_finished() { return party_.is_defeated() || controller().is_over(); }

void Battle::after_tick() {
  if (ended != 0 || party_.is_defeated()) return;
  party_.act();
  controller().act();
}

void Battle::end() {
  ended = 1;
  presentation_->cast().hero().release();
}

void Battle::start(const HeroStats& stats, BattleOutcome* new_outcome) {
  // The reset scene comes before begin(), which needs it empty to place the hero.
  rewind_list();
  presentation_->reset();
  outcome = new_outcome;
  ended = 0;
  party_.reset(this, stats.hp);
  controller().reset(this);
  presentation_->begin();
}

void CourseBattle::fill(MaterialTrainer* trainer, QuestionQueue* new_battle_list, QuestionChooser* list_a,
                        QuestionChooser* list_b, QuestionChooser* list_c) {
  battle_list = new_battle_list;
  // The controller's own fill, so that its waves start again at phase 0.
  controller_.fill(trainer, new_battle_list, list_a, list_b, list_c);
}

void CourseBattle::rewind_list() {
  if (battle_list != nullptr) battle_list->rewind();
}
