// The depth-sorted draw list: the drawing order, its stability, and the
// refusal of a second push that would link the list into a cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/draw_list.h"

namespace {

// Checks the order in which a DrawList hands out its items, first by comparing pairs through
// draws_before, then by pushing, sorting and walking whole lists. Each Item appends its name to
// the shared g_drawn when drawn, so the path through draw_all can be compared with the link order
// that names() reads from head() along next. g_drawn outlives a test, so tests clear it before
// they draw. The items are locals linked in place, so they have to outlive the use of their list.
std::vector<std::string> g_drawn;

struct Item : DrawItem {
  Item(std::string name, int32_t k, int32_t item_y, int32_t item_x) : name(std::move(name)) {
    key = k;
    y = item_y;
    x = item_x;
  }
  void draw() override { g_drawn.push_back(name); }
  std::string name;
};

// The downcast holds only because these tests push nothing but Item objects.
std::vector<std::string> names(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawItem* i = list.head(); i; i = i->next) out.push_back(static_cast<const Item*>(i)->name);
  return out;
}

TEST(DrawOrder, farther_first_then_higher_then_further_left) {
  struct Case {
    int32_t key_a, y_a, x_a, key_b, y_b, x_b;
    bool a_first;
  };
  const Case cases[] = {
      {300, 500, 100, 200, 400, 50, true},    // larger key
      {200, 400, 50, 300, 500, 100, false},
      {-5, 0, 0, 3, 0, 0, false},             // signed keys
      {236, 310, 678, 236, 610, 678, true},   // same key: the higher one (a number over its figure)
      {236, 610, 678, 236, 310, 678, false},
      {400, 500, 100, 400, 500, 200, true},   // same key and y: the one further left
      {400, 500, 200, 400, 500, 100, false},
      {400, 500, 100, 400, 500, 100, true},   // a full tie counts as first
      {400, -20, 0, 400, 10, 0, true},        // signed y
  };
  for (const Case& c : cases) {
    const Item a("a", c.key_a, c.y_a, c.x_a), b("b", c.key_b, c.y_b, c.x_b);
    EXPECT_EQ(draws_before(a, b), c.a_first) << c.key_a << "/" << c.y_a << "/" << c.x_a << " against " << c.key_b
                                            << "/" << c.y_b << "/" << c.x_b;
  }
}

TEST(DrawOrder, a_scene_is_drawn_background_first_and_back_to_front) {
  Item background("background", BACKGROUND_KEY, 600, 400);
  Item far_slime("far slime", 616, 420, 180);
  Item near_slime("near slime", 219, 618, 172);
  Item hero("hero", 236, 610, 678);
  Item number("number", 236, 310, 678);
  Item left_twin("left twin", 400, 500, 100);
  Item right_twin("right twin", 400, 500, 300);
  Item higher("higher", 400, 480, 500);
  DrawList list;
  // The push order is neither the expected order nor its reverse, so only the sort can produce the
  // result. Keys fall from 616 through 400 and 236 to 219; at 400, y 480 comes before the twins at
  // 500, and x 100 before x 300.
  for (Item* i : {&hero, &near_slime, &right_twin, &background, &number, &higher, &far_slime, &left_twin})
    ASSERT_TRUE(list.push(*i));
  list.sort();
  const std::vector<std::string> expected = {"background", "far slime", "higher", "left twin", "right twin",
                                             "number",     "hero",      "near slime"};
  EXPECT_EQ(names(list), expected);
  g_drawn.clear();
  list.draw_all();
  EXPECT_EQ(g_drawn, expected);
}

TEST(DrawOrder, items_equal_in_every_key_keep_their_list_order) {
  // Pushing puts an item at the head, so the one pushed last is drawn first.
  Item a("a", 10, 10, 10), b("b", 10, 10, 10), c("c", 10, 10, 10);
  DrawList three;
  for (Item* i : {&a, &b, &c}) three.push(*i);
  three.sort();
  EXPECT_EQ(names(three), (std::vector<std::string>{"c", "b", "a"}));

  // The same through several levels of merging, with other items between.
  std::vector<Item> items;
  // The list links the elements where they stand, so the vector must not reallocate once one is
  // pushed; all 101 are built before the first push.
  items.reserve(101);
  // Multiples of three share key 50, and others can join them: 5 gives 10 * 5 = 50 too. With y and
  // x constant, only the key and the push order can decide.
  for (int i = 0; i <= 100; ++i) items.emplace_back(std::to_string(i), i % 3 == 0 ? 50 : 10 * (i % 7), 300, 40);
  DrawList many;
  for (Item& i : items) many.push(i);
  many.sort();
  int count = 0;
  int32_t last_key = BACKGROUND_KEY;
  // Starts above the highest index, 100, so the first item cannot fail the tie check.
  int last_tie = 1000;
  for (const DrawItem* i = many.head(); i; i = i->next, ++count) {
    const int n = std::stoi(static_cast<const Item*>(i)->name);
    ASSERT_LE(i->key, last_key) << "keys never rise";
    if (i->key == last_key) {
      EXPECT_LT(n, last_tie) << "ties come last pushed first";
    }
    last_key = i->key;
    last_tie = n;
  }
  EXPECT_EQ(count, 101);
}

TEST(DrawOrder, empty_and_single_lists) {
  DrawList empty;
  empty.sort();
  EXPECT_EQ(empty.head(), nullptr);
  g_drawn.clear();
  empty.draw_all();
  EXPECT_TRUE(g_drawn.empty());

  Item background("background", BACKGROUND_KEY, 600, 400);
  DrawList one;
  one.push(background);
  one.sort();
  // g_drawn is still empty from the first half, so the single name shows that the item was drawn
  // exactly once.
  one.draw_all();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"background"}));
}

TEST(DrawOrder, an_item_pushed_twice_in_one_frame_is_refused) {
  Item a("a", 5, 5, 5), b("b", 7, 5, 5);
  DrawList frame;
  EXPECT_TRUE(frame.push(a));
  EXPECT_TRUE(frame.push(b));
  // The links run from b to a at this point; putting a at the head again would set its next to b
  // and close a loop.
  EXPECT_FALSE(frame.push(a)) << "a second push would make a point back at b";
  EXPECT_FALSE(frame.push(b));
  int linked = 0;
  // The cap of 10 lets the count stop even if the links form a cycle.
  for (const DrawItem* i = frame.head(); i && linked < 10; i = i->next) ++linked;
  ASSERT_EQ(linked, 2) << "the list still ends";
  frame.sort();
  EXPECT_EQ(names(frame), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(frame.head()->next->next, nullptr);

  DrawList next_frame;
  EXPECT_TRUE(next_frame.push(a)) << "a new frame takes every item again";
}

}  // namespace
