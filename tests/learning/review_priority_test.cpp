#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "learning/review_priority.h"
#include "learning/review_state.h"
#include "learning_test_support.h"
#include "platform/settings.h"

namespace {

constexpr uint32_t T = 1000000000u;
constexpr uint32_t DAY = 86400;
constexpr uint32_t TIE = 6000;  // adds 0.5 to a reinforcement rating

// First seen at T with a wrong first answer, so the item is no longer
// "never missed"; then the given rights.
ReviewState new_item_missed_once() {
  ReviewState r(nullptr, TIE);
  r.record_wrong(T, true);
  return r;
}

// Answered right long ago with the given spaced counts, nothing this session.
ReviewState review_item(uint32_t last, uint32_t spaced_rights, uint32_t spaced_misses, uint32_t streak,
                        bool missed) {
  ReviewState r(nullptr, TIE);
  if (missed) r.record_wrong(T - 100 * DAY, true);
  r.record_right(T - 90 * DAY, true);
  r.last_answer_time = last;
  r.spaced_rights = spaced_rights;
  r.spaced_misses = spaced_misses;
  r.spaced_right_streak = streak;
  r.clear_session();
  return r;
}

struct Case {
  const char* name;
  std::function<ReviewState()> record;
  uint32_t now;
  std::vector<std::pair<int, uint32_t>> settings;  // tuning word offset, value
  double expected;
};

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    reset_settings();
    clamp_trainer_settings();
    for (auto [offset, value] : c.settings) g_settings[SETTING_TUNING + offset] = value;
    EXPECT_DOUBLE_EQ(review_priority(c.record(), c.now), c.expected) << c.name;
  }
  reset_settings();
  clamp_trainer_settings();
}

}  // namespace

TEST(ReviewPriority, new_items_are_reinforced_after_their_interval) {
  run({
      {"never missed, first-sight significance 9",
       [] {
         ReviewState r(nullptr, TIE);
         r.record_right(T, true);
         return r;
       },
       T + 5, {}, PRIORITY_HELD_BACK},
      {"never missed, first-sight significance 2", [] {
         ReviewState r(nullptr, TIE);
         r.record_right(T, true);
         return r;
       }, T + 5, {{0, 2}}, PRIORITY_HELD_BACK},
      {"never missed, first-sight significance 1 reinforces", [] {
         ReviewState r(nullptr, TIE);
         r.record_right(T, true);
         return r;
       }, T + 5, {{0, 1}}, 1.0 / 5 + 0.5},
      {"gaps 0, answered 5 s ago", new_item_missed_once, T + 5, {}, 1.0 / 5 + 0.5},
      {"gaps 0, answered just now", new_item_missed_once, T, {}, PRIORITY_NOT_YET},
      {"first seen 21,599 s ago is still new", new_item_missed_once, T + 21599, {}, 1.0 / 21599 + 0.5},
  });
}

TEST(ReviewPriority, the_interval_weighs_the_session_gaps_by_the_miss_significance) {
  // Rights after gaps of 100 and 300 s, then a wrong answer without the first
  // flag: the session's longest gap is 300 s, the gap since the miss 0.
  auto record = [] {
    ReviewState r = new_item_missed_once();
    r.record_right(T + 100, true);
    r.record_right(T + 400, true);
    r.record_wrong(T + 500, false);
    return r;
  };
  auto unmissed = [] {
    ReviewState r = new_item_missed_once();
    r.record_right(T + 100, true);
    r.record_right(T + 400, true);
    return r;
  };
  run({
      // Intensity 6 multiplies by 2.0; significance 10 looks only at the gap since the miss.
      {"significance 10 after a miss", record, T + 505, {}, 1.0 / 5 + 0.5},
      {"significance 1: 600 s not passed", record, T + 1100, {{3, 1}}, PRIORITY_NOT_YET},
      {"significance 1: 601 s", record, T + 1101, {{3, 1}}, 1.0 + 0.5},
      {"significance 4: a third of the way", record, T + 500 + 401, {{3, 4}}, 1.0 + 0.5},
      {"no miss: 600 s", unmissed, T + 1000, {}, PRIORITY_NOT_YET},
      {"no miss: 610 s", unmissed, T + 1010, {}, 1.0 / 10 + 0.5},
      {"intensity 1 multiplies by ten", unmissed, T + 400 + 3001, {{1, 1}}, 1.0 + 0.5},
      {"intensity 10 multiplies by one", unmissed, T + 400 + 301, {{1, 10}}, 1.0 + 0.5},
  });
}

