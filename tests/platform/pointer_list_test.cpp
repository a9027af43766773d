/*
 * Checks that a PointerList grows by doubling, keeps its order, and can also grow from a capacity
 * of zero.
 */
#include <gtest/gtest.h>

#include "platform/pointer_list.h"

TEST(PointerList, seventeenth_append_doubles_and_keeps_the_order) {
  int values[40];
  PointerList<int> list;
  EXPECT_EQ(list.capacity(), 16u);
  for (int i = 0; i < 16; ++i) list.append(&values[i]);
  EXPECT_EQ(list.capacity(), 16u);
  list.append(&values[16]);
  EXPECT_EQ(list.capacity(), 32u);
  EXPECT_EQ(list.count(), 17u);
  // These 23 bring the count to 40, past 32, so the capacity doubles once more.
  for (int i = 0; i < 40 - 17; ++i) list.append(&values[17 + i]);
  EXPECT_EQ(list.capacity(), 64u);
  for (uint32_t i = 0; i < list.count(); ++i) EXPECT_EQ(list[i], &values[i]) << i;
  EXPECT_EQ(list.at(list.count()), nullptr);
}

TEST(PointerList, a_list_started_empty_still_grows) {
  int value = 0;
  PointerList<int> list(0);
  for (int i = 0; i < 5; ++i) list.append(&value);
  EXPECT_EQ(list.count(), 5u);
  EXPECT_GE(list.capacity(), 5u);
}
