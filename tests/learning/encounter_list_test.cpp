// The encounter list of a rule battle: what it refuses, and the cursor.

#include <gtest/gtest.h>

#include <array>

#include "learning/encounter_list.h"
#include "learning/question_presenter.h"

TEST(EncounterList, refuses_an_empty_question_and_kinds_outside_one_to_eighty_four) {
  QuestionPresenter q;
  struct Case {
    QuestionPresenter* question;
    int32_t kind;
    bool added;
  };
  const Case cases[] = {
      {&q, 1, true}, {&q, 84, true}, {&q, 40, true}, {&q, 0, false},
      {&q, 85, false}, {&q, -1, false}, {nullptr, 5, false},
  };
  // Each case gets a fresh list, so the count after it can only be 0 or 1 and shows whether a
  // refused add left anything behind.
  for (const Case& c : cases) {
    EncounterList list;
    EXPECT_EQ(list.add(c.question, c.kind), c.added) << "kind " << c.kind;
    EXPECT_EQ(list.count(), c.added ? 1 : 0) << "kind " << c.kind;
  }
}

TEST(EncounterList, holds_at_most_one_hundred_entries) {
  std::array<QuestionPresenter, 101> questions;
  EncounterList list;
  // The remainder keeps the kind inside 1 to 84: i = 83 gives 84 and i = 84 starts again at 1. No
  // add can fail because of its kind.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(list.add(&questions[static_cast<size_t>(i)], 1 + i % 84));
  // Kind 3 and a real question are both acceptable, so only the full list can cause this refusal.
  EXPECT_FALSE(list.add(&questions[100], 3));
  EXPECT_EQ(list.count(), 100);
  EXPECT_EQ(list.at(99)->question(), &questions[99]);
  EXPECT_EQ(list.at(100), nullptr);
}

TEST(EncounterList, hands_out_its_entries_in_order_until_rewound_or_cleared) {
  QuestionPresenter a, b;
  EncounterList list;
  list.add(&a, 7);
  list.add(&b, 84);

  EncounterEntry* first = list.next();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->question(), &a);
  EXPECT_EQ(first->kind(), 7);
  EXPECT_FALSE(list.at_end());
  EncounterEntry* second = list.next();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->question(), &b);
  EXPECT_EQ(second->kind(), 84);
  EXPECT_TRUE(list.at_end());
  // At the end next() returns null and leaves the cursor where it is, at 2 after two entries,
  // however often it is called here.
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.cursor(), 2);

  // Rewinding moves only the cursor; the entries stay and come out again from the first. Clearing,
  // further down, drops both, and an empty list is at its end straight away.
  list.rewind();
  EXPECT_FALSE(list.at_end());
  EXPECT_EQ(list.next()->question(), &a);

  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.cursor(), 0);
  EXPECT_TRUE(list.at_end());
  EXPECT_EQ(list.next(), nullptr);
}
