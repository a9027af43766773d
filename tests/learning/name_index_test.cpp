/*
 * Checks the hash index that maps text keys to values: the hash itself, the slot a key lands in,
 * probing, equal keys, null keys and a full table. Filing starts at the hash slot and moves on to
 * the next free one, and lookups follow the same path, so the order of filing decides which of two
 * equal keys is found.
 */
#include <gtest/gtest.h>

#include <string>

#include "learning/name_index.h"
#include "learning_test_support.h"

TEST(NameIndex, hash_takes_high_bytes_as_negative_values) {
  // 一 is B0 EC: (5381 * 33 - 80) * 33 - 20.
  const char* one = euc("一");
  ASSERT_STREQ(one, "\xB0\xEC");
  EXPECT_EQ(name_hash(one), 5857249u);
  EXPECT_EQ(name_hash(one) % NAME_INDEX_SLOTS, 24545u);
  EXPECT_EQ(name_hash(""), 5381u);
  EXPECT_EQ(name_hash("a"), 5381u * 33 + 'a');
}

TEST(NameIndex, key_lands_in_its_hash_slot_and_collisions_probe_onward) {
  NameIndex<int> index;
  const char* one = euc("一");
  ASSERT_TRUE(index.file(one, 7));
  EXPECT_EQ(index.slot_of(one), 24545);
  EXPECT_EQ(index.find(one, -1), 7);

  // Keys of a small index collide; each probes on to the next free slot and
  // lookups walk the same path.
  NameIndex<int> small(8);
  std::string keys[8];
  for (int i = 0; i < 8; ++i) keys[i] = "key" + std::to_string(i);
  // Eight keys fill all eight slots, so the last ones filed have to get past taken slots.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(small.file(keys[i].c_str(), i));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(small.find(keys[i].c_str(), -1), i) << keys[i];
}

TEST(NameIndex, equal_keys_take_two_slots_and_the_first_is_found) {
  NameIndex<int> index;
  ASSERT_TRUE(index.file("same", 1));
  ASSERT_TRUE(index.file("same", 2));
  EXPECT_EQ(index.filed(), 2u);
  EXPECT_EQ(index.find("same", -1), 1);
  // The first key keeps its own hash slot, and the second, equal one has to probe past it.
  EXPECT_EQ(index.slot_of("same"), static_cast<int32_t>(name_hash("same") % NAME_INDEX_SLOTS));
}

TEST(NameIndex, missing_and_null_keys_find_nothing) {
  NameIndex<int> index;
  index.file("present", 3);
  EXPECT_EQ(index.find("absent", -1), -1);
  EXPECT_EQ(index.find(nullptr, -1), -1);
  EXPECT_FALSE(index.file(nullptr, 4));
}

TEST(NameIndex, a_full_index_refuses_to_file_and_lookups_stop) {
  NameIndex<int> index(4);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(index.file(("k" + std::to_string(i)).c_str(), i));
  EXPECT_FALSE(index.file("one-too-many", 9));
  EXPECT_EQ(index.filed(), 4u);
  // No empty slot ends this search: it stops after one round.
  EXPECT_EQ(index.find("one-too-many", -1), -1);
  EXPECT_EQ(index.find("k3", -1), 3);
}
