/*
 * Tests the collection that holds one review record for each material entry and picks the next
 * item to ask. Most tests fill it with numbered entries, put chosen records into a known state
 * through their own methods, and then check what a pick or count returns. A successful pick also
 * marks its record as being asked, so repeated calls give different items and the order of the
 * expectations matters. Record 0 is a blank slot, which puts item k in record k + 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/item_collection.h"
#include "learning/record_line.h"
#include "learning/review_priority.h"
#include "learning_test_support.h"

namespace {

// Large enough that subtracting the ages used below never wraps the unsigned value, and clearly
// different from the 0 of an item that was not introduced.
constexpr uint32_t NOW = 1000000000u;

class Collection : public ::testing::Test {
 protected:
  void SetUp() override { reset_learning_world(NOW); }

  // A collection of n entries "item0" .. over a provider the test keeps.
  void fill(int n) {
    // The records keep pointers to the provider's entries. A second fill in one test would free
    // the first entries while the collection still points to them.
    provider = std::make_unique<TextProvider>(numbered_texts(n));
    provider->load();
    for (int i = 0; i < n; ++i) items.add_item(provider->entry(static_cast<uint32_t>(i)));
  }
  // The reference points into the collection's array, so take it again after adding items, because
  // growth replaces that array.
  ReviewState& item(int k) { return *items.record(static_cast<uint32_t>(k) + 1); }
  // Learned, new this session and missed once, last answered `ago` seconds
  // ago: rated 1 / ago + tie / 12,000.
  void make_reinforced(int k, uint32_t ago, uint32_t tie = 0) {
    ReviewState& r = item(k);
    r.set_introduced(NOW - ago);
    r.record_wrong(NOW - ago, true);
    // Overwrites the random draw the record got when it was added. With the default 0 the rating
    // is exactly 1 / ago.
    r.tie_break = tie;
  }
  int index_of(const MaterialEntry* e) const {
    // Skips the four letters of "item" and reads the number, so "item12" gives 12. It works only
    // for entries made by fill; std::stoi throws on a text such as "extra". No entry gives -1.
    return e == nullptr ? -1 : std::stoi(std::string(e->answer()).substr(4));
  }

  ItemCollection items;
  std::unique_ptr<TextProvider> provider;
};

// The defaults describe a first answer given at NOW. Key and typed text are copied into arrays of
// the record line, so keep them short.
RecordLine line(const char* key, int32_t mode, int32_t result, const char* typed = "x", uint32_t t = NOW,
                int32_t first = 1) {
  RecordLine l;
  l.time = t;
  l.mode = mode;
  std::strcpy(l.material_id, "fixture");
  std::strcpy(l.key, key);
  std::strcpy(l.typed, typed);
  l.result = result;
  l.first = first;
  return l;
}

}  // namespace

TEST_F(Collection, an_empty_collection_walks_nothing) {
  // The blank record 0 is counted, hence 1 for a collection without items, while size below gives
  // 0.
  EXPECT_EQ(items.count(), 1u);
  EXPECT_EQ(items.capacity(), 16u);
  // With no item left to learn this holds trivially, although nothing has been learned.
  EXPECT_TRUE(items.all_learned());
  EXPECT_FALSE(items.any_learned());
  EXPECT_DOUBLE_EQ(items.best_priority_in_range(0, 100), PRIORITY_NO_CANDIDATE);
  EXPECT_EQ(items.best_item_in_range(0, 100), nullptr);
  EXPECT_EQ(items.random_in_range(0, 100, false, false), nullptr);
  EXPECT_EQ(items.random_unlearned(0), nullptr);
  EXPECT_EQ(items.first_marked(0), nullptr);
  EXPECT_EQ(items.count_learned_in_range(0, 100), 0);
  EXPECT_EQ(items.end(0), 1);
  EXPECT_EQ(items.size(0), 0);
}

TEST_F(Collection, records_draw_their_tie_breaks_in_order_and_survive_growth) {
  int32_t seed = 4242;
  std::vector<uint32_t> draws;
  // Works out beforehand, on a separate seed, each draw the collection should make: 16 for the
  // first slots, 20 for the added entries and 32 for the grown array, 68 in all.
  for (int i = 0; i < 16 + 20 + 32; ++i) draws.push_back(random_range(seed, 10000));
  g_random_seed = 4242;
  ItemCollection set;
  TextProvider words(numbered_texts(20));
  for (uint32_t i = 0; i < 20; ++i) set.add_item(words.entry(i));
  // 16 blank slots first; each added record then draws before the array
  // grows, and the growth to 32 draws once for every slot of the new array.
  EXPECT_EQ(set.capacity(), 32u);
  EXPECT_EQ(set.count(), 21u);
  EXPECT_EQ(set.record(0)->tie_break, draws[0]);
  for (uint32_t k = 0; k < 15; ++k) EXPECT_EQ(set.record(k + 1)->tie_break, draws[16 + k]) << k;
  // The 16th entry takes the last draw before the growth, number 31, and must carry it into the
  // new array.
  EXPECT_EQ(set.record(16)->tie_break, draws[31]);
  // Draws 32 to 63 went to the slots of the new array, so entry 16 starts at draw 64.
  for (uint32_t k = 16; k < 20; ++k) EXPECT_EQ(set.record(k + 1)->tie_break, draws[32 + 32 + (k - 16)]) << k;
  // Equal seeds prove that the collection made exactly the expected number of draws, not one more.
  EXPECT_EQ(g_random_seed, seed);
  for (uint32_t k = 0; k < 20; ++k) EXPECT_EQ(set.record(k + 1)->entry, words.entry(k));

  // A null entry adds nothing and draws nothing.
  set.add_item(nullptr);
  EXPECT_EQ(set.count(), 21u);
  EXPECT_EQ(g_random_seed, seed);
}

TEST_F(Collection, growth_keeps_every_field_of_the_records) {
  fill(16);
  item(3).set_introduced(NOW - 50);
  item(3).record_right(NOW - 40, true);
  item(15).start_asking(7);
  // Copied by value, because the record it came from is gone once the array grows.
  const ReviewState kept3 = item(3);
  EXPECT_EQ(items.capacity(), 32u);  // the 16th entry made the count 17
  TextEntry extra("extra");
  // The count goes from 17 to 33, one more than 32 slots hold. Adding the same entry again and
  // again is allowed.
  for (int i = 0; i < 16; ++i) items.add_item(&extra);
  EXPECT_EQ(items.capacity(), 64u);
  EXPECT_TRUE(item(3) == kept3);
  EXPECT_EQ(item(15).asking_mode, 7u);
  EXPECT_EQ(items.find_by_key("item3"), &item(3));
}

TEST_F(Collection, keys_find_their_records_and_equal_keys_find_the_first) {
  fill(3);
  TextEntry again("item1");
  items.add_item(&again);
  EXPECT_EQ(items.find_by_key("item1"), &item(1));
  // The lookup goes by the entry's key, not its address, so the later entry leads to the earlier
  // record with the same key.
  EXPECT_EQ(items.find_by_entry(&again), &item(1));
  EXPECT_EQ(items.find_by_key("item9"), nullptr);
  EXPECT_EQ(items.find_by_key(nullptr), nullptr);
  EXPECT_EQ(items.find_by_entry(nullptr), nullptr);
}

TEST_F(Collection, random_picks_cover_exactly_the_range_and_start_the_asking) {
  fill(100);
  std::set<int> seen;
  // Each pick takes its item out, so a hundred picks from a hundred items must give each one once,
  // whatever the random order.
  for (int n = 0; n < 100; ++n) {
    const MaterialEntry* e = items.random_in_range(0, 1000000, false, false);
    ASSERT_NE(e, nullptr);
    seen.insert(index_of(e));
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 99);
  EXPECT_EQ(items.random_in_range(0, 1000000, false, false), nullptr);  // all out as questions
  EXPECT_EQ(items.count_being_asked(), 100);
  items.stop_asking_all();
  EXPECT_EQ(items.count_being_asked(), 0);

  EXPECT_EQ(items.random_in_range(5, 4, false, false), nullptr);
  // A negative end is an empty range, not the whole collection.
  EXPECT_EQ(items.random_in_range(0, -2, false, false), nullptr);
  EXPECT_EQ(items.random_in_range(-50, -1, false, false), nullptr);
  // The start lies past the last item, 99. Ends that are too large are cut off, as in the picks up
  // to 1000000 above, but here nothing remains.
  EXPECT_EQ(items.random_in_range(100, 200, false, false), nullptr);

  const MaterialEntry* test = items.random_in_range(10, 12, true, false);
  ASSERT_NE(test, nullptr);
  EXPECT_GE(index_of(test), 10);
  EXPECT_LE(index_of(test), 12);
  // A pick with the third argument true starts the asking in mode 7.
  EXPECT_EQ(items.find_by_entry(test)->asking_mode, 7u);

  // Skipping the tested ones leaves only the untested.
  item(20).note_test(NOW);
  item(21).note_test(NOW);
  const MaterialEntry* untested = items.random_in_range(20, 22, true, true);
  EXPECT_EQ(index_of(untested), 22);
  // Item 22 was the only untested one and is now out, so the pick gives null rather than falling
  // back to a tested item.
  EXPECT_EQ(items.random_in_range(20, 22, true, true), nullptr);
}

TEST_F(Collection, a_seeded_pick_takes_the_drawn_candidate) {
  fill(10);
  // Leaves nine candidates and a gap in front of the expected item. Drawing over all ten would
  // give 16807 mod 10 + 1 = 8, a different item.
  item(2).start_asking(0);
  g_random_seed = 1;  // the first draw is 16807, and 16807 mod 9 + 1 = 5
  const MaterialEntry* e = items.random_in_range(0, 9, false, false);
  // The fifth free record of 0, 1, 3, 4, 5 ...
  EXPECT_EQ(index_of(e), 5);
}

TEST_F(Collection, the_best_pick_takes_the_first_of_equal_ratings_within_the_range) {
  fill(10);
  make_reinforced(1, 5);  // 0.2
  make_reinforced(2, 2);  // 0.5
  make_reinforced(3, 2);  // 0.5
  make_reinforced(8, 1);  // 1.0, outside (1, 3)
  // Asking for the best rating takes nothing out, so the pick on the next line still finds item 2.
  EXPECT_DOUBLE_EQ(items.best_priority_in_range(1, 3), 0.5);
  EXPECT_EQ(index_of(items.best_item_in_range(1, 3)), 2);
  EXPECT_EQ(index_of(items.best_item_in_range(1, 3)), 3);  // the first is out now
  EXPECT_EQ(index_of(items.best_item_in_range(1, 3)), 1);
  EXPECT_EQ(items.best_item_in_range(1, 3), nullptr);
  // Ranges that start later still reach their last items.
  make_reinforced(9, 3);
  // Items 5 to 7 were never introduced and are passed over. Item 8 rates 1.0 and item 9 only 1/3,
  // so 8 comes first.
  EXPECT_EQ(index_of(items.best_item_in_range(5, 9)), 8);
  EXPECT_EQ(index_of(items.best_item_in_range(5, 9)), 9);
}

TEST_F(Collection, the_best_pick_refuses_negative_ratings) {
  fill(3);
  // An age of 0 has no 1 / ago, so the rating is a fixed negative value instead.
  make_reinforced(0, 0);  // just answered: -1
  ReviewState& r = item(1);  // new and never missed: -100,000
  r.set_introduced(NOW - 10);
  r.record_right(NOW - 10, true);
  // The higher of -1 and -100,000 is reported as it is; only the pick below turns a negative best
  // into no item.
  EXPECT_DOUBLE_EQ(items.best_priority_in_range(0, 2), PRIORITY_NOT_YET);
  EXPECT_EQ(items.best_item_in_range(0, 2), nullptr);
  // A refused pick must not leave an item marked as being asked.
  EXPECT_EQ(items.count_being_asked(), 0);
}

TEST_F(Collection, a_wrong_answer_marks_the_one_or_two_items_it_names) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<bool> marked;  // items 1 .. after the asked item 0
  };
  const Case cases[] = {
      {{"one", "two", "three", "four"}, {true, false, false}},
      {{"one", "two", "two", "four"}, {true, true, false}},
      {{"one", "two", "two", "two"}, {false, false, false}},  // too many to tell
  };
  for (const Case& c : cases) {
    ItemCollection set;
    TextProvider words(c.texts);
    for (uint32_t i = 0; i < words.count(); ++i) {
      set.add_item(words.entry(i));
      // Only learned items can be confused with the answer, so each one is introduced and answered
      // right before the wrong answer is replayed.
      set.record(i + 1)->set_introduced(NOW - 100);
      set.record(i + 1)->record_right(NOW - 100, true);
    }
    set.apply_record(line("one", MODE_TRN, RESULT_INC, "two"));
    for (size_t k = 0; k < c.marked.size(); ++k) {
      // Record 0 is blank and record 1 is the asked item, so the first flag belongs to record 2.
      EXPECT_EQ(set.record(static_cast<uint32_t>(k) + 2)->marked_for_asking != 0, c.marked[k]) << k;
    }
    // The asked item gets its wrong answer even when the typed text fits too many items to mark
    // any.
    EXPECT_EQ(set.record(1)->wrongs, 1u);
  }
  // Items not learned, out as questions, or refused are not confused.
  ItemCollection set;
  TextProvider words({"one", "two", "two"});
  for (uint32_t i = 0; i < 3; ++i) set.add_item(words.entry(i));
  set.record(2)->set_introduced(NOW - 100);
  set.record(2)->record_right(NOW - 100, true);
  // Two records answer "two", but only record 2 has been learned, hence 1.
  EXPECT_EQ(set.count_confusions("two"), 1);
  set.record(2)->start_asking(0);
  EXPECT_EQ(set.count_confusions("two"), 0);
  // Puts the item back, so that the 0 after the next step can come only from the filter.
  set.record(2)->stop_asking();
  RefusingFilter refuse_two({"two"});
  // A filter added after the items still applies to them, because it is consulted when counting.
  set.add_filter(&refuse_two);
  EXPECT_EQ(set.count_confusions("two"), 0);
  EXPECT_EQ(set.filter_count(), 1u);
}

TEST_F(Collection, record_lines_replay_by_mode_and_result) {
  struct Case {
    int32_t mode;
    int32_t result;
    uint32_t rights, wrongs, introduced, tests;
  };
  // In training, PER, ALT and UNC count as right, UNA, WNG and INC as wrong, and AMB and ERR as
  // neither. An introduction stores the time of the line, and a test adds to the tests without
  // touching the wrong answers, even for INC. The SMP and RVW lines change none of the four
  // values.
  const Case cases[] = {
      {MODE_TRN, RESULT_PER, 1, 0, 0, 0}, {MODE_TRN, RESULT_ALT, 1, 0, 0, 0}, {MODE_TRN, RESULT_UNC, 1, 0, 0, 0},
      {MODE_TRN, RESULT_UNA, 0, 1, 0, 0}, {MODE_TRN, RESULT_WNG, 0, 1, 0, 0}, {MODE_TRN, RESULT_INC, 0, 1, 0, 0},
      {MODE_TRN, RESULT_AMB, 0, 0, 0, 0}, {MODE_TRN, RESULT_ERR, 0, 0, 0, 0}, {MODE_INT, RESULT_PER, 0, 0, NOW, 0},
      {MODE_TST, RESULT_INC, 0, 0, 0, 1}, {MODE_SMP, RESULT_PER, 0, 0, 0, 0}, {MODE_RVW, RESULT_INC, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ItemCollection set;
    TextEntry e("word");
    set.add_item(&e);
    set.apply_record(line("word", c.mode, c.result));
    // A key that matches no item is skipped; the checks below would show it if the line had
    // reached the only record.
    set.apply_record(line("other", MODE_TRN, RESULT_PER));  // no such item
    const ReviewState& r = *set.record(1);
    EXPECT_EQ(r.rights, c.rights) << c.mode << "/" << c.result;
    EXPECT_EQ(r.wrongs, c.wrongs) << c.mode << "/" << c.result;
    EXPECT_EQ(r.introduced_time, c.introduced) << c.mode << "/" << c.result;
    EXPECT_EQ(r.tests, c.tests) << c.mode << "/" << c.result;
  }
  // The first flag of the line is the first flag of the answer.
  ItemCollection set;
  TextEntry e("word");
  set.add_item(&e);
  set.apply_record(line("word", MODE_TRN, RESULT_PER, "word", NOW, 0));
  // An answer that is not a first one still counts as right, but not among the first rights.
  EXPECT_EQ(set.record(1)->first_rights, 0u);
  EXPECT_EQ(set.record(1)->rights, 1u);
}

TEST_F(Collection, counts_cover_the_items_of_their_range) {
  fill(6);
  // Learned with a first right after the introduction.
  for (int k : {0, 1, 2}) {
    item(k).set_introduced(NOW - 100);
    item(k).record_right(NOW - 50, true);
  }
  // Learned, but its only first right came before the introduction.
  item(3).record_right(NOW - 200, true);
  item(3).set_introduced(NOW - 100);
  item(3).record_wrong(NOW - 90, false);
  // A first right, never introduced.
  item(4).record_right(NOW - 10, true);
  item(2).note_test(NOW);
  item(2).note_test(NOW);
  item(5).note_test(NOW);
  item(5).start_asking(7);

  // Items 0 to 2 count. Item 3 was introduced, but its first right is older than that, and item 4
  // was never introduced.
  EXPECT_EQ(items.count_learned_in_range(0, 5), 3);
  EXPECT_EQ(items.count_learned_in_range(1, 1), 1);
  EXPECT_EQ(items.count_learned_in_range(3, 3), 0);
  EXPECT_EQ(items.count_learned_in_range(2, 1), 0);
  // Limits outside the collection are cut to the items that exist, so this equals the count over 0
  // to 5.
  EXPECT_EQ(items.count_learned_in_range(-25, 100), 3);
  // The introduction plays no part here, so items 3 and 4 join the first three.
  EXPECT_EQ(items.count_first_right_in_range(0, 5), 5);
  // Strictly more than the limit: item 2 has two tests and item 5 has one, so over 0 gives 2 and
  // over 1 gives only item 2.
  EXPECT_EQ(items.count_tested_over(0, 5, 0), 2);
  EXPECT_EQ(items.count_tested_over(0, 5, 1), 1);
  // Up to includes the limit, so these are the untested items 0, 1, 3 and 4.
  EXPECT_EQ(items.count_free_tested_up_to(0, 5, 0), 4);  // item 5 is out
  EXPECT_TRUE(items.any_learned());
  EXPECT_FALSE(items.all_learned());
  EXPECT_EQ(items.count_being_asked(), 1);
  EXPECT_EQ(index_of(items.nth_being_asked(0)), 5);
  EXPECT_EQ(items.nth_being_asked(1), nullptr);
}

TEST_F(Collection, unlearned_and_marked_picks_skip_what_they_must) {
  fill(5);
  RefusingFilter refuse({"item1"});
  items.add_filter(&refuse);
  item(0).start_asking(0);
  // Records a + 1 .. b: items 0 .. b - 1.
  EXPECT_EQ(index_of(items.first_unlearned_in_range(0, 3)), 2);
  EXPECT_EQ(items.record(3)->asking_mode, 1u);
  EXPECT_EQ(index_of(items.first_unlearned_in_range(0, 4)), 3);
  EXPECT_EQ(items.first_unlearned_in_range(0, 4), nullptr);
  // Only item 4 is still free, so even the random pick has one possible result.
  EXPECT_EQ(index_of(items.random_unlearned(5)), 4);
  EXPECT_EQ(items.random_unlearned(5), nullptr);

  items.stop_asking_all();
  for (int k = 0; k < 5; ++k) make_learned(item(k), NOW - 100, NOW - 100);
  item(0).marked_for_asking = 1;  // learned, marked, but taken
  item(0).start_asking(0);
  // Set again after the asking has started, so the item surely carries the mark and is passed over
  // only because it is out.
  item(0).marked_for_asking = 1;
  item(1).marked_for_asking = 1;  // refused
  item(3).marked_for_asking = 1;
  EXPECT_EQ(index_of(items.first_marked(5)), 3);
  EXPECT_EQ(items.first_marked(5), nullptr);
  // A range of one item makes the random result certain. The second call finds it taken.
  EXPECT_EQ(index_of(items.random_learned_in_range(2, 2)), 2);
  EXPECT_EQ(items.random_learned_in_range(2, 2), nullptr);
}

TEST_F(Collection, the_session_start_clears_every_session_part) {
  fill(3);
  item(1).start_asking(0);
  item(2).record_wrong(NOW, true);
  items.start_session();
  EXPECT_EQ(items.count_being_asked(), 0);
  EXPECT_EQ(item(2).session_wrongs, 0u);
  // Only the counts of the session are cleared; the lifetime count of wrong answers stays.
  EXPECT_EQ(item(2).wrongs, 1u);
}

TEST_F(Collection, all_learned_stays_true_once_found) {
  fill(2);
  // A negative answer is not kept, otherwise the check after both items are learned would fail.
  EXPECT_FALSE(items.all_learned());
  make_learned(item(0), NOW - 10, NOW - 10);
  make_learned(item(1), NOW - 10, NOW - 10);
  EXPECT_TRUE(items.all_learned());
  // Writes the field directly so that item 1 no longer looks learned. The answer stays true
  // because the collection remembers it and does not look at the records again.
  item(1).introduced_time = 0;
  EXPECT_TRUE(items.all_learned());
  EXPECT_TRUE(items.all_learned_cached());
}

TEST_F(Collection, the_status_dump_lists_the_learned_records) {
  fill(3);
  make_reinforced(1, 4);
  testing::internal::CaptureStdout();
  items.dump_status();
  // Items 0 and 2 were never introduced and are left out. The 0.25 is the rating 1 / 4, exact
  // because the tie break was set to 0.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "starting status dump\n2 1 0.25 item1\n");
}
