/*
 * Checks the question list and its presenters: questions come back in the order they went in, up
 * to one hundred, and a cursor walks that order until a rewind or a clear takes it back. A list
 * hands out its own presenters through add and takes those of another list through push, and both
 * kinds share one order. A presenter reads its two constants from the class it was given, or
 * default ones without a class.
 */
#include <gtest/gtest.h>

#include "fixture_trainer.h"
#include "learning/question_presenter.h"

TEST(QuestionQueue, a_list_holds_one_hundred_questions_in_order) {
  TextEntry entry("word");
  QuestionQueue list;
  // Modes run from 0 to 4 over and over, so a skipped or swapped question shows when they are read
  // back in step with i.
  for (int i = 0; i < 100; ++i) ASSERT_NE(list.add(&entry, static_cast<uint32_t>(i % 5)), nullptr) << i;
  EXPECT_EQ(list.add(&entry, 4), nullptr);
  EXPECT_EQ(list.order_count(), 100);
  EXPECT_EQ(list.presenter_count(), 100);
  for (int i = 0; i < 100; ++i) {
    QuestionPresenter* p = list.next();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mode(), static_cast<uint32_t>(i % 5));
    EXPECT_EQ(p->entry(), &entry);
  }
  EXPECT_TRUE(list.at_end());
  EXPECT_EQ(list.next(), nullptr);
  list.rewind();
  EXPECT_FALSE(list.at_end());
  EXPECT_EQ(list.next()->mode(), 0u);
}

TEST(QuestionQueue, pushed_presenters_share_the_order_and_clear_reuses_the_own_ones) {
  TextEntry a("a"), b("b");
  QuestionQueue list, other;
  QuestionPresenter* foreign = other.add(&b, 2);
  QuestionPresenter* own = list.add(&a, 4);
  list.push(foreign);
  EXPECT_EQ(list.order_count(), 2);
  EXPECT_EQ(list.next(), own);
  EXPECT_EQ(list.next(), foreign);
  // Two questions are in already, so 98 more fill the order to exactly 100; one presenter may
  // stand in it many times.
  for (int i = 0; i < 98; ++i) list.push(foreign);
  list.push(own);  // a 101st question is ignored
  EXPECT_EQ(list.order_count(), 100);
  EXPECT_EQ(list.at(99), foreign);
  // A list whose order is full hands out no further own presenter.
  EXPECT_EQ(list.add(&a, 0), nullptr);
  EXPECT_EQ(list.presenter_count(), 1);

  list.clear();
  EXPECT_EQ(list.order_count(), 0);
  EXPECT_TRUE(list.at_end());
  EXPECT_EQ(list.add(&b, 0), own);  // the first own presenter again
  EXPECT_EQ(own->entry(), &b);
}

TEST(QuestionPresenter, presenters_read_their_class_constants) {
  const PresenterClass readings(10, 2);
  QuestionPresenter plain;
  QuestionPresenter reading(&readings);
  EXPECT_EQ(plain.first_constant(), 4);
  EXPECT_EQ(plain.second_constant(), 2);
  EXPECT_EQ(plain.activity(), nullptr);
  EXPECT_EQ(reading.first_constant(), 10);
  QuestionQueue list(&readings);
  TextEntry e("e");
  EXPECT_EQ(list.add(&e, 0)->first_constant(), 10);

  struct Row {
    const char* id;
    int32_t first, second;
  };
  // An id the lookup doesn't know gets 4 and 2, the pair that a presenter without a class reads
  // too.
  const Row rows[] = {{"readings", 10, 2}, {"kanjikey", 4, 2}, {"compmean", 12, 2}, {"pureread", 9, 2},
                      {"hirafill", 3, 5},  {"katafill", 2, 5}, {"kanaintr", 11, 5}, {"hiraroma", 3, 2},
                      {"kataroma", 2, 2},  {"easykata", 6, 2}, {"wapuro", 2, 5},    {"unknown", 4, 2}};
  for (const Row& r : rows) {
    EXPECT_EQ(presenter_constants(r.id).first, r.first) << r.id;
    EXPECT_EQ(presenter_constants(r.id).second, r.second) << r.id;
  }
}