TEST(ReviewPriority, corrected_items_use_the_correction_intensity) {
  auto record = [] {
    ReviewState r(nullptr, TIE);
    r.record_right(T - 30 * DAY, true);
    r.clear_session();
    r.record_wrong(T, true);
    return r;
  };
  run({
      {"corrected, gaps 0", record, T + 7, {}, 1.0 / 7 + 0.5},
      {"corrected, just answered", record, T, {{4, 3}}, PRIORITY_NOT_YET},
      {"old item answered right this session",
       [] {
         ReviewState r(nullptr, TIE);
         r.record_right(T - 30 * DAY, true);
         r.clear_session();
         r.record_right(T, true);
         return r;
       },
       T + 30 * DAY, {}, PRIORITY_NOT_DUE},
      // First seen exactly six hours ago, with its wrong answer this session.
      {"first seen 21,600 s ago is corrected", new_item_missed_once, T + 21600, {}, 1.0 / 21600 + 0.5},
  });
}

TEST(ReviewPriority, review_items_wait_the_days_their_level_asks) {
  const double due = TIE * 0.000001;
  run({
      {"intensity 10, one day overdue", [] { return review_item(T - 21600, 0, 0, 0, true); }, T, {{7, 10}}, due},
      {"not overdue yet", [] { return review_item(T - 21599, 0, 0, 0, true); }, T, {{7, 10}}, PRIORITY_NOT_DUE},
      {"intensity 1 waits 10,000 days", [] { return review_item(T - 9000 * DAY, 5, 0, 5, true); }, T, {{7, 1}},
       PRIORITY_HELD_BACK},
      {"intensity 4, level 6", [] { return review_item(T - 9000 * DAY, 6, 0, 6, true); }, T, {{7, 4}},
       PRIORITY_HELD_BACK},
      {"intensity 4, level 5 after 60 days", [] { return review_item(T - 21600 - 59 * DAY, 5, 0, 5, true); }, T,
       {{7, 4}}, due},
      {"intensity 4, level 5 after 59 days", [] { return review_item(T - 21600 - 58 * DAY, 5, 0, 5, true); }, T,
       {{7, 4}}, PRIORITY_HELD_BACK},
      // Significance 5 with R 3, M 1, S 0: max(0, 3 - 5) = 0, one day at intensity 6.
      {"significance 5 weighs the misses", [] { return review_item(T - 21600, 3, 1, 0, true); }, T, {{6, 5}}, due},
      // Significance 1 counts every spaced answer; intensity 8 waits level / 4 + 1 days.
      {"level 4 waits 2 days", [] { return review_item(T - 21600 - DAY, 3, 1, 0, true); }, T, {{6, 1}, {7, 8}}, due},
      {"level 8 waits 3 days", [] { return review_item(T - 21600 - DAY, 3, 5, 0, true); }, T, {{6, 1}, {7, 8}},
       PRIORITY_HELD_BACK},
      {"significance 2 counts the spaced rights", [] { return review_item(T - 21600 - DAY, 11, 0, 0, true); }, T,
       {{6, 2}, {7, 9}}, due},  // level 11: 2 days
      {"significance 10 counts the streak", [] { return review_item(T - 21600 - DAY, 0, 0, 12, true); }, T,
       {{7, 8}}, PRIORITY_HELD_BACK},  // level 12: 4 days
      // Never missed at first-sight significance 10: level 0 + 100.
      {"bonus 100: 60 days at intensity 2", [] { return review_item(T - 21600 - 59 * DAY, 0, 0, 0, false); }, T,
       {{0, 10}, {7, 2}}, due},
      {"bonus 100: 59 days is early", [] { return review_item(T - 21600 - 58 * DAY, 0, 0, 0, false); }, T,
       {{0, 10}, {7, 2}}, PRIORITY_HELD_BACK},
      {"bonus 100: 1,501 days at intensity 5", [] { return review_item(T - 21600 - 1500 * DAY, 0, 0, 0, false); },
       T, {{0, 10}, {7, 5}}, due},
      {"bonus 100: 1,500 days is early", [] { return review_item(T - 21600 - 1499 * DAY, 0, 0, 0, false); }, T,
       {{0, 10}, {7, 5}}, PRIORITY_HELD_BACK},
      {"bonus 0 at first-sight significance 1", [] { return review_item(T - 21600 - 14 * DAY, 0, 0, 0, false); }, T,
       {{0, 1}, {7, 2}}, due},
  });
}

