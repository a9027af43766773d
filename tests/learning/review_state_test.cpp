/*
 * Replays short runs of timed answers into a single review record and checks the counts, streaks,
 * gaps and times that come out. Times are offsets from one fixed second, so the edges at 21,600 s
 * can be hit exactly and no clock is read. Most tests build a record through the replay helper,
 * then ask it about a chosen moment. Several go on changing that same record, so the order of
 * their steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "learning/review_state.h"

namespace {

constexpr uint32_t T = 1000000000u;

struct Answer {
  uint32_t t;
  bool right;
  bool first;
};

// Answers go in as listed, never sorted by time, which lets a test give one dated before its
// predecessor. The tie-break of 77 is there for the last test to find again after a session is
// cleared.
ReviewState replay(const std::vector<Answer>& answers) {
  ReviewState r(nullptr, 77);
  for (const Answer& a : answers) {
    if (a.right) {
      r.record_right(a.t, a.first);
    } else {
      r.record_wrong(a.t, a.first);
    }
  }
  return r;
}

}  // namespace

TEST(ReviewState, first_answers_set_the_times_and_counts) {
  ReviewState right = replay({{T, true, true}});
  EXPECT_EQ(right.first_seen_time, T);
  EXPECT_EQ(right.first_sight_right_time, T);
  EXPECT_EQ(right.last_first_right_time, T);
  EXPECT_EQ(right.last_answer_time, T);
  EXPECT_EQ(right.answers, 1u);
  EXPECT_EQ(right.rights, 1u);
  EXPECT_EQ(right.first_rights, 1u);
  EXPECT_EQ(right.first_answers, 1u);
  EXPECT_EQ(right.session_rights, 1u);
  EXPECT_EQ(right.session_first_rights, 1u);
  EXPECT_EQ(right.longest_gap, 0u);  // no gap before the first right
  EXPECT_TRUE(right.never_missed());

  // A right after wrong first answers is no first-sight right and measures no gap.
  ReviewState late = replay({{T, false, true}, {T + 50000, true, true}});
  EXPECT_EQ(late.first_sight_right_time, 0u);
  EXPECT_EQ(late.longest_gap, 0u);
  EXPECT_EQ(late.spaced_rights, 0u);
  EXPECT_EQ(late.first_wrongs, 1u);
  EXPECT_EQ(late.first_wrong_streak, 0u);
  EXPECT_EQ(late.last_first_wrong_time, T);
  EXPECT_EQ(late.first_seen_time, T);
  EXPECT_FALSE(late.never_missed());

  // An answer without the first flag is counted but is no first answer.
  ReviewState later = replay({{T, true, false}});
  EXPECT_EQ(later.first_answers, 0u);
  EXPECT_EQ(later.first_rights, 0u);
  EXPECT_EQ(later.rights, 1u);
  // No wrong was given, yet the item doesn't count as never missed: that takes a right first
  // answer, not just the absence of wrongs.
  EXPECT_FALSE(later.never_missed());
}

TEST(ReviewState, a_right_is_spaced_only_after_more_than_six_hours) {
  struct Case {
    uint32_t gap;
    uint32_t spaced;
  };
  const Case cases[] = {{21599, 0}, {21600, 0}, {21601, 1}, {200000, 1}};
  for (const Case& c : cases) {
    ReviewState r = replay({{T, true, true}, {T + c.gap, true, true}});
    EXPECT_EQ(r.spaced_rights, c.spaced) << c.gap;
    EXPECT_EQ(r.spaced_right_streak, c.spaced) << c.gap;
    // The gap is kept even when it is too short to be spaced: 21,599 s gives a longest gap of
    // 21,599 but no spaced right.
    EXPECT_EQ(r.longest_gap, c.gap);
    EXPECT_EQ(r.longest_gap_since_miss, c.gap);
    EXPECT_EQ(r.session_longest_gap, c.gap);
    EXPECT_EQ(r.session_longest_gap_since_miss, c.gap);
    EXPECT_EQ(r.first_right_streak, 2u);
  }
}

TEST(ReviewState, wrong_answers_reset_the_streaks_and_the_gaps_since_a_miss) {
  // A wrong answer without the first flag resets, but counts no spaced miss.
  ReviewState r = replay({{T, true, true}, {T + 30000, true, true}, {T + 90000, false, false}});
  // The right at 30,000 s earns the one spaced right and the longest gap. The wrong at 90,000 s
  // then clears the streaks and the gaps since a miss, while totals and longest gaps stay.
  EXPECT_EQ(r.spaced_rights, 1u);
  EXPECT_EQ(r.spaced_right_streak, 0u);
  EXPECT_EQ(r.first_right_streak, 0u);
  EXPECT_EQ(r.longest_gap, 30000u);
  EXPECT_EQ(r.longest_gap_since_miss, 0u);
  EXPECT_EQ(r.session_longest_gap, 30000u);
  EXPECT_EQ(r.session_longest_gap_since_miss, 0u);
  EXPECT_EQ(r.spaced_misses, 0u);
  EXPECT_EQ(r.first_wrongs, 0u);
  EXPECT_EQ(r.wrongs, 1u);
  EXPECT_EQ(r.session_wrongs, 1u);

  // A first wrong long after the last answer is a spaced miss once the item
  // has a first right; a later first right ends the miss streak.
  ReviewState m = replay({{T, true, true}, {T + 30000, false, true}, {T + 60000, false, true}});
  EXPECT_EQ(m.spaced_misses, 2u);
  EXPECT_EQ(m.spaced_miss_streak, 2u);
  EXPECT_EQ(m.first_wrong_streak, 2u);
  // Only 10 s after the miss, so this right is not spaced itself, yet it ends both wrong streaks.
  // The total of spaced misses stays at 2.
  m.record_right(T + 60010, true);
  EXPECT_EQ(m.spaced_miss_streak, 0u);
  EXPECT_EQ(m.first_wrong_streak, 0u);
  EXPECT_EQ(m.spaced_misses, 2u);

  ReviewState no_right_yet = replay({{T, false, true}, {T + 30000, false, true}});
  EXPECT_EQ(no_right_yet.spaced_misses, 0u);
}

TEST(ReviewState, an_answer_earlier_than_the_last_measures_no_gap) {
  // Plain unsigned subtraction would wrap here to 4,294,867,296 s, which would pass for a huge gap
  // and a spaced right.
  ReviewState r = replay({{T, true, true}, {T - 100000, true, true}});
  EXPECT_EQ(r.longest_gap, 0u);
  EXPECT_EQ(r.session_longest_gap, 0u);
  EXPECT_EQ(r.spaced_rights, 0u);
  ReviewState m = replay({{T, true, true}, {T - 100000, false, true}});
  EXPECT_EQ(m.spaced_misses, 0u);
  EXPECT_EQ(m.days_overdue(T - 100000 + 5), 0u);
}

TEST(ReviewState, overdue_days_start_at_six_hours) {
  ReviewState r = replay({{T, true, true}});
  struct Case {
    uint32_t ago;
    uint32_t days;
  };
  // Below 21,600 s nothing is overdue; from there it is one day plus each full 86,400 s beyond. So
  // 21,600 + 86,399 still gives 1, and one second more gives 2. Unlike a spaced right, exactly six
  // hours is enough here.
  const Case cases[] = {{0, 0}, {21599, 0}, {21600, 1}, {21600 + 86399, 1}, {21600 + 86400, 2}, {21600 + 86400 * 9, 10}};
  for (const Case& c : cases) EXPECT_EQ(r.days_overdue(T + c.ago), c.days) << c.ago;
  // The clock reading before the last answer is not overdue at all.
  EXPECT_EQ(r.days_overdue(T - 1), 0u);

  EXPECT_TRUE(r.is_due_for_review(T + 21600) == false);  // answered this session
  // The last answer time survives the clearing, so the moment refused just above is now accepted.
  r.clear_session();
  EXPECT_FALSE(r.is_due_for_review(T + 21599));
  EXPECT_TRUE(r.is_due_for_review(T + 21600));
}

TEST(ReviewState, an_unseen_record_is_neither_due_new_corrected_nor_never_missed) {
  ReviewState r(nullptr, 5);
  // With a last answer time of 0 this comes to 11,574 days, so overdue days alone must not make a
  // record due.
  EXPECT_GT(r.days_overdue(T), 10000u);  // measured from time 0
  EXPECT_FALSE(r.is_due_for_review(T));
  EXPECT_FALSE(r.is_new_this_session(T));
  EXPECT_FALSE(r.is_corrected_this_session(T));
  EXPECT_FALSE(r.never_missed());
  EXPECT_FALSE(r.is_learned());
}

TEST(ReviewState, new_and_corrected_follow_the_first_sight) {
  ReviewState r = replay({{T, true, true}});
  EXPECT_TRUE(r.is_new_this_session(T + 21599));
  EXPECT_FALSE(r.is_new_this_session(T + 21600));
  EXPECT_FALSE(r.is_corrected_this_session(T + 21600));
  r.record_wrong(T + 21600, true);
  EXPECT_TRUE(r.is_corrected_this_session(T + 21600));
  // The same record asked about one second earlier still counts as new, so the wrong answer
  // doesn't make it corrected.
  EXPECT_FALSE(r.is_corrected_this_session(T + 21599));
}

TEST(ReviewState, introduction_tests_and_learning) {
  ReviewState r(nullptr, 5);
  r.set_introduced(T);
  EXPECT_FALSE(r.is_learned());  // introduced but never seen
  // A wrong answer is enough: learned means introduced and seen, not answered right.
  r.record_wrong(T, true);
  EXPECT_TRUE(r.is_learned());
  r.note_test(T + 10);
  r.note_test(T + 20);
  EXPECT_EQ(r.tests, 2u);
  EXPECT_EQ(r.first_test_time, T + 10);
  EXPECT_EQ(r.last_test_time, T + 20);
  EXPECT_TRUE(r.is_tested());
}

TEST(ReviewState, asking_takes_its_mode_from_the_learned_state) {
  struct Case {
    bool learned;
    uint32_t mode;
    uint32_t expected;
  };
  // Modes 1, 2 and 7 are kept even where they disagree with the learned state. Both 0 and 9 are
  // replaced, by 2 for a learned item and 1 otherwise.
  const Case cases[] = {{false, 0, 1}, {true, 0, 2}, {false, 7, 7}, {true, 7, 7},
                        {true, 9, 2},  {false, 9, 1}, {true, 1, 1}, {false, 2, 2}};
  for (const Case& c : cases) {
    ReviewState r(nullptr, 5);
    if (c.learned) {
      r.set_introduced(T);
      r.record_right(T, true);
    }
    // Set by hand so that the check below can see the start of the asking clear it.
    r.marked_for_asking = 1;
    EXPECT_EQ(r.start_asking(c.mode), c.expected);
    EXPECT_EQ(r.asking_mode, c.expected);
    EXPECT_EQ(r.being_asked, 1u);
    EXPECT_EQ(r.first_answer_pending, 1u);
    EXPECT_EQ(r.marked_for_asking, 0u);
    r.record_right(T + 1, true);
    EXPECT_EQ(r.being_asked, 1u);  // an answer leaves the asking on
    r.stop_asking();
    EXPECT_EQ(r.being_asked + r.first_answer_pending + r.asking_mode + r.marked_for_asking, 0u);
  }
}

TEST(ReviewState, the_session_start_clears_only_the_session_part) {
  ReviewState r = replay({{T, true, true}, {T + 30000, true, true}, {T + 30010, false, true}});
  r.start_asking(0);
  // The replay leaves this count and the asking fields at zero, so they are filled first;
  // otherwise their clearing would prove nothing.
  r.session_limit_count = 3;
  const ReviewState before = r;
  r.clear_session();
  // The fields are unsigned and small here, so a zero sum means that each one is zero.
  EXPECT_EQ(r.session_longest_gap + r.session_longest_gap_since_miss + r.session_rights + r.session_wrongs +
                r.session_first_rights + r.session_first_wrongs + r.session_limit_count + r.marked_for_asking +
                r.being_asked + r.first_answer_pending + r.asking_mode,
            0u);
  EXPECT_EQ(r.answers, before.answers);
  EXPECT_EQ(r.longest_gap, before.longest_gap);
  EXPECT_EQ(r.spaced_rights, before.spaced_rights);
  EXPECT_EQ(r.last_answer_time, before.last_answer_time);
  EXPECT_EQ(r.tie_break, 77u);
}
