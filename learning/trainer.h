#pragma once
// The trainers: the learning engine of one material inside a running
// course. A trainer keeps a review record for every item of its material,
// chooses what to ask next among marked, due, new and random items, counts
// what has been learned and tested, cuts the material into stages and hands
// out the ranges its owner rule sets.

#include <array>
#include <cstdint>

#include "learning/item_collection.h"
#include "learning/question_presenter.h"
#include "learning/trainer_owner.h"

class MaterialEntry;
class MaterialProvider;

// The six question operations that a trainer and a deck of trainers share; a
// trainer's partner is either.
class QuestionChooser {
 public:
  virtual ~QuestionChooser() = default;
  // The first item marked for asking.
  virtual QuestionPresenter* choose_next() = 0;
  // The item rated most urgent, from the review range, else the new range.
  virtual QuestionPresenter* ask_best_due() = 0;
  virtual double best_due_priority() = 0;
  virtual QuestionPresenter* ask_random_learned() = 0;
  // The full choice: due, then new, then random.
  virtual QuestionPresenter* choose_next_item() = 0;
  // Starts a fresh set of questions.
  virtual void reset_questions() = 0;
};

// The root of everything that can be asked for questions, with the owner
// rule that decides when it is finished.
class QuestionSource : public QuestionChooser {
 public:
  QuestionPresenter* choose_next() override { return nullptr; }
  double best_due_priority() override { return 0.0; }
  QuestionPresenter* ask_random_learned() override { return ask_best_due(); }
  QuestionPresenter* choose_next_item() override { return ask_best_due(); }
  void reset_questions() override {}
  // Extra waves of a battle; no trainer has any.
  virtual QuestionPresenter* reserved_question() = 0;
  virtual int32_t reserved_count() = 0;
  virtual double reserved_weight() { return 0.0; }
  // The question lists of a battle's first and second wave, asked after
  // its battle list; no trainer has any.
  virtual QuestionQueue* first_wave() { return nullptr; }
  virtual QuestionQueue* second_wave() { return nullptr; }
  // The more urgent of this source and another (ties to this one).
  virtual QuestionPresenter* ask_best_due_of_pair(QuestionChooser*) { return ask_best_due(); }
  virtual double best_due_priority_of_pair(QuestionChooser*) { return best_due_priority(); }
  virtual MaterialProvider& provider() = 0;
  virtual ItemCollection& items() = 0;
  virtual bool owner_finished() { return false; }
  virtual bool finished() { return owner_finished(); }
  virtual bool all_learned() { return false; }

  TrainerOwner* owner = nullptr;
};

class MaterialTrainer : public QuestionSource {
 public:
  static constexpr int32_t POOL_SIZE = 1000;
  static constexpr int LIST_COUNT = 4;
  static constexpr int BATTLE_LIST = 0;
  static constexpr int PICK_LIST = 3;

  // kind: the presenter class of the material's lists and pool; pick_kind
  // that of the pick list (the same unless given).
  explicit MaterialTrainer(const PresenterClass* kind = &g_base_presenter_class,
                           const PresenterClass* pick_kind = nullptr);
  MaterialTrainer(const MaterialTrainer&) = delete;
  MaterialTrainer& operator=(const MaterialTrainer&) = delete;

  // Question choice.
  QuestionPresenter* choose_next() override;
  QuestionPresenter* ask_best_due() override;
  double best_due_priority() override;
  QuestionPresenter* ask_random_learned() override;
  QuestionPresenter* choose_next_item() override;
  void reset_questions() override;

  QuestionPresenter* reserved_question() override { return nullptr; }
  int32_t reserved_count() override { return 0; }
  QuestionPresenter* ask_best_due_of_pair(QuestionChooser* other) override;
  double best_due_priority_of_pair(QuestionChooser* other) override;
  ItemCollection& items() override { return items_; }
  const ItemCollection& items() const { return items_; }
  bool owner_finished() override;
  bool all_learned() override;

