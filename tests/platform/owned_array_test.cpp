/*
 * Checks that an OwnedArray destroys what its slots own in reverse slot order, and that a text
 * slot keeps its own copy.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/owned_array.h"

namespace {
std::vector<int> g_freed;

struct Tracked {
  explicit Tracked(int id) : id(id) {}
  ~Tracked() { g_freed.push_back(id); }
  int id;
};
}  // namespace

TEST(OwnedArray, frees_the_held_objects_from_the_last_slot_to_the_first) {
  g_freed.clear();
  {
    // The inner block ends the array's life before g_freed is compared; empty slots add nothing to
    // it.
    OwnedArray<Tracked> array(6);
    array[0].owned.reset(new Tracked(0));
    array[2].owned.reset(new Tracked(2));
    array[5].owned.reset(new Tracked(5));
    EXPECT_TRUE(array[1].empty());
  }
  EXPECT_EQ(g_freed, (std::vector<int>{5, 2, 0}));
}

TEST(OwnedArray, key_slots_hold_their_own_copies) {
  char key[] = "kanji";
  OwnedArray<> table(4);
  table[3].owned = copy_text(key);
  table[3].value = 77;
  key[0] = 'X';
  EXPECT_STREQ(table[3].owned.get(), "kanji");
  EXPECT_EQ(table[3].value, 77u);
  EXPECT_TRUE(table[0].empty());
}