TEST(ReviewPriority, review_days_follow_the_intensity_table) {
  struct Row {
    uint32_t intensity;
    int64_t level;
    int64_t days;
  };
  const Row rows[] = {
      {1, 0, 10000}, {1, 50, 10000}, {2, 0, 15},   {2, 1, 30},    {2, 2, 60},  {3, 0, 7},    {3, 1, 30},
      {3, 2, 60},    {3, 3, 10000},  {4, 0, 1},    {4, 3, 14},    {4, 5, 60},  {4, 6, 10000}, {5, 0, 1},
      {5, 6, 7},     {5, 7, 15},     {5, 100, 1501}, {6, 0, 1},   {6, 4, 3},   {6, 11, 30},  {6, 12, 60},
      {7, 9, 3},     {7, 23, 30},    {7, 24, 60},  {8, 0, 1},     {8, 7, 2},   {8, 8, 3},    {9, 6, 1},
      {9, 7, 2},     {10, 99, 1},    {0, 5, 1},    {11, 5, 1},
  };
  for (const Row& r : rows) EXPECT_EQ(review_interval_days(r.intensity, r.level), r.days) << r.intensity << "/" << r.level;
  const double multipliers[] = {10.0, 10.0, 5.0, 3.0, 2.6, 2.3, 2.0, 1.8, 1.5, 1.2, 1.0, 1.0};
  for (uint32_t i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(reinforcement_multiplier(i), multipliers[i]) << i;
}

TEST(ReviewPriority, huge_gaps_give_a_clamped_interval) {
  // A gap of most of the 32-bit range would make an interval of about 4.3e10
  // seconds at intensity 1; it is held to the largest signed 32-bit count.
  auto record = [] {
    ReviewState r = new_item_missed_once();
    r.session_longest_gap = 0xFFFFFFF0u;
    r.session_longest_gap_since_miss = 0xFFFFFFF0u;
    return r;
  };
  run({
      {"huge interval", record, T + 100, {{1, 1}}, PRIORITY_NOT_YET},
      // Compared wide, an elapsed time past the held interval counts.
      {"huge interval, long after", record, 0xFFFFFFFFu, {{1, 1}},
       1.0 / (double{0xFFFFFFFFu - T} - 2147483647.0) + 0.5},
  });
}

TEST(ReviewPriority, a_reinforcement_limit_holds_back_once_passed) {
  // Nothing counts reinforcements yet, so the limits hold nothing back in
  // play; a count set by hand shows the maxima.
  auto record = [](uint32_t count) {
    return [count] {
      ReviewState r = new_item_missed_once();
      r.session_limit_count = count;
      return r;
    };
  };
  run({
      {"limit 2 allows 14", record(14), T + 5, {{2, 2}}, 1.0 / 5 + 0.5},
      {"limit 2, 15", record(15), T + 5, {{2, 2}}, PRIORITY_HELD_BACK},
      {"limit 10 allows 1", record(2), T + 5, {{2, 10}}, PRIORITY_HELD_BACK},
      {"limit 1 has no maximum", record(1000), T + 5, {{2, 1}}, 1.0 / 5 + 0.5},
  });
}
