/*
 * Checks which questions the trainers hand out: new items a lesson at a time, due reviews, random
 * learned items and single tests. The tests write review state straight into the trainers'
 * records, relative to a fixed NOW, and then ask for a list or a pick. An item handed out stays
 * out as a question until reset_questions() is called, so the order of calls inside a test decides
 * what the next call can return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/material_trainers.h"
#include "learning_test_support.h"

namespace {

constexpr uint32_t NOW = 1000000000u;

class Lessons : public ::testing::Test {
 protected:
  void SetUp() override { reset_learning_world(NOW); }
};

// The kanji (or kana) of a list's questions, in UTF-8, and their modes.
std::string forms_of(const QuestionQueue* list) {
  std::string out;
  // A missing list reads "null", which keeps it apart from an empty list, whose text is "".
  if (list == nullptr) return "null";
  for (int32_t k = 0; k < list->order_count(); ++k) {
    const MaterialEntry* e = list->at(k)->entry();
    if (k > 0) out += " ";
    out += e->key();
    // New items appear bare and others carry their mode number, so "四(0)" is the item 四 in mode 0.
    if (list->at(k)->mode() != PRESENT_NEW) out += "(" + std::to_string(list->at(k)->mode()) + ")";
  }
  return out;
}

// euc() returns null for a text it cannot convert, and a std::string must not be built from null,
// so pass only characters that EUC-JP has.
std::string euc_words(const char* utf8_words) { return euc(utf8_words); }

// Items are counted from 0 and their records from 1, so item 6 is record 7.
ReviewState& item(MaterialTrainer& t, int32_t k) { return *t.items().record(static_cast<uint32_t>(k) + 1); }

// Items set up this way are neither new nor due: once a trainer's whole table is in this state,
// its battle list is filled with random ones.
void learn(ReviewState& r) { make_learned(r, NOW - 30 * 86400, NOW - 10); }

}  // namespace

TEST_F(Lessons, kanji_come_a_lesson_at_a_time) {
  ReadingsTrainer readings;
  EXPECT_EQ(forms_of(readings.add_first_new_lesson(&readings.list(0))), euc_words("一 二 三 五 七 八"));
  readings.list(0).clear();
  // The first six are out as questions: the next lesson comes up.
  EXPECT_EQ(forms_of(readings.add_first_new_lesson(&readings.list(0))), euc_words("四 西 匹 六 穴"));
  // Clearing the list did not free its items for asking; this call does, so the first lesson can
  // come up again.
  readings.reset_questions();
  // A lesson with one new member left adds just that one.
  for (int k : {0, 1, 3, 4, 5}) learn(item(readings, k));
  EXPECT_FALSE(readings.form_is_new(euc("一")));
  EXPECT_TRUE(readings.form_is_new(euc("三")));
  EXPECT_EQ(forms_of(readings.add_first_new_lesson(&readings.list(0))), euc_words("三"));
  // 三 has not been learned, but it is now out as a question, and that is enough for the first
  // lesson to have nothing new left.
  EXPECT_FALSE(readings.lesson_has_new(0));
  EXPECT_TRUE(readings.lesson_has_new(299));
  // Forms the table lacks are never new and never asked.
  for (const char* stranger : {"", "x", euc("あ")}) {
    EXPECT_FALSE(readings.form_is_new(stranger));
    EXPECT_EQ(readings.ask_form(stranger), nullptr);
  }
  EXPECT_EQ(readings.ask_form(euc("三")), nullptr);  // out as a question

  KanjikeyTrainer keywords;
  EXPECT_EQ(keywords.lesson_count(), 300);
  EXPECT_EQ(forms_of(keywords.add_first_new_lesson(&keywords.list(0))), euc_words("一 二 三 五 七 八"));
}

TEST_F(Lessons, the_new_item_range_holds_the_keywords_and_kana_but_not_the_readings) {
  KanjikeyTrainer keywords;
  ReadingsTrainer readings;
  RuleDouble rule;
  // Counted from 0, the range starts at record 25 and stops before record 50, so 25 and 49 are the
  // outermost ones inside. form_position counts from 1, which turns the same range into 26 to 50
  // in the loop below.
  rule.new_from = 25;
  rule.new_to = 50;
  keywords.owner = &rule;
  // Both trainers share one rule, so any difference between their answers comes from the trainers
  // themselves.
  readings.owner = &rule;
  const char* before = g_kanji_table.records[24].kanji;
  const char* first = g_kanji_table.records[25].kanji;
  const char* last = g_kanji_table.records[49].kanji;
  const char* after = g_kanji_table.records[50].kanji;
  EXPECT_FALSE(keywords.form_is_new(before));  // the item just before the range's start
  EXPECT_TRUE(keywords.form_is_new(first));
  EXPECT_TRUE(keywords.form_is_new(last));
  EXPECT_FALSE(keywords.form_is_new(after));
  EXPECT_TRUE(readings.form_is_new(before));
  EXPECT_TRUE(readings.form_is_new(after));
  // The first lesson with a member in the range; only those members join.
  QuestionQueue* list = keywords.add_first_new_lesson(&keywords.list(0));
  ASSERT_NE(list, nullptr);
  for (int32_t k = 0; k < list->order_count(); ++k) {
    const int32_t position = keywords.form_position(list->at(k)->entry()->key());
    EXPECT_GE(position, 26);
    EXPECT_LE(position, 50);
  }
  rule.new_allowed = 0;  // no range: every item
  EXPECT_TRUE(keywords.form_is_new(before));
  EXPECT_TRUE(keywords.form_is_new(after));
}

TEST_F(Lessons, the_lesson_trainers_fill_a_battle_list_with_reviews_or_one_lesson) {
  KanjikeyTrainer keywords;
  EXPECT_EQ(forms_of(keywords.set_partner(nullptr)), euc_words("一 二 三 五 七 八"));
  keywords.reset_questions();
  // Something due: due reviews only, however few.
  make_learned(item(keywords, 6), NOW - 30 * 86400, NOW - 2 * 86400, true);
  item(keywords, 6).clear_session();
  // Item 6 is 四, the first kanji of the second lesson. It comes alone: new kanji do not fill up a
  // list that holds a due review.
  EXPECT_EQ(forms_of(keywords.set_partner(nullptr)), euc_words("四(0)"));
  keywords.reset_questions();
  // Nothing new and nothing due: random learned items.
  for (int32_t k = 0; k < keywords.item_count(); ++k) learn(item(keywords, k));
  QuestionQueue* list = keywords.set_partner(nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->order_count(), 5);
  for (int32_t k = 0; k < list->order_count(); ++k) EXPECT_EQ(list->at(k)->mode(), PRESENT_RANDOM);

  HiraromaTrainer hiragana;
  QuestionQueue* kana = hiragana.set_partner(nullptr);
  ASSERT_GT(kana->order_count(), 0);
  // The expected kana are read from the provider's own lesson table, so the check covers their
  // number and order without repeating them here.
  const KanaLesson& first = hiragana.provider().lessons()[0];
  ASSERT_EQ(kana->order_count(), static_cast<int32_t>(first.count));
  for (uint32_t k = 0; k < first.count; ++k) EXPECT_STREQ(kana->at(static_cast<int32_t>(k))->entry()->key(), first.first[k]->kana);
  // Every kana introduced: the common battle list.
  hiragana.reset_questions();
  for (int32_t k = 0; k < hiragana.item_count(); ++k) learn(item(hiragana, k));
  EXPECT_GE(hiragana.set_partner(nullptr)->order_count(), 5);
}

TEST_F(Lessons, the_kana_count_and_test_their_two_parts) {
  HiraromaTrainer hiragana;
  KataromaTrainer katakana;
  EXPECT_EQ(hiragana.basic_count(), 48);
  EXPECT_EQ(hiragana.item_count(), 73);
  EXPECT_EQ(katakana.item_count(), 74);
  // Items 0 to 47 are the basic kana, and 48 to 72 are the 25 voiced ones. An introduction
  // followed by one right answer is enough to count as learned.
  for (int32_t k = 0; k < 48; ++k) {
    item(hiragana, k).set_introduced(NOW - 100);
    item(hiragana, k).record_right(NOW - 90, true);
  }
  EXPECT_EQ(hiragana.count_learned_basic(), 48);
  EXPECT_EQ(hiragana.count_learned_voiced(), 0);
  EXPECT_EQ(hiragana.count_learned_kana(), 48);
  EXPECT_TRUE(hiragana.basic_learned());
  EXPECT_FALSE(hiragana.voiced_learned());
  EXPECT_FALSE(hiragana.kana_learned());
  item(hiragana, 60).set_introduced(NOW - 100);
  item(hiragana, 60).record_right(NOW - 90, true);
  EXPECT_EQ(hiragana.count_learned_voiced(), 1);

  // One test for each voiced kana is more than 0 tests but not more than 1. The basic kana have
  // none, so the check over all kana fails too.
  for (int32_t k = 48; k < 73; ++k) item(hiragana, k).note_test(NOW);
  EXPECT_TRUE(hiragana.voiced_tested_over(0));
  EXPECT_FALSE(hiragana.voiced_tested_over(1));
  EXPECT_FALSE(hiragana.basic_tested_over(0));
  EXPECT_FALSE(hiragana.kana_tested_over(0));
  // Each pick stays out as a question, so 48 picks use up the basic kana. The argument true leaves
  // out tested kana; false lets them in, yet it cannot bring back those that are out.
  for (int n = 0; n < 48; ++n) {
    QuestionPresenter* p = hiragana.pick_basic_test(true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mode(), PRESENT_TEST);
  }
  EXPECT_EQ(hiragana.pick_basic_test(false), nullptr);  // all out as questions
  EXPECT_EQ(hiragana.pick_voiced_test(true), nullptr);  // all tested
  QuestionPresenter* voiced = hiragana.pick_voiced_test(false);
  ASSERT_NE(voiced, nullptr);
  // The distance from record 0 is the record number, and the voiced kana begin at record 49.
  EXPECT_EQ(hiragana.items().find_by_entry(voiced->entry()) - hiragana.items().record(0) > 48, true);
  EXPECT_NE(hiragana.pick_kana_test(false), nullptr);
}

TEST_F(Lessons, starter_lessons_give_item_ranges) {
  SimphiraTrainer words;
  ASSERT_EQ(words.item_count(), 1065);
  struct Case {
    int32_t a, b, start, end;
  };
  // The first number is the lesson, counted from 0, and the second is how many lessons to take;
  // both ends of the result are inclusive. Lesson 1 alone covers items 24 to 43. Zero lessons give
  // an end just before the start (67, 66), and a negative number or a span past the last lesson
  // gives the whole table.
  const Case cases[] = {{0, 1, 0, 23},     {1, 1, 24, 43},    {0, 2, 0, 43},  {44, 1, 1042, 1064},
                        {44, 2, 0, 1064},  {0, 45, 0, 1064},  {3, 0, 67, 66}, {45, 0, 0, 1064},
                        {-1, 1, 0, 1064},  {2, -1, 0, 1064}};
  for (const Case& c : cases) {
    EXPECT_EQ(words.lesson_start(c.a, c.b), c.start) << c.a << "," << c.b;
    EXPECT_EQ(words.lesson_end(c.a, c.b), c.end) << c.a << "," << c.b;
  }
  for (int32_t k = 24; k < 44; ++k) item(words, k).note_test(NOW);
  EXPECT_TRUE(words.lessons_tested_over(1, 1, 0));
  EXPECT_FALSE(words.lessons_tested_over(0, 2, 0));
  for (int n = 0; n < 24; ++n) {
    QuestionPresenter* p = words.pick_lesson_test(0, 2, true);
    ASSERT_NE(p, nullptr);
    // Subtracting one more turns the record number back into an item index counted from 0.
    const auto at = words.items().find_by_entry(p->entry()) - words.items().record(0) - 1;
    EXPECT_LT(at, 24);  // the tested lesson is left out
  }
  // The 24 words of lesson 0 are out as questions and those of lesson 1 are tested, so nothing is
  // left to pick.
  EXPECT_EQ(words.pick_lesson_test(0, 2, true), nullptr);
}
