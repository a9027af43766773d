#pragma once
// A deck: an ordered list of trainers that answers the question operations
// of one trainer by asking its trainers in turn, by rank or in a random
// order. Decks are the partners of trainers and the question sources of the
// course plans' encounter sets. A deck does not own its trainers.

#include <cstdint>
#include <vector>

#include "learning/trainer.h"
#include "platform/pointer_list.h"

class DeckList : public QuestionChooser {
 public:
  static constexpr uint32_t INITIAL_CAPACITY = 16;

  DeckList() = default;
  DeckList(const DeckList&) = delete;
  DeckList& operator=(const DeckList&) = delete;

  // The first presenter that a trainer not finished gives from choose_next.
  QuestionPresenter* next_question() { return choose_next(); }
  QuestionPresenter* choose_next() override;
  // The trainer with the highest positive best-due priority asks its best
  // due item (the earlier trainer on ties); null when none is above 0.
  QuestionPresenter* ask_best_due() override;
  // The highest priority of the trainers not finished, never below 0.
  double best_due_priority() override;
  // The trainers in a random order; the first not finished that has a
  // random learned item gives it.
  QuestionPresenter* ask_random_learned() override;
  QuestionPresenter* shuffled_ask_random_learned() { return ask_random_learned(); }
  // The trainers in a random order; the first that gives a next item (a
  // finished trainer is asked too).
  QuestionPresenter* choose_next_item() override;
  QuestionPresenter* shuffled_choose_next_item() { return choose_next_item(); }
  void reset_questions() override;

  void add(MaterialTrainer* trainer);
  void clear() { count_ = 0; }

  uint32_t count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  MaterialTrainer* at(uint32_t i) const { return i < count_ ? trainers_[i] : nullptr; }

 private:
  // Positions 0 .. count - 1 in a random order.
  const std::vector<uint32_t>& shuffled();

  // The array doubles when full; its pointers are not owned.
  std::vector<MaterialTrainer*> trainers_ = std::vector<MaterialTrainer*>(INITIAL_CAPACITY);
  uint32_t capacity_ = INITIAL_CAPACITY;
  uint32_t count_ = 0;
  std::vector<uint32_t> order_;
};
