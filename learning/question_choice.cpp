// How a trainer chooses its next question: items marked after a confusion,
// items due by the review schedule in the review range or the new-item
// range, items not yet introduced, and a random item when nothing is due.
// A chosen record is out as a question until the next reset. No record is
// started while the pool has no presenter left for it, so none is left out
// as a question that nobody asks.

#include "learning/trainer.h"
#include "platform/random.h"

QuestionPresenter* MaterialTrainer::choose_next() {
  if (pool_exhausted()) return nullptr;
  return queue_question(items_.first_marked(item_count()), PRESENT_OWN);
}

QuestionPresenter* MaterialTrainer::queue_best_of_range(bool review) {
  MaterialEntry* e = review ? items_.best_item_in_range(review_range_start(), review_range_end())
                            : items_.best_item_in_range(new_range_start(), new_range_end());
  return queue_question(e, PRESENT_OWN);
}

QuestionPresenter* MaterialTrainer::ask_best_due() {
  if (pool_exhausted()) return nullptr;
  if (QuestionPresenter* p = queue_best_of_range(true)) return p;
  return queue_best_of_range(false);
}

double MaterialTrainer::best_due_priority() {
  const double p = items_.best_priority_in_range(review_range_start(), review_range_end());
  if (p > 0) return p;
  return items_.best_priority_in_range(new_range_start(), new_range_end());
}

// The new-item range when the review range is not allowed, else a coin flip.
bool MaterialTrainer::choose_review_range() {
  if (!review_range_allowed()) return false;
  return random_range(g_random_seed, 2) == 1;
}

QuestionPresenter* MaterialTrainer::ask_random_learned() {
  if (pool_exhausted()) return nullptr;
  MaterialEntry* e = choose_review_range() ? items_.random_learned_in_range(review_range_start(), review_range_end())
                                           : items_.random_learned_in_range(new_range_start(), new_range_end());
  return queue_question(e, PRESENT_RANDOM);
}

QuestionPresenter* MaterialTrainer::choose_next_item() {
  if (pool_exhausted()) return nullptr;
  if (QuestionPresenter* p = queue_best_of_range(true)) return p;
  if (QuestionPresenter* p = queue_best_of_range(false)) return p;
  if (MaterialEntry* e = first_new_item()) return queue_question(e, PRESENT_NEW);
  MaterialEntry* e = choose_review_range()
                         ? items_.random_in_range(review_range_start(), review_range_end(), false, false)
                         : items_.random_in_range(new_range_start(), new_range_end(), false, false);
  return queue_question(e, PRESENT_RANDOM);
}

void MaterialTrainer::reset_questions() {
  partner_ = nullptr;
  items_.stop_asking_all();
  for (QuestionQueue& l : lists_) l.clear();
  clear_pool();
}