  // Ranges, counts and stages. Item indexes are 0-based: item k is record
  // k + 1; a range (a, b) holds both ends.
  int32_t item_count() const { return static_cast<int32_t>(items_.count()) - 1; }
  // The item at which stage i of n begins: the floor of count * i / n, and
  // the item count from stage n - 1 on.
  virtual int32_t stage_boundary(int32_t i, int32_t n);
  virtual int32_t section_end(int32_t k);
  bool review_range_allowed();
  bool new_range_allowed();
  int32_t review_range_start();
  int32_t review_range_end();
  int32_t new_range_start();
  // A negative end from the owner is passed on: the range is then empty.
  int32_t new_range_end();
  // Starts asking the first free, unlearned, accepted item up to the end of
  // the new range.
  virtual MaterialEntry* first_new_item();
  void clear_pool() { pool_used_ = 0; }
  // Hands out the next pool presenter; null when the pool is used up or
  // there is no entry.
  QuestionPresenter* queue_question(MaterialEntry* entry, uint32_t mode);
  QuestionPresenter* queue_random_item();
  QuestionPresenter* queue_random_in_range(int32_t a, int32_t b);
  int32_t count_learned_in_range(int32_t a, int32_t b) const;
  bool all_learned_in_range(int32_t a, int32_t b) const;
  int32_t count_learned() const;
  bool every_item_learned() const;
  int32_t count_tested_over(int32_t a, int32_t b, uint32_t t) const;
  bool all_tested_over(int32_t a, int32_t b, uint32_t t) const;
  int32_t count_tested() const;
  bool every_item_tested(int32_t x) const;

  // Battle lists and test picks. The builders add 5 to 8 questions to the
  // list (fewer when their sources run dry) and never empty it first.
  // Takes the source whose due items compete with this trainer's, and fills
  // the battle list.
  QuestionQueue* set_partner(QuestionChooser* source);
  // New items first, then random learned ones, then due reviews.
  virtual QuestionQueue* build_question_list(QuestionChooser* partner, QuestionQueue* list);
  // Due reviews first, then random learned items; null when the list is
  // empty at the end.
  virtual QuestionQueue* build_question_list_due_first(QuestionChooser* partner, QuestionQueue* list);
  // The battle list: due reviews, then new items, then random ones.
  virtual QuestionQueue* fill_question_list(QuestionChooser* partner, QuestionQueue* list);
  QuestionQueue* refill_question_list() { return fill_question_list(partner_, &lists_[BATTLE_LIST]); }
  // The number of questions a builder wants: 5 to 8.
  static int32_t questions_wanted();
  bool any_learned() const { return items_.any_learned(); }
  // Every item of the stages i .. i + span - 1 of n has more than t tests.
  bool stages_tested_over(int32_t i, int32_t n, int32_t span, int32_t t);
  // Every item before stage i of n has more than t tests.
  bool tested_up_to_stage(int32_t i, int32_t n, int32_t span, int32_t t);
  // Test questions into the pick list: a free item of section k, or of
  // the stages i .. i + span - 1 (an untested item before stage i first).
  QuestionPresenter* pick_section_test(int32_t k);
  QuestionPresenter* pick_stage_test(int32_t i, int32_t n, int32_t span, bool skip);

  QuestionChooser* partner() const { return partner_; }
  QuestionQueue& list(int i) { return lists_[static_cast<size_t>(i)]; }
  int32_t pool_used() const { return pool_used_; }
  bool pool_exhausted() const { return pool_used_ >= POOL_SIZE; }

 protected:
  // Pushes due reviews (the best of this trainer and the partner) while
  // more are wanted; returns how many are still wanted.
  int32_t add_due_reviews(QuestionChooser* partner, QuestionQueue* list, int32_t wanted);
  // Adds the first new items, in order, while more are wanted; returns how
  // many are still wanted.
  int32_t add_new_items(QuestionQueue* list, int32_t wanted);
  // A test pick: a free item of a .. b (untested when skip_tested) starts
  // its asking as a test and joins the pick list; null when none is free or
  // the pick list is full (no item is then taken out).
  QuestionPresenter* pick_test(int32_t a, int32_t b, bool skip_tested);
  // The random form of first_new_item: any free, unlearned, accepted item.
  MaterialEntry* random_first_new_item();
  // Adds a record for every entry of the provider, in entry order.
  void add_items_of(MaterialProvider& provider);

 private:
  QuestionPresenter* queue_best_of_range(bool review);
  bool choose_review_range();

  ItemCollection items_;
  QuestionChooser* partner_ = nullptr;
  std::array<QuestionQueue, LIST_COUNT> lists_;
  std::array<QuestionPresenter, POOL_SIZE> pool_;
  int32_t pool_used_ = 0;
};
