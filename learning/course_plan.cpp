/*
 * Picks the trainer and decks of each encounter set from lists that a course fills. A trainer
 * added to a set lands in both its trainer list and its first deck, and the trainer methods walk
 * that list in the order of adding. Book and cave go over to the normal set while their trainer
 * list is empty; the sea has no such fallback.
 */
#include "learning/course_plan.h"

#include "learning/record_manager.h"
#include "learning/trainer.h"

CoursePlanBase* g_course_plan = nullptr;

void CoursePlanBase::prepare_battle() {
  // record_manager() is virtual, so the derived plan decides whose questions are reset; with a
  // null manager nothing happens.
  if (RecordManager* m = record_manager()) m->reset_questions();
}

// --- SimpleCoursePlan ---------------------------------------------------------------

QuestionChooser* SimpleCoursePlan::normal_first_deck() { return normal_trainer(); }
QuestionChooser* SimpleCoursePlan::normal_third_deck() { return side_trainer; }
RecordManager* SimpleCoursePlan::record_manager() { return g_record_manager; }

// --- CoursePlan ---------------------------------------------------------------------

RecordManager* CoursePlan::record_manager() { return g_record_manager; }

void CoursePlan::add_trainer(Place p, MaterialTrainer* t) {
  trainer_lists_[index(p)].add(t);
  first_decks_[index(p)].add(t);
}

void CoursePlan::clear_sets() {
  for (int p = 0; p < PLACES; ++p) {
    trainer_lists_[static_cast<size_t>(p)].clear();
    first_decks_[static_cast<size_t>(p)].clear();
    third_decks_[static_cast<size_t>(p)].clear();
  }
}

MaterialTrainer* CoursePlan::normal_trainer() {
  const DeckList& list = trainers(Place::NORMAL);
  const uint32_t n = list.count();
  // With A all learned but unfinished and B finished, this pass finds nothing; the backward pass
  // then skips B and returns A.
  for (uint32_t i = 0; i < n; ++i) {
    MaterialTrainer* t = list.at(i);
    if (t != nullptr && !t->all_learned() && !t->finished()) return t;
  }
  // The test comes before the decrement, so the unsigned i runs from n - 1 down to 0 and an empty
  // list skips the loop.
  for (uint32_t i = n; i-- > 0;) {
    MaterialTrainer* t = list.at(i);
    if (t != nullptr && !t->finished()) return t;
  }
  return n > 0 ? list.at(n - 1) : nullptr;
}

// Unlike normal_trainer(), this does not ask finished(), so a finished trainer with unlearned
// items can be returned.
MaterialTrainer* CoursePlan::first_not_all_learned(const DeckList& list) {
  const uint32_t n = list.count();
  for (uint32_t i = 0; i < n; ++i) {
    MaterialTrainer* t = list.at(i);
    if (t != nullptr && !t->all_learned()) return t;
  }
  return n > 0 ? list.at(n - 1) : nullptr;
}

MaterialTrainer* CoursePlan::sea_trainer() { return first_not_all_learned(trainers(Place::SEA)); }

MaterialTrainer* CoursePlan::book_trainer() {
  if (trainers(Place::BOOK).count() == 0) return normal_trainer();
  return first_not_all_learned(trainers(Place::BOOK));
}

MaterialTrainer* CoursePlan::cave_trainer() {
  if (trainers(Place::CAVE).count() == 0) return normal_trainer();
  return first_not_all_learned(trainers(Place::CAVE));
}

// The trainer list decides, not the deck itself, so the trainer and the decks switch to the normal
// set together.
QuestionChooser* CoursePlan::book_first_deck() {
  return trainers(Place::BOOK).count() == 0 ? normal_first_deck() : &first_deck(Place::BOOK);
}
QuestionChooser* CoursePlan::book_second_deck() {
  return trainers(Place::BOOK).count() == 0 ? normal_second_deck() : &second_deck(Place::BOOK);
}
QuestionChooser* CoursePlan::book_third_deck() {
  return trainers(Place::BOOK).count() == 0 ? normal_third_deck() : &third_deck(Place::BOOK);
}
QuestionChooser* CoursePlan::cave_first_deck() {
  return trainers(Place::CAVE).count() == 0 ? normal_first_deck() : &first_deck(Place::CAVE);
}
QuestionChooser* CoursePlan::cave_second_deck() {
  return trainers(Place::CAVE).count() == 0 ? normal_second_deck() : &second_deck(Place::CAVE);
}
QuestionChooser* CoursePlan::cave_third_deck() {
  return trainers(Place::CAVE).count() == 0 ? normal_third_deck() : &third_deck(Place::CAVE);
}
