/*
 * Checks how a trainer fills its battle list: due items first with the highest tie break leading,
 * then new items in order, then random draws of learned ones, with an optional partner source
 * drawn in. The tests set up the records of a FixtureTrainer, let set_partner or one of the two
 * builders fill a QuestionQueue, and read entries and modes back by position. The learning world
 * is reset before each test. The last two tests turn to picks for stage and section tests, which
 * run dry once all candidates are tested or the pick list is full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/material_trainers.h"
#include "learning_test_support.h"

namespace {

constexpr uint32_t NOW = 1000000000u;

// The item number is what follows the first four characters of the answer; a null question gives
// -1, which is no item's number.
int index_of(const QuestionPresenter* p) {
  return p == nullptr ? -1 : std::stoi(std::string(p->entry()->answer()).substr(4));
}

// A source that has nothing to ask and counts how often it was asked.
class DrySource : public QuestionChooser {
 public:
  QuestionPresenter* choose_next() override { return nullptr; }
  QuestionPresenter* ask_best_due() override { return nullptr; }
  double best_due_priority() override { return 0.0; }
  QuestionPresenter* ask_random_learned() override {
    ++random_asked;
    return nullptr;
  }
  QuestionPresenter* choose_next_item() override { return nullptr; }
  void reset_questions() override {}
  int random_asked = 0;
};

class BattleList : public ::testing::Test {
 protected:
  void SetUp() override { reset_learning_world(NOW); }
  // Learned 30 days ago and last answered two days ago. The tie break is written last, so that
  // neither call before it can overwrite it; among due items the higher value comes first.
  static void make_due(ReviewState& r, uint32_t tie) {
    make_learned(r, NOW - 30 * 86400, NOW - 2 * 86400, true);
    r.clear_session();
    r.tie_break = tie;
  }
  // Learned long ago and answered right just now: not due, so only drawn at
  // random.
  static void make_fresh(ReviewState& r) { make_learned(r, NOW - 30 * 86400, NOW - 10); }
};

}  // namespace

TEST_F(BattleList, a_battle_wants_five_to_eight_questions) {
  std::set<int32_t> counts;
  for (int32_t seed = 1; seed < 200; ++seed) {
    FixtureTrainer t(20);
    // Set after the trainer is built, so that whatever building draws can't shift the seed. The
    // copy predicts the draw: random_range yields 1 to 4 here, so wanted is 5 to 8.
    g_random_seed = seed;
    int32_t copy = seed;
    const int32_t wanted = static_cast<int32_t>(random_range(copy, 4)) + 4;
    QuestionQueue* list = t.set_partner(nullptr);
    ASSERT_EQ(list, &t.list(0));
    ASSERT_EQ(list->order_count(), wanted);
    counts.insert(list->order_count());
    // New items in order, each once.
    for (int32_t k = 0; k < wanted; ++k) {
      EXPECT_EQ(index_of(list->at(k)), k);
      EXPECT_EQ(list->at(k)->mode(), PRESENT_NEW);
    }
  }
  EXPECT_EQ(counts, (std::set<int32_t>{5, 6, 7, 8}));
}

// With ties 9000, 5000 and 3000 the due items come as 2, 8, 6, then the one new item 9 at position
// 3. Wanted is at least 5, so at least one place is left to random draws, and the list stops at
// four entries when the very first draw hits the dry partner.
TEST_F(BattleList, due_then_new_then_random_until_a_dry_partner_is_drawn) {
  bool ended_early = false, filled = false;
  for (int32_t seed = 1; seed < 60; ++seed) {
    FixtureTrainer t(10);
    make_due(t.record_of_item(6), 3000);
    make_due(t.record_of_item(2), 9000);
    make_due(t.record_of_item(8), 5000);
    for (int k : {0, 1, 3, 4, 5, 7}) make_fresh(t.record_of_item(k));  // item 9 is new
    DrySource partner;
    g_random_seed = seed;
    int32_t copy = seed;
    const int32_t wanted = static_cast<int32_t>(random_range(copy, 4)) + 4;
    QuestionQueue* list = t.set_partner(&partner);
    ASSERT_GE(list->order_count(), 4);
    EXPECT_EQ(index_of(list->at(0)), 2);
    EXPECT_EQ(index_of(list->at(1)), 8);
    EXPECT_EQ(index_of(list->at(2)), 6);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(list->at(k)->mode(), PRESENT_OWN);
    EXPECT_EQ(index_of(list->at(3)), 9);
    EXPECT_EQ(list->at(3)->mode(), PRESENT_NEW);
    std::set<int> taken;
    for (int32_t k = 0; k < list->order_count(); ++k) EXPECT_TRUE(taken.insert(index_of(list->at(k))).second);
    for (int32_t k = 4; k < list->order_count(); ++k) EXPECT_EQ(list->at(k)->mode(), PRESENT_RANDOM);
    EXPECT_LE(list->order_count(), wanted);
    // A short list is only right if the partner was asked; both outcomes must turn up among the 59
    // seeds.
    if (list->order_count() < wanted) {
      EXPECT_EQ(partner.random_asked, 1);  // the first draw of the dry partner ends it
      ended_early = true;
    } else {
      filled = true;
    }
    EXPECT_EQ(t.partner(), &partner);
  }
  EXPECT_TRUE(ended_early);
  EXPECT_TRUE(filled);
}

// At tie 4000 the trainer's item 1 goes before the partner's item 0, and the partner's 2000 comes
// last. Entries are compared by address, since the same item number exists in both trainers.
TEST_F(BattleList, ties_with_the_partner_go_to_the_trainer) {
  FixtureTrainer t(3), partner(3);
  make_due(t.record_of_item(1), 4000);
  make_due(partner.record_of_item(0), 4000);
  make_due(partner.record_of_item(2), 2000);
  QuestionQueue* list = t.set_partner(&partner);
  ASSERT_GE(list->order_count(), 3);
  EXPECT_EQ(list->at(0)->entry(), t.entry_of_item(1));
  EXPECT_EQ(list->at(1)->entry(), partner.entry_of_item(0));
  EXPECT_EQ(list->at(2)->entry(), partner.entry_of_item(2));
}

TEST_F(BattleList, without_partner_due_or_new_items_the_choice_fills_the_list) {
  FixtureTrainer t(12);
  for (int k = 0; k < 12; ++k) make_fresh(t.record_of_item(k));
  QuestionQueue* list = t.set_partner(nullptr);
  EXPECT_GE(list->order_count(), 5);
  for (int32_t k = 0; k < list->order_count(); ++k) EXPECT_EQ(list->at(k)->mode(), PRESENT_RANDOM);

  FixtureTrainer empty(0);
  // With nothing to ask, set_partner still hands back a list, without entries, while the builder
  // itself answers nullptr.
  EXPECT_EQ(empty.set_partner(nullptr)->order_count(), 0);
  EXPECT_EQ(empty.build_question_list_due_first(nullptr, &empty.list(0)), nullptr);
  DrySource dry;
  EXPECT_EQ(empty.build_question_list_due_first(&dry, &empty.list(0)), nullptr);
}

TEST_F(BattleList, a_new_battle_list_adds_after_what_the_list_holds) {
  FixtureTrainer t(20);
  TextEntry kept("kept");
  t.list(0).add(&kept, PRESENT_RANDOM);
  QuestionQueue* list = t.set_partner(nullptr);
  EXPECT_EQ(list->at(0)->entry(), &kept);
  // The kept entry doesn't count toward the wanted length: one plus at least five is six.
  EXPECT_GE(list->order_count(), 6);
}

// Items 8 and 9 are the untouched ones and lead the list; the due item 7 gets no place of its own
// but may be drawn along with the learned ones.
TEST_F(BattleList, the_new_first_builder_takes_new_then_learned_then_due) {
  FixtureTrainer t(10);
  for (int k = 0; k < 7; ++k) make_fresh(t.record_of_item(k));
  make_due(t.record_of_item(7), 100);
  QuestionQueue* list = t.build_question_list(nullptr, &t.list(0));
  ASSERT_GE(list->order_count(), 5);
  EXPECT_EQ(index_of(list->at(0)), 8);
  EXPECT_EQ(index_of(list->at(1)), 9);
  std::set<int> taken;
  for (int32_t k = 0; k < list->order_count(); ++k) {
    EXPECT_TRUE(taken.insert(index_of(list->at(k))).second);
    if (k >= 2) {
      EXPECT_EQ(list->at(k)->mode(), PRESENT_RANDOM);  // the due item is learned too
    }
  }
}

TEST_F(BattleList, the_due_first_builder_falls_back_to_any_source) {
  FixtureTrainer t(10), partner(10);
  make_due(t.record_of_item(3), 500);
  for (int k = 0; k < 10; ++k) make_fresh(partner.record_of_item(k));
  QuestionQueue* list = t.build_question_list_due_first(&partner, &t.list(0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(index_of(list->at(0)), 3);
  EXPECT_GE(list->order_count(), 5);
  // Nothing learned here: the rest are the partner's, or this trainer's new items.
  for (int32_t k = 1; k < list->order_count(); ++k) {
    // index_of gives only a number, so the partner's entry of that number is compared by address
    // to see whose item it is.
    const bool partners = list->at(k)->entry() == partner.entry_of_item(index_of(list->at(k)));
    EXPECT_TRUE(partners || list->at(k)->mode() == PRESENT_NEW);
  }
}

TEST_F(BattleList, stage_tests_take_an_untested_earlier_kanji_first) {
  KanjikeyTrainer kanji;
  // Record numbers start at 1, item numbers at 0.
  auto tests = [&](int32_t item) -> ReviewState& { return *kanji.items().record(static_cast<uint32_t>(item) + 1); };
  // Stages 0..2 tested once; stage 3 is 75..99.
  for (int32_t k = 0; k < 75; ++k) tests(k).note_test(NOW);
  EXPECT_TRUE(kanji.tested_up_to_stage(3, 80, 99, 0));
  EXPECT_FALSE(kanji.tested_up_to_stage(3, 80, 1, 1));
  EXPECT_TRUE(kanji.stages_tested_over(1, 80, 2, 0));
  EXPECT_FALSE(kanji.stages_tested_over(1, 80, 3, 0));
  std::set<int32_t> picked;
  for (int n = 0; n < 25; ++n) {
    QuestionPresenter* p = kanji.pick_stage_test(3, 80, 1, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mode(), PRESENT_TEST);
    // form_position counts from 1, as the 41 for item 40 at the end shows.
    const int32_t item = kanji.form_position(static_cast<KanjikeyEntry*>(p->entry())->kanji()) - 1;
    EXPECT_EQ(tests(item).asking_mode, 7u);
    picked.insert(item);
    tests(item).note_test(NOW);  // skip set: each kanji once
  }
  EXPECT_EQ(*picked.begin(), 75);
  EXPECT_EQ(*picked.rbegin(), 99);
  EXPECT_EQ(kanji.pick_stage_test(3, 80, 1, true), nullptr);
  // The reset takes back what is being asked, so the second nullptr comes from the noted tests and
  // not from items still out.
  kanji.reset_questions();
  EXPECT_EQ(kanji.pick_stage_test(3, 80, 1, true), nullptr);
  EXPECT_NE(kanji.pick_stage_test(3, 80, 1, false), nullptr);  // tested ones again

  kanji.reset_questions();
  tests(40) = ReviewState(tests(40).entry, 1);  // an earlier kanji never tested
  QuestionPresenter* first = kanji.pick_stage_test(3, 80, 1, true);
  EXPECT_EQ(kanji.form_position(static_cast<KanjikeyEntry*>(first->entry())->kanji()), 41);
}

TEST_F(BattleList, section_tests_and_a_full_pick_list) {
  FixtureTrainer t(150);
  EXPECT_EQ(t.pick_section_test(0), nullptr);
  std::set<int> picked;
  for (int n = 0; n < 100; ++n) {
    QuestionPresenter* p = t.pick_section_test(1);
    ASSERT_NE(p, nullptr) << n;
    picked.insert(index_of(p));
  }
  EXPECT_EQ(picked.size(), 100u);
  // Picks limited to the first 100 items could reach 99 at most.
  EXPECT_GT(*picked.rbegin(), 100);  // the whole material
  // The 101st pick gets nothing and takes no item out.
  const int32_t out = t.items().count_being_asked();
  EXPECT_EQ(t.pick_section_test(1), nullptr);
  EXPECT_EQ(t.items().count_being_asked(), out);
  t.reset_questions();
  EXPECT_NE(t.pick_section_test(1), nullptr);

  NhspecrdTrainer words;
  for (int k = 1; k < 9; ++k) {
    words.reset_questions();
    QuestionPresenter* p = words.pick_section_test(k);
    // A section runs from the end of the one before up to its own end, so equal ends mean an empty
    // section and no question.
    if (words.section_end(k) == words.section_end(k - 1)) {
      EXPECT_EQ(p, nullptr);
      continue;
    }
    ASSERT_NE(p, nullptr);
    int32_t item = -1;
    for (int32_t i = 0; i < words.item_count(); ++i) {
      if (words.provider().entry(static_cast<uint32_t>(i)) == p->entry()) item = i;
    }
    EXPECT_GE(item, words.section_end(k - 1));
    EXPECT_LT(item, words.section_end(k));
  }
}
