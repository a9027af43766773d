/*
 * Makes a row of trainers act as one question source by passing each request on to them. Null
 * entries are skipped throughout, while the way of choosing differs: order of adding, highest due
 * priority, or a fresh shuffle. The shuffle is kept in order_, which the two random operations
 * share and overwrite.
 */
#include "learning/deck_list.h"

#include <utility>

#include "platform/random.h"

QuestionPresenter* DeckList::choose_next() {
  for (uint32_t i = 0; i < count_; ++i) {
    MaterialTrainer* t = trainers_[i];
    if (t == nullptr || t->finished()) continue;
    if (QuestionPresenter* p = t->choose_next()) return p;
  }
  return nullptr;
}

QuestionPresenter* DeckList::ask_best_due() {
  double best = 0.0;
  MaterialTrainer* chosen = nullptr;
  for (uint32_t i = 0; i < count_; ++i) {
    MaterialTrainer* t = trainers_[i];
    if (t == nullptr || t->finished()) continue;
    const double p = t->best_due_priority();
    // The strict test means that priority 0 is not due and a tie goes to the earlier trainer: 0.4,
    // 0.9, 0.9 picks the second.
    if (p > best) {
      best = p;
      chosen = t;
    }
  }
  return chosen != nullptr ? chosen->ask_best_due() : nullptr;
}

double DeckList::best_due_priority() {
  double best = 0.0;
  for (uint32_t i = 0; i < count_; ++i) {
    MaterialTrainer* t = trainers_[i];
    if (t == nullptr || t->finished()) continue;
    const double p = t->best_due_priority();
    if (p > best) best = p;
  }
  return best;
}

const std::vector<uint32_t>& DeckList::shuffled() {
  order_.resize(count_);
  for (uint32_t i = 0; i < count_; ++i) order_[i] = i;
  // One draw for each position but the last: a deck of one trainer draws
  // nothing.
  for (uint32_t i = 0; i + 1 < count_; ++i) {
    // j must fall between i and count_ - 1, so the draw has to start at 1: with three trainers and
    // i = 1, draws 1 and 2 give j = 1 and 2.
    const uint32_t j = i + random_range(g_random_seed, count_ - i) - 1;
    std::swap(order_[i], order_[j]);
  }
  return order_;
}

QuestionPresenter* DeckList::ask_random_learned() {
  for (uint32_t i : shuffled()) {
    MaterialTrainer* t = trainers_[i];
    if (t == nullptr || t->finished()) continue;
    if (QuestionPresenter* p = t->ask_random_learned()) return p;
  }
  return nullptr;
}

QuestionPresenter* DeckList::choose_next_item() {
  for (uint32_t i : shuffled()) {
    MaterialTrainer* t = trainers_[i];
    // Finished trainers are not skipped here, unlike in the other choosing methods.
    if (t == nullptr) continue;
    if (QuestionPresenter* p = t->choose_next_item()) return p;
  }
  return nullptr;
}

void DeckList::reset_questions() {
  for (uint32_t i = 0; i < count_; ++i) {
    if (trainers_[i] != nullptr) trainers_[i]->reset_questions();
  }
}

void DeckList::add(MaterialTrainer* trainer) {
  if (count_ >= capacity_) {
    // Doubling needs a capacity_ above zero to start from. Slots past count_ hold no trainer, so
    // loops stop at count_.
    capacity_ *= 2;
    trainers_.resize(capacity_);
  }
  trainers_[count_++] = trainer;
  // The random order of the shuffled operations has room for every trainer,
  // so asking allocates nothing.
  order_.reserve(count_);
}
