// The question lists of a battle. A battle's first enemy group asks the
// trainer's battle list, filled with 5 to 8 questions when the battle
// starts; the rules draw single test questions into the pick list. Every
// item taken has its asking started, so no item is taken twice before the
// next reset.

#include "learning/trainer.h"
#include "platform/random.h"

namespace {

bool coin_says_partner() { return random_range(g_random_seed, 2) == 2; }

}  // namespace

// random_range counts from 1, so a bound of 4 gives 1 to 4 and the sum is 5 to 8.
int32_t MaterialTrainer::questions_wanted() { return static_cast<int32_t>(random_range(g_random_seed, 4)) + 4; }

// Returns how many questions are still wanted, so that the next source can go on from there: 6
// wanted with 4 due returns 2.
int32_t MaterialTrainer::add_due_reviews(QuestionChooser* partner, QuestionQueue* list, int32_t wanted) {
  while (wanted > 0) {
    QuestionPresenter* p = ask_best_due_of_pair(partner);
    if (p == nullptr) break;
    list->push(p);
    --wanted;
  }
  return wanted;
}

// Relies on add starting the item's asking; without that, first_new_item could hand out the same
// item again.
int32_t MaterialTrainer::add_new_items(QuestionQueue* list, int32_t wanted) {
  while (wanted > 0) {
    MaterialEntry* e = first_new_item();
    if (e == nullptr) break;
    list->add(e, PRESENT_NEW);
    --wanted;
  }
  return wanted;
}

QuestionQueue* MaterialTrainer::set_partner(QuestionChooser* source) {
  partner_ = source;
  return refill_question_list();
}

QuestionQueue* MaterialTrainer::fill_question_list(QuestionChooser* partner, QuestionQueue* list) {
  // The inner call runs first, so due reviews come before new items. With 7 wanted, 3 due and 2
  // new, 2 are left for the loop.
  int32_t wanted = add_new_items(list, add_due_reviews(partner, list, questions_wanted()));
  while (wanted > 0) {
    QuestionPresenter* p = nullptr;
    if (partner != nullptr) {
      p = coin_says_partner() ? partner->ask_random_learned() : ask_random_learned();
    } else {
      p = choose_next_item();
    }
    // The first null ends the filling, so the list can come out shorter than wanted.
    if (p == nullptr) break;
    list->push(p);
    --wanted;
  }
  return list;
}

// Unlike fill_question_list, this adds no separate run of new items after the due ones, and it
// tries further sources when a draw gives nothing.
QuestionQueue* MaterialTrainer::build_question_list_due_first(QuestionChooser* partner, QuestionQueue* list) {
  int32_t wanted = add_due_reviews(partner, list, questions_wanted());
  while (wanted > 0) {
    QuestionPresenter* p = nullptr;
    if (partner != nullptr) {
      p = coin_says_partner() ? partner->ask_random_learned() : ask_random_learned();
      // The tries run from the coin's choice through the partner's next item and this trainer's
      // learned items to its own next item; the loop ends only when all of them give null.
      if (p == nullptr) p = partner->choose_next_item();
      if (p == nullptr) p = ask_random_learned();
      if (p == nullptr) p = choose_next_item();
    } else {
      p = ask_random_learned();
      if (p == nullptr) p = choose_next_item();
    }
    if (p == nullptr) break;
    list->push(p);
    --wanted;
  }
  // Null tells the caller that no question was found, so it must be tested before use.
  return list->order_count() == 0 ? nullptr : list;
}

// New items go first here and due reviews last, filling only what is left. With 6 wanted, 2 new
// and 3 drawn at random before a null, 1 is left for a due review.
QuestionQueue* MaterialTrainer::build_question_list(QuestionChooser* partner, QuestionQueue* list) {
  int32_t wanted = add_new_items(list, questions_wanted());
  while (wanted > 0) {
    const bool review = random_range(g_random_seed, 2) == 1;
    MaterialEntry* e = review ? items_.random_learned_in_range(review_range_start(), review_range_end())
                              : items_.random_learned_in_range(new_range_start(), new_range_end());
    if (e == nullptr) break;
    list->add(e, PRESENT_RANDOM);
    --wanted;
  }
  add_due_reviews(partner, list, wanted);
  return list;
}

// stage_boundary gives the first item of a stage, so the range ends one before the boundary of
// stage i + span.
bool MaterialTrainer::stages_tested_over(int32_t i, int32_t n, int32_t span, int32_t t) {
  return all_tested_over(stage_boundary(i, n), stage_boundary(i + span, n) - 1, static_cast<uint32_t>(t));
}

bool MaterialTrainer::tested_up_to_stage(int32_t i, int32_t n, int32_t, int32_t t) {
  return all_tested_over(0, stage_boundary(i, n) - 1, static_cast<uint32_t>(t));
}

QuestionPresenter* MaterialTrainer::pick_test(int32_t a, int32_t b, bool skip_tested) {
  QuestionQueue& picks = lists_[PICK_LIST];
  // A full pick list takes no question, so no item is left out as one.
  if (picks.presenter_count() >= QuestionQueue::CAPACITY || picks.order_count() >= QuestionQueue::CAPACITY) {
    return nullptr;
  }
  MaterialEntry* e = items_.random_in_range(a, b, true, skip_tested);
  return e != nullptr ? picks.add(e, PRESENT_TEST) : nullptr;
}

QuestionPresenter* MaterialTrainer::pick_section_test(int32_t k) {
  // A section starts where the one before it ends: with ends at 10 and 15, the picks come from
  // items 10 to 14.
  return pick_test(section_end(k - 1), section_end(k) - 1, false);
}

QuestionPresenter* MaterialTrainer::pick_stage_test(int32_t i, int32_t n, int32_t span, bool skip) {
  const int32_t start = stage_boundary(i, n);
  // Items before the stage that are still untested are asked first. If that pick gives nothing,
  // the stage's own items are tried, and skip decides whether tested ones are left out.
  if (!tested_up_to_stage(i, n, span, 0)) {
    if (QuestionPresenter* p = pick_test(0, start - 1, true)) return p;
  }
  return pick_test(start, stage_boundary(i + span, n) - 1, skip);
}
