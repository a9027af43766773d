/*
 * Checks how a trainer picks its next question: which item ranges it searches, in what order it
 * tries marked, due, new and random items, and how it counts progress. Each test builds a small
 * fixture trainer, shapes item records directly, then asks for questions and looks at the entry
 * and mode that come back. A chosen record counts as being asked, which keeps it out of later
 * choices until the questions are reset, so the order of calls within a test matters. Some tests
 * also attach an owner double, whose ranges are read again at each call, or a filter that refuses
 * named answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "fixture_trainer.h"
#include "learning/answer_recorder.h"
#include "learning/review_priority.h"
#include "learning_test_support.h"

namespace {

constexpr uint32_t NOW = 1000000000u;

// Fixture answers are a four-letter prefix and the index, so "item12" gives 12. An answer without
// digits after the fourth character makes stoi throw, so entries such as "extra" must not be
// passed here. Null gives -1, which no item has, so a failed choice shows up as a plain mismatch.
int index_of(const MaterialEntry* e) { return e == nullptr ? -1 : std::stoi(std::string(e->answer()).substr(4)); }
int index_of(const QuestionPresenter* p) { return p == nullptr ? -1 : index_of(p->entry()); }

class Trainer : public ::testing::Test {
 protected:
  void SetUp() override { reset_learning_world(NOW); }
  // Learned long ago and due for review today.
  static void make_due(ReviewState& r, uint32_t tie = 1) {
    // The two times lie 30 days and 2 days before NOW, the same for each record made due, so their
    // urgency differs only by the tie break.
    make_learned(r, NOW - 30 * 86400, NOW - 2 * 86400, true);
    r.clear_session();
    // The tie break adds 0.000001 per unit to the priority, so between records made here the
    // larger value is asked first: 7000 gives 0.007.
    r.tie_break = tie;
  }
};

}  // namespace

TEST_F(Trainer, stage_boundaries_cut_the_material_evenly) {
  FixtureTrainer kanji(1972);
  struct Case {
    int32_t i, n, boundary;
  };
  // Below the last stage the boundary is i * 1972 / n rounded down: 1972 / 40 = 49.3 gives 49, and
  // 38 * 1972 / 40 = 1873.4 gives 1873. From stage n - 1 on it is the whole material, so 39 of 40
  // gives 1972 and not 1922. Other negative stages give 0, and n = 0 must not divide.
  const Case cases[] = {{0, 40, 0},   {1, 40, 49},  {20, 40, 986}, {38, 40, 1873}, {39, 40, 1972},
                        {45, 40, 1972}, {-2, 10, 0}, {5, 3, 1972},  {1, 80, 24},    {0, 0, 1972},
                        {0, 1, 1972},  {1, 2, 1972}, {-5, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(kanji.stage_boundary(c.i, c.n), c.boundary) << c.i << "/" << c.n;
  int32_t last = 0;
  // Rounding must not make a later stage end before an earlier one.
  for (int32_t s = 0; s < 80; ++s) {
    const int32_t b = kanji.stage_boundary(s, 80);
    EXPECT_GE(b, last);
    last = b;
  }
  EXPECT_EQ(kanji.item_count(), 1972);
  // Item k has record k + 1, so the record count is one more than the item count.
  EXPECT_EQ(kanji.items().count(), 1973u);
  EXPECT_EQ(kanji.items().record(1)->entry, kanji.entry_of_item(0));
  EXPECT_EQ(kanji.section_end(0), 0);
  EXPECT_EQ(kanji.section_end(3), 1972);
}

TEST_F(Trainer, owner_ranges_are_held_to_the_material) {
  FixtureTrainer t(100);
  // Without an owner there is no review range, yet its bounds still read as the whole material, 0
  // to 100.
  EXPECT_FALSE(t.review_range_allowed());
  EXPECT_EQ(t.review_range_start(), 0);
  EXPECT_EQ(t.review_range_end(), 100);
  EXPECT_EQ(t.new_range_end(), 100);
  EXPECT_FALSE(t.finished());

  RuleDouble rule;
  t.owner = &rule;
  struct Case {
    int32_t v;
    int32_t start, review_end, new_end;
  };
  // A start outside 0 to 99 becomes 0, and an end past the material becomes 100. The two ends
  // differ below zero: a review end of -5 becomes 100, while a new end of -5 is handed on as it
  // is.
  const Case cases[] = {{-5, 0, 100, -5}, {0, 0, 0, 0}, {40, 40, 40, 40}, {99, 99, 99, 99}, {100, 0, 100, 100},
                        {10000, 0, 100, 100}};
  for (const Case& c : cases) {
    rule.review_from = rule.review_to = rule.new_from = rule.new_to = c.v;
    EXPECT_EQ(t.review_range_start(), c.start) << c.v;
    EXPECT_EQ(t.new_range_start(), c.start) << c.v;
    EXPECT_EQ(t.review_range_end(), c.review_end) << c.v;
    EXPECT_EQ(t.new_range_end(), c.new_end) << c.v;
  }
  // A range that is not allowed is the whole material, the owner unasked.
  rule.review_allowed = 0;
  rule.new_allowed = 0;
  EXPECT_EQ(t.review_range_start(), 0);
  EXPECT_EQ(t.review_range_end(), 100);
  EXPECT_EQ(t.new_range_end(), 100);
  rule.is_finished = true;
  EXPECT_TRUE(t.owner_finished());
  EXPECT_TRUE(t.finished());
}

TEST_F(Trainer, the_first_new_item_is_searched_from_the_first_item) {
  FixtureTrainer t(10);
  RuleDouble rule;
  rule.new_from = 5;
  rule.new_to = 3;
  t.owner = &rule;
  // Items 0, 1 and 2 are passed over for three different reasons: learned, already being asked,
  // and refused by the filter.
  make_learned(t.record_of_item(0), NOW - 10, NOW - 10);
  t.record_of_item(1).start_asking(0);
  RefusingFilter refuse({"item2"});
  t.items().add_filter(&refuse);
  // Items 0 .. new end - 1, whatever the range's start.
  EXPECT_EQ(t.first_new_item(), nullptr);
  // The end is exclusive here, so 4 is the smallest value that lets item 3 be found, even though
  // the range is said to start at 5.
  rule.new_to = 4;
  EXPECT_EQ(index_of(t.first_new_item()), 3);
  EXPECT_EQ(t.record_of_item(3).asking_mode, 1u);
  EXPECT_EQ(t.first_new_item(), nullptr);
  // A negative end reaches the search unchanged and leaves it empty.
  rule.new_to = -3;
  EXPECT_EQ(t.first_new_item(), nullptr);
}

TEST_F(Trainer, the_random_form_draws_among_every_new_item) {
  FixtureTrainer t(6);
  make_learned(t.record_of_item(1), NOW - 10, NOW - 10);
  std::set<int> drawn;
  // Each draw takes its item out of the choice, so five draws must give the five new items
  // whatever the seed, and a sixth finds none.
  for (int n = 0; n < 5; ++n) drawn.insert(index_of(t.random_first_new_item()));
  EXPECT_EQ(drawn, (std::set<int>{0, 2, 3, 4, 5}));
  EXPECT_EQ(t.random_first_new_item(), nullptr);
}

TEST_F(Trainer, learned_counts_need_a_first_right_after_the_introduction) {
  FixtureTrainer t(4);
  for (int k = 0; k < 4; ++k) make_learned(t.record_of_item(k), NOW - 100, NOW - 50);
  EXPECT_TRUE(t.every_item_learned());
  // Both ends of the range are inclusive, so 2 to 2 is one item. A start past the end is an empty
  // range and counts as learned.
  EXPECT_TRUE(t.all_learned_in_range(2, 2));
  EXPECT_TRUE(t.all_learned_in_range(3, 1));
  // Introduced again after its last first right.
  t.record_of_item(2).set_introduced(NOW - 10);
  EXPECT_EQ(t.count_learned(), 3);
  EXPECT_FALSE(t.every_item_learned());
  // This one stays true where every_item_learned has turned false, so the two cannot stand in for
  // each other.
  EXPECT_TRUE(t.all_learned());
  EXPECT_FALSE(t.all_learned_in_range(2, 2));
  EXPECT_TRUE(t.all_learned_in_range(0, 1));
  EXPECT_FALSE(t.all_learned_in_range(0, 4));  // item 4 does not exist

  t.record_of_item(1).note_test(NOW);
  t.record_of_item(1).note_test(NOW);
  t.record_of_item(3).note_test(NOW);
  EXPECT_EQ(t.count_tested(), 2);
  // "Over" is a strict comparison: item 1 was tested twice and passes 1, item 3 was tested once
  // and does not.
  EXPECT_EQ(t.count_tested_over(0, 3, 1), 1);
  EXPECT_TRUE(t.all_tested_over(1, 1, 1));
  EXPECT_FALSE(t.all_tested_over(0, 1, 0));
  EXPECT_FALSE(t.every_item_tested(0));
}

TEST_F(Trainer, without_learned_items_the_choice_introduces_the_first_new_one) {
  FixtureTrainer t(5);
  RefusingFilter refuse({"item0"});
  t.items().add_filter(&refuse);
  EXPECT_EQ(t.ask_best_due(), nullptr);
  EXPECT_LT(t.best_due_priority(), 0.0);
  // choose_next does not introduce anything. That is left to choose_next_item, which falls on item
  // 1 because the filter refuses item 0.
  EXPECT_EQ(t.choose_next(), nullptr);
  QuestionPresenter* p = t.choose_next_item();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->mode(), PRESENT_NEW);
  EXPECT_EQ(index_of(p), 1);
  // The calls that found nothing used up no question from the pool.
  EXPECT_EQ(t.pool_used(), 1);
}

TEST_F(Trainer, due_items_come_before_new_ones_and_marks_before_all) {
  FixtureTrainer t(6);
  make_due(t.record_of_item(4), 7000);
  make_due(t.record_of_item(2), 3000);
  EXPECT_DOUBLE_EQ(t.best_due_priority(), 7000 * 0.000001);
  QuestionPresenter* due = t.choose_next_item();
  EXPECT_EQ(index_of(due), 4);
  EXPECT_EQ(due->mode(), PRESENT_OWN);
  EXPECT_EQ(index_of(t.ask_best_due()), 2);
  EXPECT_EQ(index_of(t.choose_next_item()), 0);  // nothing due is left: a new item
  t.reset_questions();

  // A marked item is chosen first, unless it is not learned or is refused.
  t.record_of_item(0).marked_for_asking = 1;  // not learned
  make_learned(t.record_of_item(1), NOW - 100, NOW - 100);
  t.record_of_item(1).marked_for_asking = 1;
  RefusingFilter refuse({"item1"});
  t.items().add_filter(&refuse);
  // Items 2 and 4 are due again after the reset, yet nothing is chosen: this call goes by marks
  // and leaves due items to ask_best_due.
  EXPECT_EQ(t.choose_next(), nullptr);
  make_learned(t.record_of_item(3), NOW - 100, NOW - 100);
  t.record_of_item(3).marked_for_asking = 1;
  QuestionPresenter* marked = t.choose_next();
  EXPECT_EQ(index_of(marked), 3);
  EXPECT_EQ(marked->mode(), PRESENT_OWN);
  // Asking takes the mark off, otherwise the same item would come first again after a reset.
  EXPECT_EQ(t.record_of_item(3).marked_for_asking, 0u);
}

TEST_F(Trainer, the_review_range_is_searched_before_the_new_range) {
  FixtureTrainer t(20);
  RuleDouble rule;
  rule.review_from = 0;
  rule.review_to = 9;
  rule.new_from = 10;
  rule.new_to = 19;
  t.owner = &rule;
  make_due(t.record_of_item(15), 9000);
  // Item 5 has by far the smaller priority, 0.00001 against 0.009, and still comes first because
  // its range is searched first.
  make_due(t.record_of_item(5), 10);
  EXPECT_EQ(index_of(t.ask_best_due()), 5);
  EXPECT_EQ(index_of(t.ask_best_due()), 15);
  EXPECT_EQ(t.ask_best_due(), nullptr);
  t.reset_questions();
  // A review best at or below 0 falls through to the new range.
  t.record_of_item(5).record_right(NOW, true);
  EXPECT_DOUBLE_EQ(t.best_due_priority(), 9000 * 0.000001);
  // The new range now stops before item 15 and holds no learned item, so the second search ends
  // without a candidate.
  rule.new_to = 12;
  EXPECT_DOUBLE_EQ(t.best_due_priority(), PRIORITY_NO_CANDIDATE);
}

TEST_F(Trainer, random_learned_questions_keep_to_the_allowed_range) {
  FixtureTrainer t(20);
  RuleDouble rule;
  rule.review_to = 9;
  rule.new_from = 10;
  rule.new_to = 19;
  rule.review_allowed = 0;
  t.owner = &rule;
  for (int k = 0; k < 20; ++k) make_learned(t.record_of_item(k), NOW - 100, NOW - 100);
  // Ten draws must succeed, so items 10 to 19 all belong to the range: learned items are searched
  // with the end included, unlike first_new_item, which stops one short of it.
  for (int n = 0; n < 10; ++n) {
    QuestionPresenter* p = t.ask_random_learned();
    ASSERT_NE(p, nullptr);
    EXPECT_GE(index_of(p), 10);
    EXPECT_EQ(p->mode(), PRESENT_RANDOM);
  }
  EXPECT_EQ(t.ask_random_learned(), nullptr);
  // With both ranges allowed a coin flip chooses; every item comes up.
  t.reset_questions();
  rule.review_allowed = 1;
  std::set<int> seen;
  // A draw may come back null here and is passed over. The limit of 200 ends the loop if some item
  // never comes up.
  for (int n = 0; n < 200 && seen.size() < 20; ++n) {
    if (QuestionPresenter* p = t.ask_random_learned()) seen.insert(index_of(p));
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST_F(Trainer, with_nothing_due_or_new_the_choice_falls_back_to_a_random_item) {
  FixtureTrainer t(8);
  RuleDouble rule;
  rule.review_to = 3;
  rule.new_from = 4;
  rule.new_to = 7;
  t.owner = &rule;
  for (int k = 0; k < 8; ++k) make_learned(t.record_of_item(k), NOW - 100, NOW - 100);  // held back: never missed
  // One draw chooses the range (1: review), one the item.
  int32_t seed = 777;
  const bool review = random_range(seed, 2) == 1;
  // random_range gives 1 to n, hence the - 1. With the new range chosen and a draw of 3, the item
  // is 4 + 3 - 1 = 6.
  const int expected = (review ? 0 : 4) + static_cast<int>(random_range(seed, 4)) - 1;
  g_random_seed = 777;
  QuestionPresenter* p = t.choose_next_item();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->mode(), PRESENT_RANDOM);
  EXPECT_EQ(index_of(p), expected);
  // Equal seeds show that the choice used exactly these two draws and no more.
  EXPECT_EQ(g_random_seed, seed);
}

TEST_F(Trainer, with_every_record_out_nothing_is_chosen) {
  FixtureTrainer t(4);
  for (int k = 0; k < 4; ++k) {
    make_due(t.record_of_item(k));
    t.record_of_item(k).marked_for_asking = 1;
    // Each record is due and marked as well, so being asked is the one thing that keeps it from
    // being chosen. No question is made for it, which is why the pool stays at 0.
    t.record_of_item(k).start_asking(0);
  }
  EXPECT_EQ(t.choose_next(), nullptr);
  EXPECT_EQ(t.ask_best_due(), nullptr);
  EXPECT_EQ(t.ask_random_learned(), nullptr);
  EXPECT_EQ(t.choose_next_item(), nullptr);
  EXPECT_EQ(t.queue_random_item(), nullptr);
  EXPECT_EQ(t.pool_used(), 0);
  t.reset_questions();
  EXPECT_EQ(t.items().count_being_asked(), 0);
  EXPECT_NE(t.queue_random_item(), nullptr);
}

TEST_F(Trainer, an_exhausted_pool_leaves_no_record_out_without_a_question) {
  FixtureTrainer t(1200);
  // The material has 1200 items against a pool of 1000 questions, so the pool runs out while new
  // items are still left.
  for (int n = 0; n < 1000; ++n) ASSERT_NE(t.choose_next_item(), nullptr) << n;
  EXPECT_EQ(t.pool_used(), 1000);
  EXPECT_EQ(t.items().count_being_asked(), 1000);
  EXPECT_EQ(t.choose_next_item(), nullptr);
  EXPECT_EQ(t.queue_random_item(), nullptr);
  EXPECT_EQ(t.queue_random_in_range(0, 1199), nullptr);
  EXPECT_EQ(t.ask_random_learned(), nullptr);
  // A record must not be left as being asked when no question could be had for it, or it would
  // drop out of the choice until the next reset.
  EXPECT_EQ(t.items().count_being_asked(), 1000);
  TextEntry extra("extra");
  EXPECT_EQ(t.queue_question(&extra, 0), nullptr);
  EXPECT_EQ(t.pool_used(), 1000);

  t.clear_pool();
  EXPECT_EQ(t.queue_question(nullptr, 0), nullptr);
  EXPECT_EQ(t.pool_used(), 0);
  // An entry from outside the material can be queued too, and the mode is kept as given.
  QuestionPresenter* p = t.queue_question(&extra, 2);
  EXPECT_EQ(p->entry(), &extra);
  EXPECT_EQ(p->mode(), 2u);
  t.reset_questions();
  EXPECT_EQ(t.items().count_being_asked(), 0);
  EXPECT_EQ(t.pool_used(), 0);
}

TEST_F(Trainer, a_reset_empties_the_lists_and_ends_every_asking) {
  FixtureTrainer t(3);
  TextEntry e("e");
  t.list(0).add(&e, 4);
  t.list(3).add(&e, 3);
  t.queue_random_item();
  t.reset_questions();
  for (int i = 0; i < MaterialTrainer::LIST_COUNT; ++i) EXPECT_EQ(t.list(i).order_count(), 0);
  EXPECT_EQ(t.items().count_being_asked(), 0);
  EXPECT_EQ(t.partner(), nullptr);
  EXPECT_EQ(t.reserved_question(), nullptr);
  EXPECT_EQ(t.reserved_count(), 0);
}

TEST_F(Trainer, a_pair_asks_the_more_urgent_source) {
  FixtureTrainer a(3), b(3);
  make_due(a.record_of_item(1), 2000);
  make_due(b.record_of_item(2), 5000);
  EXPECT_DOUBLE_EQ(a.best_due_priority_of_pair(&b), 5000 * 0.000001);
  EXPECT_DOUBLE_EQ(a.best_due_priority_of_pair(nullptr), 2000 * 0.000001);
  QuestionPresenter* p = a.ask_best_due_of_pair(&b);
  EXPECT_EQ(p->entry(), b.entry_of_item(2));
  EXPECT_EQ(a.ask_best_due_of_pair(nullptr)->entry(), a.entry_of_item(1));
  // Ties go to this trainer.
  make_due(a.record_of_item(0), 3000);
  make_due(b.record_of_item(0), 3000);
  EXPECT_EQ(a.ask_best_due_of_pair(&b)->entry(), a.entry_of_item(0));
}

namespace {

// Knows the single id "fixture" and does not own the trainer it returns. Until one is set, it
// answers as if none were running.
class LookupDouble : public TrainerLookup {
 public:
  MaterialTrainer* find_trainer(const char* material_id) const override {
    return std::string(material_id) == "fixture" ? trainer : nullptr;
  }
  MaterialTrainer* trainer = nullptr;
};

}  // namespace

TEST_F(Trainer, a_random_sibling_comes_from_the_running_trainer_of_the_material) {
  FixtureTrainer t(5);
  TextEntry outsider("outsider");
  g_trainer_lookup = nullptr;
  EXPECT_EQ(outsider.random_sibling(), nullptr);
  LookupDouble lookup;
  g_trainer_lookup = &lookup;
  EXPECT_EQ(outsider.random_sibling(), nullptr);  // no trainer of that material
  lookup.trainer = &t;
  g_random_seed = 1;  // 16807 mod 5 + 1 = 3
  EXPECT_EQ(outsider.random_sibling(), t.entry_of_item(2));
  // The lookup is a local object, so the global pointer must be cleared before the test returns.
  g_trainer_lookup = nullptr;
}
