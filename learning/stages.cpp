// A trainer's ranges, counts and stages: the owner rule's answers turned
// into item ranges held to the material, the stages a material is cut into,
// the first item to introduce, and the learned and tested counts.

#include "learning/trainer.h"
#include "platform/random.h"

// Tests the last stage before the first, so with n = 1 even stage 0 yields the item count. The
// divisions are reached only with n of 3 or more, never zero. With 10 items and n = 4, stage 1
// begins at 2 * 1 + 2 / 4 = 2, stage 2 at 2 * 2 + 4 / 4 = 5, and stage 3 at 10.
int32_t MaterialTrainer::stage_boundary(int32_t i, int32_t n) {
  const int32_t c = item_count();
  if (i >= n - 1) return c;
  if (i <= 0) return 0;
  // floor(c * i / n) without forming the product c * i.
  return static_cast<int32_t>(int64_t{c / n} * i + (int64_t{c % n} * i) / n);
}

int32_t MaterialTrainer::section_end(int32_t k) { return k <= 0 ? 0 : item_count(); }

bool MaterialTrainer::review_range_allowed() { return owner != nullptr && owner->review_range_allowed(*this) != 0; }

bool MaterialTrainer::new_range_allowed() { return owner != nullptr && owner->new_range_allowed(*this) != 0; }

int32_t MaterialTrainer::review_range_start() {
  if (!review_range_allowed()) return 0;
  const int32_t v = owner->review_start(*this);
  // An index equal to the item count is already past the last item, so it falls back to 0 as a
  // negative one does.
  return v < 0 || v >= item_count() ? 0 : v;
}

int32_t MaterialTrainer::review_range_end() {
  if (!review_range_allowed()) return item_count();
  const int32_t v = owner->review_end(*this);
  // A negative end opens the range to the whole material here, while new_range_end lets it
  // through: with 20 items, -1 gives 20 here and -1 there.
  return v < 0 || v >= item_count() ? item_count() : v;
}

int32_t MaterialTrainer::new_range_start() {
  if (!new_range_allowed()) return 0;
  const int32_t v = owner->new_start(*this);
  return v < 0 || v >= item_count() ? 0 : v;
}

int32_t MaterialTrainer::new_range_end() {
  if (!new_range_allowed()) return item_count();
  const int32_t v = owner->new_end(*this);
  return v >= item_count() ? item_count() : v;
}

MaterialEntry* MaterialTrainer::first_new_item() {
  // The items 0 .. e - 1, from the first item, not from the range's start.
  return items_.first_unlearned_in_range(0, new_range_end());
}

// The owner's new range plays no part in this draw, unlike in first_new_item.
MaterialEntry* MaterialTrainer::random_first_new_item() { return items_.random_unlearned(item_count()); }

QuestionPresenter* MaterialTrainer::queue_random_item() {
  // Tested before the draw, so no item is picked when no presenter is left to carry it.
  if (pool_exhausted()) return nullptr;
  return queue_question(items_.random_in_range(0, item_count() - 1, false, false), PRESENT_OWN);
}

QuestionPresenter* MaterialTrainer::queue_random_in_range(int32_t a, int32_t b) {
  if (pool_exhausted()) return nullptr;
  return queue_question(items_.random_in_range(a, b, false, false), PRESENT_OWN);
}

int32_t MaterialTrainer::count_learned_in_range(int32_t a, int32_t b) const {
  return items_.count_learned_in_range(a, b);
}

bool MaterialTrainer::all_learned_in_range(int32_t a, int32_t b) const {
  // Both ends count, so the range holds b - a + 1 items and all are learned once the count exceeds
  // b - a. For 3 .. 7 that takes 5, since 4 < 5. The subtraction is 64-bit so that extreme bounds
  // cannot overflow.
  return int64_t{b} - a < count_learned_in_range(a, b);
}

int32_t MaterialTrainer::count_learned() const { return count_learned_in_range(0, item_count() - 1); }

bool MaterialTrainer::every_item_learned() const { return count_learned() == item_count(); }

int32_t MaterialTrainer::count_tested_over(int32_t a, int32_t b, uint32_t t) const {
  return items_.count_tested_over(a, b, t);
}

bool MaterialTrainer::all_tested_over(int32_t a, int32_t b, uint32_t t) const {
  return int64_t{b} - a < count_tested_over(a, b, t);
}

int32_t MaterialTrainer::count_tested() const { return count_tested_over(0, item_count() - 1, 0); }

bool MaterialTrainer::every_item_tested(int32_t) const { return count_tested() == item_count(); }

bool MaterialTrainer::all_learned() { return items_.all_learned(); }

QuestionPresenter* MaterialTrainer::ask_best_due_of_pair(QuestionChooser* other) {
  if (other == nullptr) return ask_best_due();
  const double p = best_due_priority();
  const double q = other->best_due_priority();
  // Only the winner is asked, so the other source issues no question. The comparison must match
  // best_due_priority_of_pair, or the priority reported would belong to a different source.
  return q > p ? other->ask_best_due() : ask_best_due();
}

double MaterialTrainer::best_due_priority_of_pair(QuestionChooser* other) {
  const double p = best_due_priority();
  if (other == nullptr) return p;
  const double q = other->best_due_priority();
  return q > p ? q : p;
}
